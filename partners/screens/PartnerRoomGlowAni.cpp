/*
 * Fades two glow colours of one material back and forth between colorA and colorB. Start fixes the
 * time origin, and Update turns the time elapsed since then into a blend through BlendAt.
 */
#include "partners/screens/PartnerRoomGlowAni.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Rivercast {

void PartnerRoomGlowAni::Awake() {
    if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>())
        if (!renderer->materials.empty()) glowMaterial = renderer->materials.front();
}

void PartnerRoomGlowAni::Start() { _startTime = engine::Time::time(); }

// With length 2 and speed 1, second 3 gives t = 3 in a period of 4, so value 1 and blend 0.5. A
// length that isn't positive gives 0, which is colorA.
float PartnerRoomGlowAni::BlendAt(double seconds) const {
    if (!(length > 0.0f)) return 0.0f;
    // Ping-pong: up to `length`, back down to 0, again.
    const double period = 2.0 * length;
    double t = std::fmod(seconds * speed, period);
    if (t < 0.0) t += period;
    const double value = t <= length ? t : period - t;
    return engine::Mathf::Clamp01(static_cast<float>(value / length));
}

void PartnerRoomGlowAni::Update() {
    if (!glowMaterial) return;
    const engine::Color now = engine::Color::Lerp(colorA, colorB, BlendAt(engine::Time::time() - _startTime));
    glowMaterial->SetColor("_GlowColorMult", now);
    glowMaterial->SetColor("_GlowColor", now);
}

} // namespace Rivercast

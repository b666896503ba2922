#pragma once
// A room decoration's glow: its material's glow colours ("_GlowColorMult",
// "_GlowColor") go back and forth between two colours, once over `length`
// seconds of game time at `speed`.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/motion/MeshRenderer.h"

#include <memory>

namespace Rivercast {

class PartnerRoomGlowAni : public engine::Component {
public:
    engine::Color colorA{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color colorB{1.0f, 1.0f, 1.0f, 1.0f};
    float speed = 1.0f;
    float length = 1.0f;
    std::shared_ptr<engine::Material> glowMaterial;

    // The material of the object's mesh renderer (none: the glow does nothing).
    void Awake() override;
    void Start() override;
    void Update() override;

    // The blend at `seconds` since the start: a ping-pong over `length`,
    // divided by it and kept within 0..1.
    float BlendAt(double seconds) const;

private:
    double _startTime = 0.0;
};

} // namespace Rivercast

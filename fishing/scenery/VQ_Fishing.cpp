/*
 * Runs a small fishing game from key releases, a mouse ray and two coroutines. TryCast checks the
 * target and starts CastRoutine, which steps the float, the bite and the jump; the first step of
 * the jump starts MiniGame beside it. The two routines talk through fishjump and hookSet_, while
 * wasInterrupted asks the cast to end at its next step. ResetCast is the common way out and also
 * clears the ground for a new cast.
 */
#include "fishing/scenery/VQ_Fishing.h"

#include <cmath>
#include <limits>
#include <memory>

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/Camera.h"
#include "engine/motion/LineRenderer.h"
#include "engine/motion/MeshRenderer.h"
#include "engine/motion/Primitives.h"
#include "engine/motion/Rigidbody.h"
#include "engine/ui/Text.h"
#include "fishing/scenery/VQ_WaterProps.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

float PingPong(float t, float length) {
    if (length <= 0.0f) return 0.0f;
    const float m = std::fmod(t, 2.0f * length);
    return m <= length ? m : 2.0f * length - m;
}

GameObject* Sphere(const char* name, Vector3 at, Vector3 scale, Color color) {
    GameObject* go = engine::Primitives::CreateSphere(name);
    go->transform().SetPosition(at);
    go->transform().SetLocalScale(scale);
    if (auto* renderer = go->GetComponent<engine::MeshRenderer>(); renderer && renderer->material())
        renderer->material()->color = color;
    return go;
}

void Recolour(GameObject& go, Color color) {
    if (auto* renderer = go.GetComponent<engine::MeshRenderer>(); renderer && renderer->material())
        renderer->material()->color = color;
}

void DestroyNow(engine::Ref<GameObject>& go) {
    // Destroyed at once and not at the end of the frame, so a replacement made right after does
    // not share the scene with the old object.
    if (go) engine::DestroyImmediate(go.get());
    go.reset();
}

} // namespace

void VQ_Fishing::Awake() {
    wasInterrupted = false;
    // Zero counts as unset for the maximum and the speed but is a valid minimum. With the header's
    // zeros the range becomes 0 to 28 and the speed 3.
    if (maxFishingDistance <= 0) maxFishingDistance = 28;
    if (minFishingDistance < 0) minFishingDistance = 7;
    if (fishJumpingSpeed <= 0.0f) fishJumpingSpeed = 3.0f;
}

void VQ_Fishing::Update() {
    // The cast routine uses pole without testing it, so this check is its precondition.
    if (pole && lineStart && engine::Input::GetKeyUp(engine::KeyCode::F)) TryCast();
}

// Leaves hookSet_ and castSteps_ alone, so their accessors still tell of the finished cast until
// CastRoutine starts again. Timed texts other than the hook prompt also stay until their delay
// ends.
void VQ_Fishing::ResetCast() {
    wasInterrupted = false;
    fishjump = false;
    fishOn = false;
    StopAllCoroutines();
    DestroyNow(scriptTarget);
    if (pole)
        if (auto* line = pole->GetComponent<engine::LineRenderer>()) engine::DestroyImmediate(line);
    DestroyNow(setHook);
    DestroyNow(hookText_);
}

void VQ_Fishing::TryCast() {
    // Comes before the ray test, so releasing F ends a running cast even when the mouse is not
    // over water. It also removes the hook target, which leaves only water for the ray to meet.
    ResetCast();
    RaycastHit found;
    if (!RaycastFromMouse(found)) return;
    auto* water = found.collider ? found.collider->GetComponent<VQ_WaterProps>() : nullptr;
    if (!water || !water->canBeFished) return;
    const float distance = Vector3::Distance(transform().position(), found.point);
    // Both limits are inclusive: a distance equal to the minimum or the maximum still casts.
    if (distance < static_cast<float>(minFishingDistance)) {
        engine::Log::Info(kTooNearLog);
        return;
    }
    if (distance > static_cast<float>(maxFishingDistance)) {
        engine::Log::Info(kTooFarLog);
        return;
    }
    hit = found;
    scriptTarget = Sphere("Float", hit.point, Vector3(0.25f, 0.5f, 0.25f), Color::red());
    ShowText(kCastText, Vector3(0.43f, 0.8f, 0.0f), Color::white(), 2.5f);
    StartCoroutine(CastRoutine());
}

engine::Routine VQ_Fishing::CastRoutine() {
    budget_ = kStepBudget;
    castSteps_ = 0;
    hookSet_ = false;
    // The upper bound is exclusive for whole numbers, so the fish jumps 4, 5 or 6 units above the
    // water.
    fishJumpHeight = static_cast<float>(engine::Random::Range(4, 7));
    jumpTarget_ = hit.point + Vector3(0.0f, fishJumpHeight, 0.0f);
    noNibble = engine::Random::value() <= 0.1f;
    biteStep_ = engine::Random::Range(350, 500);
    if (auto* old = pole->GetComponent<engine::LineRenderer>()) engine::DestroyImmediate(old);
    auto* line = pole->AddComponent<engine::LineRenderer>();
    line->startColor = Color::green();
    line->endColor = Color::green();
    line->startWidth = 0.005f;
    line->endWidth = 0.007f;
    line->SetPositionCount(2);
    playerStart_ = transform().position();
    bool miniGameStarted = false;
    for (;;) {
        // Interruptions set further down are acted on here, one wait later. The no-bite text is
        // shown for a biteless cast however it ends, and it outlives ResetCast because hookText_
        // does not refer to it.
        if (wasInterrupted || budget_ <= 0) {
            if (noNibble) ShowText(kNoBiteText, Vector3(0.43f, 0.85f, 0.0f), Color::white(), 2.5f);
            ResetCast();
            co_return;
        }
        ++castSteps_;
        // Fetched again in each step, since the bite replaces the float with the fish.
        GameObject* marker = scriptTarget.get();
        if (marker && lineStart) {
            line->SetPosition(0, lineStart->position());
            line->SetPosition(1, marker->transform().position());
        }
        if (marker && !fishOn) {
            // Shifts the swing of 0 to 0.1 down to -0.05 to 0.05. The result is added to the
            // present position, not to a fixed rest height.
            const float bob = PingPong(static_cast<float>(engine::Time::time()), 0.1f) - 0.05f;
            marker->transform().SetPosition(marker->transform().position() + Vector3(0.0f, bob, 0.0f));
        }
        // In step n the budget is 1001 - n, so a biteStep_ of 400 matches in step 601. The budget
        // passes each value once, so a cast has one bite at most.
        if (!noNibble && budget_ == biteStep_) {
            DestroyNow(scriptTarget);
            scriptTarget = Sphere("Fish", hit.point, Vector3(0.7f, 1.2f, 0.2f), Color::yellow());
            // The old pointer refers to the float destroyed just above; the jump code below must
            // move the fish.
            marker = scriptTarget.get();
            fishjump = true;
            fishOn = true;
        }
        if (fishjump && marker) {
            marker->transform().SetPosition(marker->transform().position() +
                                            Vector3(0.0f, engine::Time::deltaTime() * fishJumpingSpeed, 0.0f));
            if (!miniGameStarted) {
                miniGameStarted = true;
                StartCoroutine(MiniGame());
            }
            if (marker->transform().position().y > jumpTarget_.y) {
                // Clearing this flag also ends MiniGame, so the hook can be set only while the
                // fish rises. At speed 3 and height 6 that is about two seconds when a step runs
                // in each frame. The rigid body then lets the fish fall.
                fishjump = false;
                marker->AddComponent<engine::Rigidbody>();
                Recolour(*marker, Color::red());
            }
        }
        // The fish starts exactly at the water's height and the test is strict, so it does not end
        // the cast at the bite, only once the fish has fallen below the surface.
        if (fishOn && marker && marker->transform().position().y < hit.point.y) wasInterrupted = true;
        // An exact comparison: the smallest change of position ends the cast.
        if (transform().position() != playerStart_) {
            engine::Log::Info(kStopLog);
            wasInterrupted = true;
        }
        --budget_;
        co_await engine::WaitForSeconds{0.01f};
    }
}

engine::Routine VQ_Fishing::MiniGame() {
    hookText_ = ShowText(kSetHookText, Vector3(0.35f, 0.8f, 0.0f), Color::green(), 2.0f);
    // With the upper bounds exclusive, the target lies -3 to 2 units sideways and 0 or 1 unit
    // below the top of the jump. For a jump of 5 that is 4 or 5 above the water.
    const Vector3 at = hit.point + Vector3(static_cast<float>(engine::Random::Range(-3, 3)),
                                           fishJumpHeight + static_cast<float>(engine::Random::Range(-1, 1)), 0.0f);
    setHook = Sphere(kHookName, at, Vector3(0.7f, 0.7f, 0.7f), Color::green());
    for (;;) {
        if (!fishjump || hookSet_) {
            DestroyNow(setHook);
            DestroyNow(hookText_);
            co_return;
        }
        if (engine::Input::GetKeyUp(engine::KeyCode::G)) {
            RaycastHit found;
            // The ray reports the nearest thing it meets, so a water surface in front of the
            // target hides it. The target is told apart by the name it was created with.
            if (RaycastFromMouse(found) && found.collider && found.collider->name() == kHookName) {
                DestroyNow(setHook);
                DestroyNow(hookText_);
                ShowText(kCaughtText, Vector3(0.35f, 0.85f, 0.0f), Color::white(), 2.5f);
                hookSet_ = true;
            }
        }
        co_await engine::NextFrame{};
    }
}

// Leaves result untouched when nothing is met, so callers may read it only after true.
bool VQ_Fishing::RaycastFromMouse(RaycastHit& result) const {
    engine::Camera* camera = engine::Camera::main();
    const int width = engine::Device::screenWidth();
    const int height = engine::Device::screenHeight();
    if (!camera || width <= 0 || height <= 0) return false;
    const Vector3 mouse = engine::Input::mousePosition();
    const Vector3 origin = camera->transform().position();
    // Any point at a positive depth under the mouse fixes the ray's direction; depth 1 serves
    // here.
    const Vector3 through = camera->ViewportToWorldPoint(
        Vector3(mouse.x / static_cast<float>(width), mouse.y / static_cast<float>(height), 1.0f));
    const Vector3 direction = (through - origin).normalized();
    float nearest = std::numeric_limits<float>::infinity();
    // Water surfaces: horizontal, their object's x and z scale wide.
    for (VQ_WaterProps* water : engine::FindObjectsOfType<VQ_WaterProps>()) {
        const engine::Transform& t = water->transform();
        // A ray almost level with the surface would divide by nearly zero below.
        if (std::fabs(direction.y) < 1e-6f) continue;
        // From height 10 with direction.y = -0.5, a surface at height 0 is met 20 units along.
        // Surfaces behind the camera or beyond the nearest hit so far are dropped.
        const float along = (t.position().y - origin.y) / direction.y;
        if (along <= 0.0f || along >= nearest) continue;
        const Vector3 point = origin + direction * along;
        const Vector3 size = t.localScale();
        if (std::fabs(point.x - t.position().x) > size.x * 0.5f || std::fabs(point.z - t.position().z) > size.z * 0.5f) continue;
        nearest = along;
        result = {point, engine::Ref<GameObject>(&water->gameObject()), along};
    }
    // The hook target: a sphere of its scale's diameter.
    if (GameObject* sphere = setHook.get()) {
        const Vector3 centre = sphere->transform().position();
        const float radius = 0.5f * sphere->transform().localScale().x;
        const Vector3 toCentre = centre - origin;
        // Finds the point of the ray closest to the centre, then steps back to where the ray
        // enters. With radius 0.35, a miss distance of 0.21 and the closest point at 8, the half
        // chord is 0.28 and the hit lies at 7.72.
        const float along = Vector3::Dot(toCentre, direction);
        const float apart = (toCentre - direction * along).magnitude();
        if (along > 0.0f && apart <= radius) {
            const float inside = std::sqrt(radius * radius - apart * apart);
            const float at = along - inside;
            if (at > 0.0f && at < nearest) {
                nearest = at;
                result = {origin + direction * at, engine::Ref<GameObject>(sphere), at};
            }
        }
    }
    return nearest < std::numeric_limits<float>::infinity();
}

GameObject* VQ_Fishing::ShowText(const std::string& text, Vector3 viewport, Color color, float seconds) {
    GameObject* go = GameObject::Create("PrototypeText");
    go->transform().SetPosition(viewport);
    auto* widget = go->AddComponent<engine::Text>();
    widget->text = text;
    widget->fontSize = 18;
    widget->color = color;
    // The object goes by itself after the delay, so a caller that wants it gone sooner keeps a
    // reference, as MiniGame does with hookText_.
    engine::Destroy(go, seconds);
    return go;
}

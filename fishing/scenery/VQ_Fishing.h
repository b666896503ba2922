#pragma once
// A self-contained fishing prototype driven by keyboard and mouse, apart
// from the game's fight: aim at water with the mouse and release F to cast,
// wait for a bite, then release G with the mouse over the hook target to
// set the hook. It works when placed in a scene: an object with this
// component, a pole and a line start, water objects with VQ_WaterProps and
// a main camera.
//
// A cast runs step-wise, a step now and then one every 0.01 s, for at most
// 1000 steps; a bite comes when 350..499 steps are left (steps 502 to 651),
// unless nothing bites this cast (one in ten). Moving the player ends it;
// F again starts over. Texts appear on objects of their own, each with a
// text widget of font size 18 placed at a viewport point, and go after a
// delay; the log lines go to the engine log.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class VQ_Fishing : public engine::Component {
public:
    static constexpr const char* kCastText = "You cast your line...";
    static constexpr const char* kSetHookText = "Set the hook! [Press G with Mouse in Circle]";
    static constexpr const char* kCaughtText = "You caught a nice fish";
    static constexpr const char* kNoBiteText = "The fish aren't biting";
    static constexpr const char* kTooNearLog = "You scare away the fish; try casting further away.";
    static constexpr const char* kTooFarLog = "Out of range.";
    static constexpr const char* kStopLog = "You stop fishing.";
    static constexpr const char* kHookName = "setHook";
    static constexpr int kStepBudget = 1000;

    // What a ray from the camera met.
    struct RaycastHit {
        engine::Vector3 point;
        engine::Ref<engine::GameObject> collider;
        float distance = 0.0f;
    };

    engine::Ref<engine::GameObject> pole;
    engine::Ref<engine::Transform> lineStart;
    int minFishingDistance = 0;
    int maxFishingDistance = 0;
    float fishJumpingSpeed = 0.0f;
    RaycastHit hit;
    engine::Ref<engine::GameObject> scriptTarget;
    engine::Ref<engine::GameObject> setHook;
    float fishJumpHeight = 0.0f;
    bool wasInterrupted = false;
    bool fishjump = false;
    bool fishOn = false;
    bool noNibble = false;

    void Awake() override;
    void Update() override;

    // Steps the running cast has taken (for a developer's readout).
    int castSteps() const { return castSteps_; }
    bool hookSet() const { return hookSet_; }

private:
    void TryCast();
    void ResetCast();
    engine::Routine CastRoutine();
    engine::Routine MiniGame();
    // The nearest water surface or prototype sphere under the mouse.
    bool RaycastFromMouse(RaycastHit& result) const;
    engine::GameObject* ShowText(const std::string& text, engine::Vector3 viewport, engine::Color color, float seconds);

    engine::Vector3 jumpTarget_;
    engine::Vector3 playerStart_;
    engine::Ref<engine::GameObject> hookText_;
    int budget_ = 0;
    int biteStep_ = 0;
    int castSteps_ = 0;
    bool hookSet_ = false;
};

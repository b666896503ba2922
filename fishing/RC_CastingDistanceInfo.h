#pragma once
// The floating cast distance readout: from 0.45 s into the cast it follows the
// flying lure on screen with the distance, bounces when the lure lands in the
// water and then drifts slightly while the player waits for the bite. Its work
// runs on physics steps.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
class Text;
} // namespace engine

namespace Rivercast {

class RC_InGame_Ui;

class RC_CastingDistanceInfo : public engine::Component {
public:
    static constexpr float kDriftStep = 0.05f;

    engine::Ref<RC_InGame_Ui> inGame;
    engine::Vector3 infoPosition;
    engine::Ref<engine::Text> textDistance, textDistanceUnit;
    // The lure's world z (times 2.5 it is metres).
    float distanceValue = 0.0f;
    bool isAddDistanceUp = false;
    float addDistanceTime = 0.0f;
    float addDistanceRandTime = 0.0f;
    bool isFallDown = false;
    engine::Ref<engine::Camera> targetCamera;

    RC_CastingDistanceInfo() = default;
    RC_CastingDistanceInfo(const RC_CastingDistanceInfo& other) : engine::Component(other) {}

    void Awake() override;
    // The start of the readout, 0.45 s into the cast.
    void Init(RC_InGame_Ui& page);
    void SetActive(bool isActive);
    // Shows a lure distance (in the lure's units) in the player's unit and
    // gives the reel readout the same distance in metres.
    void SetDistance(float posDistance);
    void FixedUpdate() override;

private:
    void FindTexts();
    void DrawDrift();
    void FollowLure();
};

} // namespace Rivercast

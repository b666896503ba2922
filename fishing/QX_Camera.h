#pragma once
// The fishing scene's camera: a small vocabulary over the scene's camera rig
// (switch motors smoothly or at once, aim and anchor them, offsets, field of
// view, shake) and the fight framing that eases between a tight view while
// the reel is pressed and a wide one while it is released (a late update,
// after the frame's other work).
#include "engine/Component.h"
#include "engine/EnumText.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class CameraRig;
class GameObject;
class Transform;
} // namespace engine

namespace Rivercast {
class RC_InGame_PartnerActiveSkillCam;
} // namespace Rivercast

namespace Skerry {

// The rig's motors by index.
enum class eCameraAni : int {
    None = -1,
    Fishing_prepare = 0,
    HiFive_1 = 1,
    HiFive_2 = 2,
    HiFive_end = 3,
    CastReady = 4,
    Casting = 5,
    BiteReady = 6,
    Biting = 7,
    RunAway = 8,
    Catched = 9,
    Catched_fishFollow = 10,
    Predation = 11,
    Predation_topViewL = 12,
    Predation_topViewR = 13,
    Landing = 14,
    Fighting = 15,
    Fighting_FishGroggy = 16,
    NpcBrake_full = 17,
    NpcBrake_zoom = 18,
    CastReady_ViewPartner = 19,
    TestEvent1 = 22,
    TestEvent2 = 23,
};

class QX_Camera : public engine::Component {
public:
    // Easing rates of the fight framing, per second.
    static constexpr float kFovUpRate = 20.0f, kFovDownRate = 15.0f;
    static constexpr float kOffsetRate = 1.0f, kTargetOffsetRate = 4.0f;
    static constexpr float kReelOffsetZ = 0.75f, kReleaseOffsetZ = 1.08f;
    static constexpr float kReelTargetY = 1.25f, kReleaseTargetY = -2.51f;

    engine::Ref<engine::CameraRig> cameraController;
    engine::Ref<engine::GameObject> cameraFightingTargetObj;
    // The partner's skill camera; the first one under this component when
    // the scene sets none.
    engine::Ref<Rivercast::RC_InGame_PartnerActiveSkillCam> PartnerActiveSkillCam;
    bool isActiveFightingFov = false;
    bool isUpFightingFov = false;
    float fightingFov = 60.0f;
    engine::Vector3 fightingOffset;
    engine::Vector3 fightingTargetOffset;

    // The component of the open scene; looked up again once the one found
    // before is gone. Null when the scene has none.
    static QX_Camera* Instance();

    void Awake() override;
    void LateUpdate() override;

    void CameraControllerInit();
    bool isCameraController() const { return static_cast<bool>(cameraController); }
    engine::CameraRig* GetCameraController() const { return cameraController.get(); }

    void SetTargetFOV(float fov);
    float GetTargetFOV() const;
    bool IsActiveCameraControllerMotos(int index) const;
    int ActiveMotor() const;
    // Smooth: the transition motor "SmouthMover" carries the rig from the
    // active motor to `index` in `transSpeed` seconds; else `index` at once.
    void CameraControllerMotos(int index, bool smouth, float transSpeed);
    void CameraControllerMotos(eCameraAni motor, bool smouth, float transSpeed) {
        CameraControllerMotos(static_cast<int>(motor), smouth, transSpeed);
    }
    void SetCameraControllerOffset(int index, float x, float y, float z);
    engine::Vector3 GetCameraControllerOffset(int index) const;
    void SetCameraControllerTargetOffset(int index, float x, float y, float z);
    engine::Vector3 GetCameraControllerTargetOffset(int index) const;
    void SetCameraControllerTarget(int index, engine::Transform* target);
    void SetCameraControllerAnchor(int index, engine::Transform* anchor);
    void SetCameraControllerAnchorOffset(int index, float x, float y, float z);
    void SetDistanceFromAnchor(int index, float distance);
    void SetActiveZoom(bool enable);
    void SetCameraControllerLocalRotation(float x, float y, float z);
    void SetCameraControllerLocalRotation(float x, float y, float z, float w);
    void CameraControllerShake(float range, float duration) { CameraControllerShake(range, 1.0f, 1.0f, duration); }
    // While the time scale is 0 every argument is passed as 0.
    void CameraControllerShake(float range, float strengthX, float strengthY, float duration);
    // Shakes the fight target object's position for `during` seconds.
    void SetImpactShake(float during);
    // The main camera jumps to local (0, 0, posZ) and moves back to its rest
    // in 0.2 s.
    void SetInstanceZoom(float posZ);
    void SetIsActiveFightingFov(bool b) { isActiveFightingFov = b; }
    void SetIsUpFightingFov(bool b) { isUpFightingFov = b; }
    void InitFightingFov();
    void SetForRunAwayCamera(float fov);
    void SetInitCamera();
    void SetForLandingCamera(float fishScale);
    // Starts the partner's skill camera, when there is one.
    void SetPartnerActiveSkillCam();

private:
    static engine::Ref<QX_Camera>& Stored();
};

} // namespace Skerry

RC_ENUM_TEXT(Skerry::eCameraAni,
    {Skerry::eCameraAni::None, "None"}, {Skerry::eCameraAni::Fishing_prepare, "Fishing_prepare"},
    {Skerry::eCameraAni::HiFive_1, "HiFive_1"}, {Skerry::eCameraAni::HiFive_2, "HiFive_2"},
    {Skerry::eCameraAni::HiFive_end, "HiFive_end"}, {Skerry::eCameraAni::CastReady, "CastReady"},
    {Skerry::eCameraAni::Casting, "Casting"}, {Skerry::eCameraAni::BiteReady, "BiteReady"},
    {Skerry::eCameraAni::Biting, "Biting"}, {Skerry::eCameraAni::RunAway, "RunAway"},
    {Skerry::eCameraAni::Catched, "Catched"}, {Skerry::eCameraAni::Catched_fishFollow, "Catched_fishFollow"},
    {Skerry::eCameraAni::Predation, "Predation"}, {Skerry::eCameraAni::Predation_topViewL, "Predation_topViewL"},
    {Skerry::eCameraAni::Predation_topViewR, "Predation_topViewR"}, {Skerry::eCameraAni::Landing, "Landing"},
    {Skerry::eCameraAni::Fighting, "Fighting"}, {Skerry::eCameraAni::Fighting_FishGroggy, "Fighting_FishGroggy"},
    {Skerry::eCameraAni::NpcBrake_full, "NpcBrake_full"}, {Skerry::eCameraAni::NpcBrake_zoom, "NpcBrake_zoom"},
    {Skerry::eCameraAni::CastReady_ViewPartner, "CastReady_ViewPartner"},
    {Skerry::eCameraAni::TestEvent1, "TestEvent1"}, {Skerry::eCameraAni::TestEvent2, "TestEvent2"});

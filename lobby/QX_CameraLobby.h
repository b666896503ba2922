#pragma once
// The lobby scene's camera: a small vocabulary over the scene's camera rig
// (switch motors, aim and anchor them, offsets, field of view, shake), the
// field-of-view easing between the initial and the wide framing, and a
// position shake of the main camera of its own.
//
// In the lobby only the creation (find the rig, give a flat shake curve its
// swell) and the per-frame easing (while switched on) run; the rest is there
// for screens that want to move the lobby's view.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/motion/AnimationCurve.h"

namespace engine {
class CameraRig;
class Transform;
} // namespace engine

namespace Skerry {

class QX_CameraLobby : public engine::Component {
public:
    // Field-of-view easing rates, degrees per second.
    static constexpr float kWideningRate = 5.0f;
    static constexpr float kNarrowingRate = 10.0f;
    static constexpr float kInstanceZoomSeconds = 0.2f;

    engine::Ref<engine::CameraRig> cameraController;
    engine::AnimationCurve ShakeStrength = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f);
    float mShakeElapsed = 0.0f;
    float mShakeDuration = 0.0f;
    float mShakeSpeedFactor = 1.0f;
    float mShakeRange = 0.05f;
    float mShakeStrengthX = 1.0f;
    float mShakeStrengthY = 1.0f;
    bool isActiveFightingFov = false;
    bool isUpFightingFov = false;
    float fightingFov = 0.0f;

    // The component of the open scene; looked up again once the one found
    // before is gone. Null when the scene has none.
    static QX_CameraLobby* Instance();

    void Awake() override;
    void LateUpdate() override;

    void CameraControllerInit();
    bool isCameraController() const { return static_cast<bool>(cameraController); }
    engine::CameraRig* GetCameraController() const { return cameraController.get(); }

    void SetTargetFOV(float fov);
    bool IsActiveCameraControllerMotos(int index) const;
    // Smooth: the transition motor "SmouthMover" carries the rig from the
    // active motor to `index` in `transSpeed` seconds; else `index` at once.
    void CameraControllerMotos(int index, bool smouth, float transSpeed);
    void SetCameraControllerOffset(int index, float x, float y, float z);
    void SetCameraControllerTargetOffset(int index, float x, float y, float z);
    void SetCameraControllerTargetOffset(int index, engine::Vector3 offset);
    void SetCameraControllerTarget(int index, engine::Transform* target);
    void SetCameraControllerAnchor(int index, engine::Transform* anchor);
    void SetCameraControllerAnchorOffset(int index, float x, float y, float z);
    void SetCameraControllerAnchorOffset(int index, engine::Vector3 offset);
    void SetDistanceFromAnchor(int index, float distance);
    void SetActiveZoom(bool enable);
    void SetCameraControllerLocalRotation(float x, float y, float z, float w);
    void SetCameraControllerLocalRotation(float xDeg, float yDeg, float zDeg);
    // The main camera jumps to (0, 0, posZ) and moves back to its origin.
    void SetInstanceZoom(float posZ);

    void CameraControllerShake(float range, float duration);
    // Unlike the fight's camera, the lobby shakes even while time stands still.
    void CameraControllerShake(float range, float strengthX, float strengthY, float duration);

    void SetIsActiveFightingFov(bool on) { isActiveFightingFov = on; }
    void SetIsUpFightingFov(bool up) { isUpFightingFov = up; }
    void InitFightingFov();

    void SetTargetShake(float range, float strengthX, float strengthY, float duration);
    void UpdateTargetShake(float deltaTime);

private:
    static engine::Ref<QX_CameraLobby>& Stored();
};

} // namespace Skerry

/*
 * Passes camera requests on to the scene's camera rig and adds two effects with state of their
 * own. The field-of-view easing advances in LateUpdate while it is switched on and writes its
 * result to the rig. The position shake moves the main camera directly and advances only when a
 * caller runs UpdateTargetShake. The rig is looked up on waking, and every call that needs it does
 * nothing, or answers false, when there is none.
 */
#include "lobby/QX_CameraLobby.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/Camera.h"
#include "engine/motion/CameraRig.h"
#include "engine/motion/TweenShortcuts.h"
#include "framework/QX_Define.h"

namespace Skerry {

// The reference is a static inside the function, so it is created on first use and shared by all
// callers of Instance.
engine::Ref<QX_CameraLobby>& QX_CameraLobby::Stored() {
    static engine::Ref<QX_CameraLobby> stored;
    return stored;
}

QX_CameraLobby* QX_CameraLobby::Instance() {
    auto& stored = Stored();
    if (!stored) {
        if (auto* found = engine::FindObjectOfType<QX_CameraLobby>()) stored = engine::Ref<QX_CameraLobby>(found);
    }
    return stored.get();
}

void QX_CameraLobby::Awake() {
    CameraControllerInit();
    // A curve left flat by the scene gets a swell in its middle, so the
    // shake grows and fades instead of doing nothing.
    const auto& keys = ShakeStrength.keys();
    // The default curve has exactly two keys, both 0, and would multiply every shake offset by 0.
    // With the added key the factor is 0 at the start, 1 at half time and 0 at the end. A curve
    // with other keys is left as the scene set it.
    if (keys.size() == 2 && keys[0].value == 0.0f && keys[1].value == 0.0f) ShakeStrength.AddKey(0.5f, 1.0f);
}

void QX_CameraLobby::CameraControllerInit() {
    if (auto* rig = engine::FindObjectOfType<engine::CameraRig>()) cameraController = engine::Ref<engine::CameraRig>(rig);
}

void QX_CameraLobby::LateUpdate() {
    if (!isActiveFightingFov) return;
    const float dt = engine::Time::deltaTime();
    if (isUpFightingFov) {
        if (fightingFov <= QX_Define::MAX_FIGHTING_CAMERA_FOV) fightingFov += kWideningRate * dt;
        else fightingFov = QX_Define::MAX_FIGHTING_CAMERA_FOV;
    } else {
        if (fightingFov >= QX_Define::INIT_CAMERA_FOV) fightingFov -= kNarrowingRate * dt;
        else fightingFov = QX_Define::INIT_CAMERA_FOV;
    }
    SetTargetFOV(fightingFov);
}

void QX_CameraLobby::SetTargetFOV(float fov) {
    if (auto* rig = cameraController.get()) rig->targetFieldOfView = fov;
}

bool QX_CameraLobby::IsActiveCameraControllerMotos(int index) const {
    auto* rig = cameraController.get();
    return rig && rig->activeMotorIndex() == index;
}

// The index is the motor to end on; an empty transition name asks the rig for a direct switch.
void QX_CameraLobby::CameraControllerMotos(int index, bool smouth, float transSpeed) {
    if (auto* rig = cameraController.get()) rig->SwitchMotor(index, smouth ? "SmouthMover" : "", transSpeed);
}

void QX_CameraLobby::SetCameraControllerOffset(int index, float x, float y, float z) {
    if (auto* rig = cameraController.get()) rig->Motor(index).offset = {x, y, z};
}

void QX_CameraLobby::SetCameraControllerTargetOffset(int index, float x, float y, float z) {
    SetCameraControllerTargetOffset(index, engine::Vector3(x, y, z));
}

void QX_CameraLobby::SetCameraControllerTargetOffset(int index, engine::Vector3 offset) {
    if (auto* rig = cameraController.get()) rig->Motor(index).targetOffset = offset;
}

// A null target is allowed and clears the motor's target.
void QX_CameraLobby::SetCameraControllerTarget(int index, engine::Transform* target) {
    if (auto* rig = cameraController.get())
        rig->Motor(index).target = target ? engine::Ref<engine::Transform>(target) : engine::Ref<engine::Transform>();
}

void QX_CameraLobby::SetCameraControllerAnchor(int index, engine::Transform* anchor) {
    if (auto* rig = cameraController.get())
        rig->Motor(index).anchor = anchor ? engine::Ref<engine::Transform>(anchor) : engine::Ref<engine::Transform>();
}

void QX_CameraLobby::SetCameraControllerAnchorOffset(int index, float x, float y, float z) {
    SetCameraControllerAnchorOffset(index, engine::Vector3(x, y, z));
}

void QX_CameraLobby::SetCameraControllerAnchorOffset(int index, engine::Vector3 offset) {
    if (auto* rig = cameraController.get()) rig->Motor(index).anchorOffset = offset;
}

void QX_CameraLobby::SetDistanceFromAnchor(int index, float distance) {
    if (auto* rig = cameraController.get()) rig->Motor(index).distanceFromAnchor = distance;
}

void QX_CameraLobby::SetActiveZoom(bool enable) {
    if (auto* rig = cameraController.get()) rig->zoomEnabled = enable;
}

void QX_CameraLobby::SetCameraControllerLocalRotation(float x, float y, float z, float w) {
    if (auto* rig = cameraController.get()) rig->localRotation = engine::Quaternion{x, y, z, w};
}

// Takes Euler angles in degrees, while the overload with four values takes quaternion components
// as they are.
void QX_CameraLobby::SetCameraControllerLocalRotation(float xDeg, float yDeg, float zDeg) {
    if (auto* rig = cameraController.get()) rig->localRotation = engine::Quaternion::Euler(xDeg, yDeg, zDeg);
}

// Works on the main camera's local position, not on the rig, so it also runs without one.
// UpdateTargetShake writes the same position, so the two effects compete if they overlap.
void QX_CameraLobby::SetInstanceZoom(float posZ) {
    auto* cam = engine::Camera::main();
    if (!cam) return;
    auto& t = cam->transform();
    t.SetLocalPosition({0.0f, 0.0f, posZ});
    engine::DOLocalMove(t, {0.0f, 0.0f, 0.0f}, kInstanceZoomSeconds);
}

void QX_CameraLobby::CameraControllerShake(float range, float duration) {
    CameraControllerShake(range, 1.0f, 1.0f, duration);
}

void QX_CameraLobby::CameraControllerShake(float range, float strengthX, float strengthY, float duration) {
    if (auto* rig = cameraController.get()) rig->Shake(range, strengthX, strengthY, duration);
}

// Switches the easing off and gives it its starting value. The field begins at 0, so widening
// without this call would count up from there.
void QX_CameraLobby::InitFightingFov() {
    isActiveFightingFov = false;
    isUpFightingFov = false;
    fightingFov = QX_Define::INIT_CAMERA_FOV;
    SetTargetFOV(fightingFov);
}

// Only stores the values; nothing moves until UpdateTargetShake is called. A call during a running
// shake replaces it and starts from the beginning, and a duration of 0 or less leaves the shake
// off.
void QX_CameraLobby::SetTargetShake(float range, float strengthX, float strengthY, float duration) {
    mShakeElapsed = 0.0f;
    mShakeSpeedFactor = 1.0f;
    mShakeRange = range;
    mShakeStrengthX = strengthX;
    mShakeStrengthY = strengthY;
    mShakeDuration = duration;
}

// Meant to be called once per frame with that frame's time. With a duration of 0.5 s, a first step
// of 0.1 s gives t = 0.2, the point at which the strength curve is read.
void QX_CameraLobby::UpdateTargetShake(float deltaTime) {
    if (mShakeDuration <= 0.0f) return;
    mShakeElapsed += mShakeSpeedFactor * deltaTime;
    const float t = std::clamp(mShakeElapsed / mShakeDuration, 0.0f, 1.0f);
    auto* cam = engine::Camera::main();
    if (t < 1.0f) {
        const float s = ShakeStrength.Evaluate(t);
        const float u = engine::Random::value();
        const float v = engine::Random::value();
        // Each random value from 0 to 1 is spread to -1 to 1. With s = 1, u = 0.75, a range of
        // 0.05 and strength 1, x becomes 0.025. The offset is set, not added, so the shake does
        // not drift.
        if (cam)
            cam->transform().SetLocalPosition({s * (2 * u - 1) * mShakeRange * mShakeStrengthX,
                                               s * (2 * v - 1) * mShakeRange * mShakeStrengthY, 0.0f});
        return;
    }
    // Clearing the duration makes later calls return at once, and the camera goes back to its
    // local origin so that no offset remains.
    mShakeElapsed = 0.0f;
    mShakeDuration = 0.0f;
    if (cam) cam->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

} // namespace Skerry

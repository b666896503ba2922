/*
 * Steers the camera rig for the fishing scene: motor choice, offsets, targets, field of view and
 * shakes, with the rig calls doing nothing while no rig is known. While the fight easing is on,
 * LateUpdate moves three values, the field of view, the fight motor's z offset and its target's
 * height, and writes them to the rig. InitFightingFov loads their start values; the run-away and
 * landing views switch the easing off.
 */
#include "fishing/QX_Camera.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/Camera.h"
#include "engine/motion/CameraRig.h"
#include "engine/motion/TweenShortcuts.h"
#include "fishing/RC_InGame_PartnerActiveSkillCam.h"
#include "framework/QX_Define.h"

namespace Skerry {

namespace {
// The enum values serve directly as motor indexes, so the order of eCameraAni and that of the
// rig's motors must agree.
constexpr int kFightMotor = static_cast<int>(eCameraAni::Fighting);
constexpr int kLandingMotor = static_cast<int>(eCameraAni::Landing);

// Moves toward a bound at a rate; set to the bound once reached or passed,
// so it may pass it by one frame's step first.
float Ease(float value, float bound, float rate, float dt, bool up) {
    // The bound is tested before the step: rising at rate 5 with dt 0.1 toward 10, a value of 9.8
    // becomes 10.3, and the next call returns 10.
    if (up ? value >= bound : value <= bound) return bound;
    return up ? value + rate * dt : value - rate * dt;
}
} // namespace

engine::Ref<QX_Camera>& QX_Camera::Stored() {
    static engine::Ref<QX_Camera> stored;
    return stored;
}

QX_Camera* QX_Camera::Instance() {
    auto& stored = Stored();
    // The search runs only while the stored reference is empty. It may find nothing, so callers
    // have to check for null.
    if (!stored)
        if (auto* found = engine::FindObjectOfType<QX_Camera>()) stored = engine::Ref<QX_Camera>(found);
    return stored.get();
}

void QX_Camera::Awake() { CameraControllerInit(); }

void QX_Camera::CameraControllerInit() {
    // Only empty references are filled, so a rig assigned beforehand is kept and the call can be
    // repeated.
    if (!cameraController)
        if (auto* rig = engine::FindObjectOfType<engine::CameraRig>()) cameraController = engine::Ref<engine::CameraRig>(rig);
    if (!PartnerActiveSkillCam) PartnerActiveSkillCam = GetComponentInChildren<Rivercast::RC_InGame_PartnerActiveSkillCam>(true);
}

void QX_Camera::SetPartnerActiveSkillCam() {
    if (PartnerActiveSkillCam) PartnerActiveSkillCam->SetPartnerActiveSkillCam();
}

void QX_Camera::LateUpdate() {
    if (!isActiveFightingFov) return;
    const float dt = engine::Time::deltaTime();
    const bool up = isUpFightingFov;
    fightingFov = up ? Ease(fightingFov, QX_Define::MAX_FIGHTING_CAMERA_FOV, kFovUpRate, dt, true)
                     : Ease(fightingFov, QX_Define::INIT_CAMERA_FOV, kFovDownRate, dt, false);
    // The z offset runs against the flag: it falls while the field of view rises, hence the
    // reversed last argument. Each of the three values stops at its own bound, not necessarily in
    // the same frame.
    fightingOffset.z = up ? Ease(fightingOffset.z, kReelOffsetZ, kOffsetRate, dt, false)
                          : Ease(fightingOffset.z, kReleaseOffsetZ, kOffsetRate, dt, true);
    fightingTargetOffset.y = up ? Ease(fightingTargetOffset.y, kReelTargetY, kTargetOffsetRate, dt, true)
                                : Ease(fightingTargetOffset.y, kReleaseTargetY, kTargetOffsetRate, dt, false);
    // Written in each frame even after the bounds are reached, so a field of view set elsewhere
    // lasts only once isActiveFightingFov is cleared.
    SetTargetFOV(fightingFov);
    SetCameraControllerOffset(kFightMotor, fightingOffset.x, fightingOffset.y, fightingOffset.z);
    SetCameraControllerTargetOffset(kFightMotor, fightingTargetOffset.x, fightingTargetOffset.y, fightingTargetOffset.z);
}

void QX_Camera::SetTargetFOV(float fov) {
    if (auto* rig = cameraController.get()) rig->targetFieldOfView = fov;
}

float QX_Camera::GetTargetFOV() const {
    // Without a rig the answer is 0, not the initial field of view.
    auto* rig = cameraController.get();
    return rig ? rig->targetFieldOfView : 0.0f;
}

bool QX_Camera::IsActiveCameraControllerMotos(int index) const { return ActiveMotor() == index; }

int QX_Camera::ActiveMotor() const {
    auto* rig = cameraController.get();
    // Without a rig the answer is -1, so IsActiveCameraControllerMotos is false for every real
    // motor index.
    return rig ? rig->activeMotorIndex() : -1;
}

void QX_Camera::CameraControllerMotos(int index, bool smouth, float transSpeed) {
    // With smouth set, the rig is given the transition motor SmouthMover for the way to the new
    // motor.
    if (auto* rig = cameraController.get()) rig->SwitchMotor(index, smouth ? "SmouthMover" : "", transSpeed);
}

void QX_Camera::SetCameraControllerOffset(int index, float x, float y, float z) {
    // The index is passed on unchecked, here and in the other per-motor calls, so it should name a
    // motor the rig has.
    if (auto* rig = cameraController.get()) rig->Motor(index).offset = engine::Vector3(x, y, z);
}

engine::Vector3 QX_Camera::GetCameraControllerOffset(int index) const {
    auto* rig = cameraController.get();
    return rig ? rig->Motor(index).offset : engine::Vector3();
}

void QX_Camera::SetCameraControllerTargetOffset(int index, float x, float y, float z) {
    if (auto* rig = cameraController.get()) rig->Motor(index).targetOffset = engine::Vector3(x, y, z);
}

engine::Vector3 QX_Camera::GetCameraControllerTargetOffset(int index) const {
    auto* rig = cameraController.get();
    return rig ? rig->Motor(index).targetOffset : engine::Vector3();
}

void QX_Camera::SetCameraControllerTarget(int index, engine::Transform* target) {
    if (auto* rig = cameraController.get()) rig->Motor(index).target = target;
}

void QX_Camera::SetCameraControllerAnchor(int index, engine::Transform* anchor) {
    if (auto* rig = cameraController.get()) rig->Motor(index).anchor = anchor;
}

void QX_Camera::SetCameraControllerAnchorOffset(int index, float x, float y, float z) {
    if (auto* rig = cameraController.get()) rig->Motor(index).anchorOffset = engine::Vector3(x, y, z);
}

void QX_Camera::SetDistanceFromAnchor(int index, float distance) {
    if (auto* rig = cameraController.get()) rig->Motor(index).distanceFromAnchor = distance;
}

void QX_Camera::SetActiveZoom(bool enable) {
    if (auto* rig = cameraController.get()) rig->zoomEnabled = enable;
}

void QX_Camera::SetCameraControllerLocalRotation(float x, float y, float z) {
    if (auto* rig = cameraController.get()) rig->localRotation = engine::Quaternion::Euler(x, y, z);
}

void QX_Camera::SetCameraControllerLocalRotation(float x, float y, float z, float w) {
    if (auto* rig = cameraController.get()) rig->localRotation = engine::Quaternion{x, y, z, w};
}

void QX_Camera::CameraControllerShake(float range, float strengthX, float strengthY, float duration) {
    auto* rig = cameraController.get();
    if (!rig) return;
    // While time stands still, as in a pause, the rig still gets the call, but with zero range,
    // strength and duration.
    if (engine::Time::timeScale() == 0.0f) range = strengthX = strengthY = duration = 0.0f;
    rig->Shake(range, strengthX, strengthY, duration);
}

void QX_Camera::SetImpactShake(float during) {
    // Shakes the fight target object and not the rig, so the rig's own shake is left alone.
    if (auto* target = cameraFightingTargetObj.get())
        engine::DOShakePosition(target->transform(), during, 1.5f, 30, 90.0f, true);
}

void QX_Camera::SetInstanceZoom(float posZ) {
    engine::CameraRig* rig = cameraController.get();
    // The camera assigned to the rig comes first; the search through its children is the fallback.
    engine::Camera* camera = rig && rig->camera ? rig->camera.get()
                                                : (rig ? rig->GetComponentInChildren<engine::Camera>(true) : nullptr);
    if (!camera) return;
    engine::Transform& t = camera->transform();
    // Ends a tween still running on the camera, so that an earlier zoom cannot pull against this
    // one. The camera then jumps to posZ and glides back to its local origin in 0.2 seconds.
    engine::DOKill(t);
    t.SetLocalPosition(engine::Vector3(0.0f, 0.0f, posZ));
    engine::DOLocalMove(t, engine::Vector3(), 0.2f);
}

void QX_Camera::InitFightingFov() {
    isActiveFightingFov = false;
    isUpFightingFov = false;
    fightingFov = QX_Define::INIT_CAMERA_FOV;
    SetTargetFOV(fightingFov);
    if (cameraController) {
        // The motor's present offsets become the start of the easing. LateUpdate changes only the
        // offset's z and the target offset's y, so the other axes keep what is read here.
        fightingOffset = GetCameraControllerOffset(kFightMotor);
        fightingTargetOffset = GetCameraControllerTargetOffset(kFightMotor);
    }
}

void QX_Camera::SetForRunAwayCamera(float fov) {
    // With the easing still on, the next LateUpdate would overwrite this field of view.
    isActiveFightingFov = false;
    SetTargetFOV(fov);
}

void QX_Camera::SetInitCamera() {
    SetTargetFOV(QX_Define::INIT_CAMERA_FOV);
    // Takes back the rotation that SetForLandingCamera gives the rig.
    if (auto* rig = cameraController.get()) rig->localRotation = engine::Quaternion::identity();
}

void QX_Camera::SetForLandingCamera(float fishScale) {
    isActiveFightingFov = false;
    SetTargetFOV(QX_Define::LANDING_CAMERA_FOV);
    struct Row { float scale; engine::Vector3 rotation; float offsetY; };
    static constexpr Row rows[] = {
        {1.0f, {5.0f, 126.0f, 0.0f}, 2.4f}, {2.0f, {3.0f, 117.0f, 0.0f}, 2.3f},
        {3.0f, {2.2f, 108.0f, 0.0f}, 2.2f}, {4.0f, {0.0f, 102.0f, 0.0f}, 2.1f},
    };
    engine::Vector3 rotation{-5.0f, 93.5f, 0.0f};
    float offsetY = 2.0f;
    // The first row whose scale is not exceeded wins, so the rows must stay in ascending order. A
    // scale of 2.5 takes the 3.0 row, with yaw 108 and height 2.2, and exactly 2.0 takes the 2.0
    // row. Above 4.0 the values set before the loop remain.
    for (const Row& row : rows)
        if (fishScale <= row.scale) {
            rotation = row.rotation;
            offsetY = row.offsetY;
            break;
        }
    SetCameraControllerLocalRotation(rotation.x, rotation.y, rotation.z);
    // A rig with too few motors still gets the landing rotation and field of view, only not the
    // offset. Of that offset just the height depends on the fish, from 2.4 for the smallest down
    // to 2.0.
    if (cameraController && kLandingMotor < static_cast<int>(cameraController->motors.size()))
        SetCameraControllerOffset(kLandingMotor, -1.98f, offsetY, 0.49f);
}

} // namespace Skerry

/*
 * Places the rig, and the camera under it, once per LateUpdate. Step asks Pose for the active
 * motor's place, blends towards it while a transition runs, writes the rig's transform, and then
 * sets the camera's field of view and shake offset. SetActiveMotor stores the starting pose that
 * Step blends from, and SwitchMotor fills in a transition motor before activating it.
 */
#include "engine/motion/CameraRig.h"

#include <cmath>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/motion/Camera.h"
#include "engine/motion/LookRotation.h"

namespace engine {
void CameraRig::Awake() {
    if (!camera) camera = GetComponentInChildren<Camera>(true);
}

Camera* CameraRig::TheCamera() {
    if (!camera) camera = GetComponentInChildren<Camera>(true);
    return camera.get();
}

CameraMotor& CameraRig::Motor(int index) {
    if (index < 0 || index >= static_cast<int>(motors.size()))
        throw std::out_of_range("CameraRig: no motor " + std::to_string(index));
    return motors[static_cast<std::size_t>(index)];
}

int CameraRig::FindMotor(const std::string& name) const {
    for (std::size_t i = 0; i < motors.size(); ++i)
        if (motors[i].name == name) return static_cast<int>(i);
    return -1;
}

void CameraRig::SetActiveMotor(int index) {
    const CameraMotor& m = Motor(index);
    active_ = index;
    transitionElapsed_ = -1.0f;
    if (m.kind == CameraMotor::Kind::Transition) {
        // These two calls are made for their range check alone.
        Motor(m.startIndex);
        Motor(m.endIndex);
        Pose(m.startIndex, fromPosition_, fromRotation_);
        transitionElapsed_ = 0.0f;
    }
}

void CameraRig::SwitchMotor(int index, const std::string& transitionMotor, float time) {
    const int mover = transitionMotor.empty() ? -1 : FindMotor(transitionMotor);
    if (mover < 0) {
        SetActiveMotor(index);
        return;
    }
    CameraMotor& motor = Motor(mover);
    // The motor must be filled in before SetActiveMotor, which reads its start index to store the
    // starting pose. The values overwrite those the motor had.
    motor.startIndex = active_;
    motor.endIndex = index;
    motor.transitionTime = time;
    SetActiveMotor(mover);
}

void CameraRig::Pose(int index, Vector3& position, Quaternion& rotation) const {
    const CameraMotor& m = const_cast<CameraRig*>(this)->Motor(index);
    if (m.kind == CameraMotor::Kind::Transition) {
        // A transition's pose is that of its end motor, so following the end indexes has to lead
        // to a motor of another kind.
        Pose(m.endIndex, position, rotation);
        return;
    }
    // Built from the parent's rotation, not the rig's own, so that the rotation written by Step
    // does not feed back into the next pose.
    const Quaternion base = transform().parent() ? transform().parent()->rotation() * localRotation : localRotation;
    const Vector3 anchorPoint = (m.anchor ? m.anchor->position() : Vector3::zero()) + m.anchorOffset;
    position = anchorPoint + m.offset - (base * Vector3::forward()) * m.distanceFromAnchor;
    rotation = base;
    // The look-at turn comes last because it needs the final position; without a target the base
    // rotation stays.
    if (m.kind == CameraMotor::Kind::LookAt && m.target)
        rotation = LookRotation(m.target->position() + m.targetOffset - position);
}

void CameraRig::Shake(float range, float strengthX, float strengthY, float duration) {
    shakeRange_ = range;
    shakeX_ = strengthX;
    shakeY_ = strengthY;
    shakeDuration_ = duration > 0 ? duration : 0;
    shakeElapsed_ = 0;
}

void CameraRig::LateUpdate() { Step(Time::deltaTime()); }

void CameraRig::Step(float dt) {
    if (motors.empty()) return;
    Vector3 position;
    Quaternion rotation;
    Pose(active_, position, rotation);
    const CameraMotor& m = Motor(active_);
    if (transitionElapsed_ >= 0) {
        transitionElapsed_ += dt;
        // With a time of 2 and 0.5 elapsed, t is 0.25. A time of 0 or less finishes in the first
        // step.
        const float t = m.transitionTime > 0 ? Mathf::Clamp01(transitionElapsed_ / m.transitionTime) : 1.0f;
        position = Vector3::Lerp(fromPosition_, position, t);
        rotation = Quaternion::Slerp(fromRotation_, rotation, t);
        // At t = 1 the blend equals the end motor's pose, so handing over to it causes no jump.
        if (t >= 1.0f) {
            active_ = m.endIndex;
            transitionElapsed_ = -1.0f;
        }
    }
    transform().SetPosition(position);
    transform().SetRotation(rotation);

    Camera* cam = TheCamera();
    if (!cam) return;
    cam->fieldOfView = targetFieldOfView;
    // The rest position is read once, before any shake offset is written; reading it later would
    // let offsets pile up.
    if (!restKnown_) {
        cameraRest_ = cam->transform().localPosition();
        restKnown_ = true;
    }
    shakeOffset_ = Vector3::zero();
    if (isShaking()) {
        shakeElapsed_ += dt;
        // isShaking implies a duration above 0 here, so the division is defined. Halfway through,
        // the fade is 0.5.
        const float fade = 1.0f - Mathf::Clamp01(shakeElapsed_ / shakeDuration_);
        const float phase = shakeElapsed_ * 2.0f * Mathf::PI;
        shakeOffset_ = {shakeRange_ * shakeX_ * fade * std::sin(phase * 23.0f),
                        shakeRange_ * shakeY_ * fade * std::sin(phase * 17.0f + 1.0f), 0.0f};
    }
    // A camera on the rig's own object is skipped, as this write would replace the position just
    // set. Otherwise it also runs without a shake, which returns the camera to rest.
    if (&cam->transform() != &transform()) cam->transform().SetLocalPosition(cameraRest_ + shakeOffset_);
}

} // namespace engine

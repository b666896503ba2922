#pragma once
// A camera rig: an ordered list of motors, one of them active, that place the
// rig's object (and the camera under it); the camera's field of view follows
// the rig's target field of view; a shake moves the camera about its place.
//
// A motor places the rig at its anchor point (the anchor's position plus the
// anchor offset, or the anchor offset alone without an anchor), moved by its
// offset and back by its distance from the anchor along the rig's forward
// direction. A look-at motor also turns the rig towards its target's position
// plus the target offset. A transition motor, when activated, carries the rig
// from the place of its start motor to the place of its end motor over its
// time, and then makes the end motor the active one.
//
// The shake moves the camera's local position by up to range x strength on
// each axis, fading out over its duration (scaled time).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Camera;
class Transform;

struct CameraMotor {
    enum class Kind { Fixed = 0, LookAt = 1, Transition = 2 };
    std::string name;
    Kind kind = Kind::Fixed;
    Vector3 offset;
    Ref<Transform> anchor;
    Vector3 anchorOffset;
    float distanceFromAnchor = 0.0f;
    Ref<Transform> target;   // look-at motors
    Vector3 targetOffset;    // look-at motors
    int startIndex = 0;      // transition motors
    int endIndex = 0;        // transition motors
    float transitionTime = 1.0f;
};

class CameraRig : public Component {
public:
    std::vector<CameraMotor> motors;
    Ref<Camera> camera; // when not set: the first camera under the rig
    float targetFieldOfView = 60.0f;
    bool zoomEnabled = false; // the player's own zoom; kept as a switch
    Quaternion localRotation;

    int activeMotorIndex() const { return active_; }
    // Activates a motor (std::out_of_range for an index outside the list).
    void SetActiveMotor(int index);
    // The motor at an index (std::out_of_range outside the list).
    CameraMotor& Motor(int index);
    // The index of the first motor with that name; -1 when none.
    int FindMotor(const std::string& name) const;
    bool inTransition() const { return transitionElapsed_ >= 0; }
    // Moves to a motor through the transition motor of that name, carrying the
    // rig from the active motor's place over `time`; at once when the name is
    // empty or the rig has no such motor.
    void SwitchMotor(int index, const std::string& transitionMotor, float time);

    void Shake(float range, float strengthX, float strengthY, float duration);
    bool isShaking() const { return shakeElapsed_ < shakeDuration_; }
    Vector3 shakeOffset() const { return shakeOffset_; }

    void Awake() override;
    void LateUpdate() override;
    void Step(float dt);

    // Where a motor puts the rig (position and rotation).
    void Pose(int index, Vector3& position, Quaternion& rotation) const;

private:
    Camera* TheCamera();
    int active_ = 0;
    float transitionElapsed_ = -1.0f;
    Vector3 fromPosition_;
    Quaternion fromRotation_;
    float shakeRange_ = 0, shakeX_ = 0, shakeY_ = 0, shakeDuration_ = 0, shakeElapsed_ = 0;
    Vector3 shakeOffset_;
    Vector3 cameraRest_;
    bool restKnown_ = false;
};

} // namespace engine

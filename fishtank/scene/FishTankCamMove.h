#pragma once
// The tank camera's sideways drag in enjoy mode. At start the range the
// camera may move in is worked out from the background plane (once: a later
// plane is stored, the range is not computed again; without a plane it stays
// 6.9). Each frame in enjoy mode a drag of the primary pointer (mouse button
// 0, else the first touch) moves the target x by (x - last x) / -60, within
// the range, and the camera's local x tweens there over 0.5 s (one tween,
// the newest replacing the last; a held finger's unchanged target keeps the
// running one). The frame the pointer rises moves nothing.
// Leaving enjoy mode ends a drag and leaves the camera where it is.
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
class Transform;
class Tweener;
} // namespace engine

namespace Rivercast {

class FishTankCamMove : public engine::Component {
public:
    struct ChangeEnjoyMessage {
        bool Enabled = false;
    };
    struct ChangePlaneMessage {
        engine::Ref<engine::Transform> Plane;
    };

    static constexpr float kDefaultMoveValue = 6.9f;
    static constexpr float kPixelsPerUnit = -60.0f;
    static constexpr float kTweenDuration = 0.5f;

    engine::Ref<engine::Camera> _targetCamera;
    engine::Ref<engine::Transform> _planeTransform;
    bool m_flagOnTouch = false;
    float m_fDeltaTouch = 0.0f;
    float m_fWatchPosValue = 0.0f;
    bool _isEnjoyMode = false;
    float moveValue = kDefaultMoveValue;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetPlane(engine::Transform* plane) { _planeTransform = plane; }
    // Fits the range (and, when the view is larger, the plane) to what the
    // camera sees at the plane; nothing without a plane or camera.
    void Resize();

private:
    std::shared_ptr<engine::Tweener> tween_;
    float tweenTarget_ = 0.0f;
};

} // namespace Rivercast

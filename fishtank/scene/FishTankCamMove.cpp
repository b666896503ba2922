/*
 * Turns sideways drags into a horizontal camera slide in front of a background plane while enjoy
 * mode is on. Start works out how far the camera may go and subscribes to the two broker messages
 * that switch the mode and swap the plane. Update then reads the pointer, moves a clamped target
 * and keeps one tween running towards it. The drag flag links the frames: a press sets it, a
 * release or the end of the mode clears it.
 */
#include "fishtank/scene/FishTankCamMove.h"

#include <cmath>

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/motion/Camera.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/reactive/MessageBroker.h"
#include "framework/screens/DisposableManager.h"

namespace Rivercast {

namespace {

// The primary pointer: mouse button 0, else the first touch.
struct Pointer {
    bool down = false;
    bool up = false;
    float x = 0.0f;
};

Pointer ReadPointer() {
    Pointer p;
    // The release frame has to count as mouse input too, or the up flag that ends the drag would
    // not be read.
    if (engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonUp(0)) {
        p.down = engine::Input::GetMouseButtonDown(0);
        p.up = engine::Input::GetMouseButtonUp(0);
        p.x = engine::Input::mousePosition().x;
        return p;
    }
    if (engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        p.down = touch.phase == engine::TouchPhase::Began;
        p.up = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
        p.x = touch.position.x;
    }
    return p;
}

} // namespace

void FishTankCamMove::Start() {
    Resize();
    // Subscriptions held from an earlier Start go first, so that one message is not handled twice.
    Skerry::DisposableManager::Dispose(this);
    const engine::Ref<FishTankCamMove> self(this);
    Skerry::DisposableManager::Add(
        this, engine::MessageBroker::Default().Receive<ChangeEnjoyMessage>().Subscribe([self](const ChangeEnjoyMessage& m) {
            if (auto* mover = self.get()) {
                mover->_isEnjoyMode = m.Enabled;
                if (!m.Enabled) mover->m_flagOnTouch = false;
            }
        }));
    Skerry::DisposableManager::Add(
        this, engine::MessageBroker::Default().Receive<ChangePlaneMessage>().Subscribe([self](const ChangePlaneMessage& m) {
            if (auto* mover = self.get()) mover->_planeTransform = m.Plane;
        }));
}

void FishTankCamMove::OnDestroy() {
    Skerry::DisposableManager::Dispose(this);
    if (tween_) tween_->Kill();
}

void FishTankCamMove::Resize() {
    engine::Transform* plane = _planeTransform.get();
    engine::Camera* camera = _targetCamera.get();
    if (!plane || !camera) return;
    const float distance = engine::Vector3::Distance(camera->transform().position(), plane->position());
    // The factor turns degrees into radians. At distance 10 a 60 degree view is 11.55 high and,
    // with aspect 2, 23.09 wide; a plane scaled 30 by 12 then leaves (30 - 23.09) / 2 = 3.45 to
    // each side. The scale is read as a size, which holds for a plane one unit wide at scale 1.
    const float height = 2.0f * distance * std::tan(camera->fieldOfView * 0.5f * 0.017453292f);
    const float width = height * camera->aspect();
    const engine::Vector3 scale = plane->localScale();
    // One side too small is enough: the plane takes the view's exact size, and no room is left to
    // slide.
    if (width > scale.x || height > scale.y) {
        plane->SetLocalScale(engine::Vector3(width, height, 1.0f));
        moveValue = 0.0f;
    } else {
        moveValue = (scale.x - width) * 0.5f;
    }
}

void FishTankCamMove::Update() {
    if (!_isEnjoyMode) {
        m_flagOnTouch = false;
        return;
    }
    const Pointer pointer = ReadPointer();
    if (pointer.up) {
        m_flagOnTouch = false;
        return;
    }
    if (pointer.down) m_flagOnTouch = true;
    if (!m_flagOnTouch) return;
    // The press frame only records x; measuring from the previous drag's last x would make the
    // camera jump.
    if (!pointer.down) {
        // A finger going from x 100 to 160 gives 60 / -60 = -1: the camera moves against the
        // finger, so the picture follows it.
        m_fWatchPosValue = engine::Mathf::Clamp(m_fWatchPosValue + (pointer.x - m_fDeltaTouch) / kPixelsPerUnit,
                                                -moveValue, moveValue);
        // A held finger asks for the same target frame after frame: the
        // running tween keeps going rather than starting over (which would
        // never let it arrive).
        engine::Camera* camera = _targetCamera.get();
        if (camera && !(tween_ && tween_->IsPlaying() && tweenTarget_ == m_fWatchPosValue)) {
            if (tween_) tween_->Kill();
            tween_ = engine::DOLocalMoveX(camera->transform(), m_fWatchPosValue, kTweenDuration);
            tweenTarget_ = m_fWatchPosValue;
        }
    }
    // Despite its name this holds the pointer's last x, not a difference; the next frame subtracts
    // it.
    m_fDeltaTouch = pointer.x;
}

} // namespace Rivercast

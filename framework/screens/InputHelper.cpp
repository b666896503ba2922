/*
 * Reads the first touch afresh on each call and keeps no state; the count is checked before touch
 * 0 is fetched.
 */
#include "framework/screens/InputHelper.h"

#include "engine/Input.h"

namespace Skerry {

bool InputHelper::GetDown() {
    return engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
}

bool InputHelper::GetUp() {
    return engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended;
}

bool InputHelper::GetPress() { return engine::Input::touchCount() > 0; }

engine::Vector2 InputHelper::GetPosition() {
    return engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position : engine::Vector2::zero();
}

engine::Vector2 InputHelper::GetAxis() {
    // A first touch that moved by (50, -20) gives (0.5, -0.2); the result is not clamped to 1.
    return engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).deltaPosition * 0.01f : engine::Vector2::zero();
}

} // namespace Skerry

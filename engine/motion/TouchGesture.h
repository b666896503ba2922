#pragma once
// Touch gestures on a scene object: touch down and up, tap and swipe. A touch
// that no screen widget takes goes to the gesture object under it: one with a
// screen rectangle when the point is inside it, else one whose position seen
// by the main camera lies within `touchRadius` pixels (the nearest to the
// camera wins). An object with an enabled collider (engine/Physics.h) is
// touched only where the main camera's ray through the point hits that
// collider first, as a finger's touch on the model would. A release within `tapMaxSeconds` (real time) that moved less
// than `tapMaxMove` pixels is a tap; one that moved `swipeMinDistance` or
// more is a swipe, in the direction of the larger movement.
#include <optional>

#include "engine/Component.h"
#include "engine/EnumText.h"
#include "engine/Math.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class SwipeDirection { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

class TouchGesture : public Component {
public:
    float touchRadius = 60.0f;
    float tapMaxSeconds = 0.5f;
    float tapMaxMove = 20.0f;
    float swipeMinDistance = 50.0f;

    UiEvent<Vector2> onTouchDown;
    UiEvent<Vector2> onTouchMove;
    UiEvent<Vector2> onTouchUp;
    UiEvent<Vector2> onTap;
    UiEvent<SwipeDirection, Vector2> onSwipe; // direction, movement

    bool isTouched() const { return touched_; }
    // The screen point of the object (rectangle centre or camera view); none
    // when it has neither or lies behind the camera.
    std::optional<Vector2> ScreenPoint() const;
    bool HitTest(Vector2 screen) const;

    // A touch on this object directly (the console front, tests).
    void TouchDown(Vector2 screen);
    void TouchMove(Vector2 screen);
    void TouchUp(Vector2 screen);

    // Routing of pointers that no widget took (the event system calls these).
    static void PointerDown(int pointerId, Vector2 screen, TouchGesture* target);
    static void PointerMove(int pointerId, Vector2 screen);
    static void PointerUp(int pointerId, Vector2 screen);
    // The gesture object a touch at the point would go to; null when none.
    static TouchGesture* FindAt(Vector2 screen);

private:
    bool touched_ = false;
    Vector2 downAt_;
    double downTime_ = 0;
};

} // namespace engine

RC_ENUM_TEXT(engine::SwipeDirection, {engine::SwipeDirection::None, "None"}, {engine::SwipeDirection::Left, "Left"},
             {engine::SwipeDirection::Right, "Right"}, {engine::SwipeDirection::Up, "Up"},
             {engine::SwipeDirection::Down, "Down"});

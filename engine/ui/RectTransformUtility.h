#pragma once
// Screen points and widget rectangles: where a screen pixel falls in a
// widget's own space.
#include "engine/Math.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // The screen point in the rectangle's local space (relative to its pivot,
    // in canvas units). The camera is the canvas's world camera: a canvas
    // seen through a camera places its rectangles on the screen by it, so
    // their screen rectangles already hold it; the argument keeps the
    // familiar form. False when the rectangle has no size on the screen.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
};

} // namespace engine

/*
 * Converts a screen pixel to a widget's own units by comparing its local and screen rectangles.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* /*camera*/, Vector2& localPoint) {
    const Rect local = rect.rect();
    const Rect screen = rect.ScreenRect();
    // All four sizes serve as divisors or scales below; on false, localPoint is left untouched.
    if (local.width <= 0.0f || local.height <= 0.0f || screen.width <= 0.0f || screen.height <= 0.0f) return false;
    // The pivot's screen point, then the screen's pixels per local unit.
    const Vector2 pivot(screen.x - local.x * (screen.width / local.width), screen.y - local.y * (screen.height / local.height));
    // With local x -50 and width 100, screen x 300 and width 200, the pivot is at 400, so pixel
    // 450 gives 25.
    localPoint = Vector2((screenPoint.x - pivot.x) * (local.width / screen.width),
                         (screenPoint.y - pivot.y) * (local.height / screen.height));
    return true;
}

} // namespace engine

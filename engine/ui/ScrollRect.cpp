/*
 * Scrolls by changing the content's anchored position and converts between that and the normalized
 * position. Drags and normalized setters both end in SetContentPosition, where listeners are told.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

Vector2 ScrollRect::ViewSize() const {
    const RectTransform* view = viewport.get();
    if (!view) view = GetComponent<RectTransform>();
    if (!view) return Vector2::zero();
    Rect r = view->rect();
    return {r.width, r.height};
}

// Content anchored at the view's top left: x runs from 0 to -(overflow),
// y from 0 (top) to +(overflow).
Vector2 ScrollRect::normalizedPosition() const {
    const RectTransform* c = content.get();
    if (!c) return Vector2::zero();
    Rect r = c->rect();
    Vector2 view = ViewSize();
    const float rangeX = r.width - view.x;
    const float rangeY = r.height - view.y;
    const float x = rangeX > 0 ? std::clamp(-c->anchoredPosition.x / rangeX, 0.0f, 1.0f) : 0.0f;
    // Content 1000 high in a view of 400 has a range of 600, so an anchored y of 150 gives 1 -
    // 0.25 = 0.75. Content that fits has no range and reports the top, 1.
    const float y = rangeY > 0 ? std::clamp(1.0f - c->anchoredPosition.y / rangeY, 0.0f, 1.0f) : 1.0f;
    return {x, y};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    Rect r = c->rect();
    Vector2 view = ViewSize();
    const float rangeX = std::max(0.0f, r.width - view.x);
    const float rangeY = std::max(0.0f, r.height - view.y);
    SetContentPosition({-rangeX * std::clamp(p.x, 0.0f, 1.0f), rangeY * (1.0f - std::clamp(p.y, 0.0f, 1.0f))});
}

// The other axis is read and passed back in, since the setter writes both.
void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

void ScrollRect::SetContentPosition(Vector2 anchoredPosition) {
    RectTransform* c = content.get();
    if (!c) return;
    // An unchanged position ends here without an event, so a listener that sets the same position
    // again does not start a loop.
    if (c->anchoredPosition == anchoredPosition) return;
    c->anchoredPosition = anchoredPosition;
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData&) { StopMovement(); }

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content.get();
    if (!c) return;
    const Canvas* canvas = GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Drags come in screen pixels and the content moves in canvas units: 30 pixels at scale 2 move
    // it by 15. A scale that is not positive counts as 1.
    Vector2 delta = e.delta / (scale > 0 ? scale : 1.0f);
    Rect r = c->rect();
    Vector2 view = ViewSize();
    Vector2 p = c->anchoredPosition;
    // Content that fits the view has no overflow, so both limits are 0 and the drag cannot move
    // it.
    if (horizontal) p.x = std::clamp(p.x + delta.x, -std::max(0.0f, r.width - view.x), 0.0f);
    if (vertical) p.y = std::clamp(p.y + delta.y, 0.0f, std::max(0.0f, r.height - view.y));
    SetContentPosition(p);
}

void ScrollRect::OnEndDrag(PointerEventData&) {}

} // namespace engine

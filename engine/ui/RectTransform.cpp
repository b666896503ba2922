/*
 * Works out widget rectangles on demand from anchors, pivot and size, walking up the parents on
 * each call; no result is cached. rect() gives the size around the pivot, CanvasRect() places it
 * in the root canvas by recursing through the parent rectangles, and ScreenRect() scales that to
 * pixels. A widget laid over a sibling takes the sibling's answers instead of its own.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// The walk goes on past the first canvas, so with nested canvases the outermost one wins.
Canvas* RootCanvasOf(const GameObject& go) {
    Canvas* found = nullptr;
    for (const Transform* t = &go.transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

bool IsRootCanvasObject(const GameObject& go) {
    Canvas* c = go.GetComponent<Canvas>();
    return c && c->isRootCanvas();
}

} // namespace

Vector3 RectTransform::anchoredPosition3D() const {
    return {anchoredPosition.x, anchoredPosition.y, transform().localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    anchoredPosition = {v.x, v.y};
    // Only z is stored in the transform; its x and y are written back as they were.
    Vector3 p = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, v.z});
}

void RectTransform::Stretch() {
    placed = true;
    anchorMin = Vector2::zero();
    anchorMax = Vector2::one();
    anchoredPosition = Vector2::zero();
    sizeDelta = Vector2::zero();
}

RectTransform* RectTransform::ParentRect() const {
    // Ancestors without a RectTransform are skipped, so a plain grouping object does not break the
    // chain of rectangles.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* r = t->gameObject().GetComponent<RectTransform>()) return r;
    return nullptr;
}

Vector2 RectTransform::ParentSize() const {
    if (RectTransform* p = ParentRect()) {
        Rect r = p->rect();
        return {r.width, r.height};
    }
    if (Canvas* c = RootCanvasOf(gameObject())) return {c->width(), c->height()};
    return Vector2::zero();
}

Rect RectTransform::rect() const {
    if (RectTransform* over = LaidOverRect()) return over->rect();
    Vector2 size;
    if (IsRootCanvasObject(gameObject())) {
        Canvas* c = gameObject().GetComponent<Canvas>();
        size = {c->width(), c->height()};
    } else {
        Vector2 ps = ParentSize();
        // In a parent 800 wide, anchors 0.25 to 0.75 with sizeDelta.x 20 give 800 * 0.5 + 20 =
        // 420.
        size = {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    }
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// A changed size or pivot alone does not count as a place.
bool RectTransform::HasPlace() const {
    const Vector2 centre{0.5f, 0.5f};
    return placed || !laidOver.empty() || anchorMin != centre || anchorMax != centre ||
           anchoredPosition != Vector2::zero();
}

RectTransform* RectTransform::LaidOverRect() const {
    if (laidOver.empty()) return nullptr;
    const Transform* parent = transform().parent();
    if (!parent) return nullptr;
    for (Transform* sibling : parent->children()) {
        GameObject& go = sibling->gameObject();
        // A sibling that is itself laid over something is passed over. Otherwise two covers naming
        // each other would make rect() and CanvasRect() recurse without end.
        if (&go != &gameObject() && go.name() == laidOver)
            if (auto* r = go.GetComponent<RectTransform>(); r && r->laidOver.empty()) return r;
    }
    return nullptr;
}

Rect RectTransform::CanvasRect() const {
    if (RectTransform* over = LaidOverRect()) return over->CanvasRect();
    if (IsRootCanvasObject(gameObject())) {
        Rect r = rect();
        return {0, 0, r.width, r.height};
    }
    // With neither a parent rectangle nor a canvas this stays empty, and the offsets alone decide
    // the result.
    Rect parent;
    if (RectTransform* p = ParentRect()) {
        parent = p->CanvasRect();
    } else if (Canvas* c = RootCanvasOf(gameObject())) {
        parent = {0, 0, c->width(), c->height()};
    }
    // Each offset runs from its own anchor to that edge. With anchoredPosition.x 10, sizeDelta.x
    // 100 and pivot.x 0.5 they are -40 and 60; in a parent from 0 to 800 with both anchors at 0.5
    // the edges land at 360 and 460.
    const Vector2 offsetMin{anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
    const Vector2 offsetMax{anchoredPosition.x + sizeDelta.x * (1 - pivot.x),
                            anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
    const Vector2 lo{parent.x + parent.width * anchorMin.x + offsetMin.x,
                     parent.y + parent.height * anchorMin.y + offsetMin.y};
    const Vector2 hi{parent.x + parent.width * anchorMax.x + offsetMax.x,
                     parent.y + parent.height * anchorMax.y + offsetMax.y};
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect RectTransform::ScreenRect() const {
    Rect r = CanvasRect();
    Canvas* c = RootCanvasOf(gameObject());
    const float s = c ? c->scaleFactor() : 1.0f;
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

void RectTransform::SetWorldPosition(Vector3 world) {
    Canvas* c = RootCanvasOf(gameObject());
    if (!c || IsRootCanvasObject(gameObject())) return;
    const float s = c->scaleFactor();
    // The scale is a divisor below, so a canvas without a positive one leaves the widget where it
    // was.
    if (s <= 0) return;
    const Vector2 screen = c->WorldToScreenPoint(world);
    const Vector2 target{screen.x / s, screen.y / s};
    Rect parent{0, 0, c->width(), c->height()};
    if (RectTransform* p = ParentRect()) parent = p->CanvasRect();
    // The pivot sits at the anchors' reference point (the anchors' rectangle
    // at the pivot's fraction) plus the anchored position.
    const Vector2 reference{
        parent.x + parent.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
        parent.y + parent.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
    // While laidOver names a sibling that is found, CanvasRect() returns that sibling's rectangle
    // and the new position would have no effect.
    laidOver.clear();
    anchoredPosition = {target.x - reference.x, target.y - reference.y};
    placed = true;
}

} // namespace engine

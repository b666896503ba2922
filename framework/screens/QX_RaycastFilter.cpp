/*
 * Converts a screen point into the widget's own units, measured from its centre, and tests it
 * against the box, using the two references that Awake fetched.
 */
#include "framework/screens/QX_RaycastFilter.h"

#include "engine/GameObject.h"

void QX_RaycastFilter::Awake() {
    rectTransform = GetComponent<engine::RectTransform>();
    collider2D = GetComponent<engine::BoxCollider2D>();
}

bool QX_RaycastFilter::IsRaycastLocationValid(engine::Vector2 screenPosition, engine::Camera*) {
    const engine::BoxCollider2D* box = collider2D.get();
    const engine::RectTransform* rect = rectTransform.get();
    if (!box || !rect) return true;
    // The point in the widget's own units, from its pivot.
    const engine::Rect local = rect->rect();
    const engine::Rect screen = rect->ScreenRect();
    // An empty widget takes no hit, and the divisions by the screen size below never meet a zero.
    if (local.width <= 0 || local.height <= 0 || screen.width <= 0 || screen.height <= 0) return false;
    const engine::Vector2 pivotOnScreen{screen.x + rect->pivot.x * screen.width, screen.y + rect->pivot.y * screen.height};
    engine::Vector2 point{(screenPosition.x - pivotOnScreen.x) * local.width / screen.width,
                          (screenPosition.y - pivotOnScreen.y) * local.height / screen.height};
    // From the widget's centre.
    point.x += (rect->pivot.x - 0.5f) * local.width;
    // With pivot 0 and height 100, a point on the pivot moves from 0 to -50, the edge seen from
    // the centre.
    point.y += (rect->pivot.y - 0.5f) * local.height;
    const engine::Rect area{box->offset.x - box->size.x / 2, box->offset.y - box->size.y / 2, box->size.x, box->size.y};
    return area.Contains(point);
}

/*
 * Turns pointer events into touch, move, tap and swipe events on gesture objects. A pointer going
 * down is bound to one object, the given target or else the one found at the point, and a table
 * keyed by pointer id keeps that choice, so moves and the release reach the same object wherever
 * the pointer has gone. The object keeps the place and time of the down, from which the release
 * tells a tap from a swipe or neither.
 */
#include "engine/motion/TouchGesture.h"

#include <cmath>
#include <map>

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/motion/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::map<int, Ref<TouchGesture>>& Routes() {
    static std::map<int, Ref<TouchGesture>> routes;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Statics::Register([] { routes.clear(); });
    }
    return routes;
}

} // namespace

// The object's own collider, when it has one that counts: a touch then has
// to hit it, as a finger's would.
static Collider* TouchCollider(const TouchGesture& g) {
    // A screen rectangle outranks a collider: such an object is tested by its rectangle alone.
    if (g.GetComponent<RectTransform>()) return nullptr;
    Collider* c = g.GetComponent<Collider>();
    return c && c->enabled() ? c : nullptr;
}

std::optional<Vector2> TouchGesture::ScreenPoint() const {
    if (auto* rect = GetComponent<RectTransform>()) return rect->ScreenRect().center();
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    const Collider* collider = TouchCollider(*this);
    Vector3 p = cam->WorldToScreenPoint(collider ? collider->WorldCenter() : transform().position());
    if (p.z <= 0 && !cam->orthographic) return std::nullopt;
    return Vector2{p.x, p.y};
}

bool TouchGesture::HitTest(Vector2 screen) const {
    if (!isActiveAndEnabled()) return false;
    if (auto* rect = GetComponent<RectTransform>()) return rect->ScreenRect().Contains(screen);
    if (const Collider* collider = TouchCollider(*this)) {
        Camera* cam = Camera::main();
        return cam && collider->Intersect(cam->ScreenPointToRay({screen.x, screen.y, 0.0f})).has_value();
    }
    auto p = ScreenPoint();
    return p && Vector2::Distance(*p, screen) <= touchRadius;
}

TouchGesture* TouchGesture::FindAt(Vector2 screen) {
    TouchGesture* best = nullptr;
    float bestDepth = 0;
    Camera* cam = Camera::main();
    // A collider nearer than a touched one covers it.
    const std::optional<RaycastHit> hit =
        cam ? Physics::Raycast(cam->ScreenPointToRay({screen.x, screen.y, 0.0f})) : std::nullopt;
    for (TouchGesture* g : FindObjectsOfType<TouchGesture>()) {
        if (!g->HitTest(screen)) continue;
        // Rectangles count as depth 0, so they win over objects in front of the camera.
        float depth = cam && !g->GetComponent<RectTransform>() ? cam->WorldToScreenPoint(g->transform().position()).z
                                                                : 0.0f;
        if (const Collider* collider = TouchCollider(*g)) {
            // An object with a collider drops out unless its collider is the first one on the ray.
            if (!hit || hit->collider.get() != collider) continue;
            depth = hit->distance;
        }
        if (!best || depth < bestDepth) {
            best = g;
            bestDepth = depth;
        }
    }
    return best;
}

void TouchGesture::TouchDown(Vector2 screen) {
    touched_ = true;
    downAt_ = screen;
    downTime_ = Time::unscaledTime();
    onTouchDown.Invoke(screen);
}

void TouchGesture::TouchMove(Vector2 screen) {
    if (touched_) onTouchMove.Invoke(screen);
}

void TouchGesture::TouchUp(Vector2 screen) {
    if (!touched_) return;
    // Cleared before the handlers run, so they already see the object as released.
    touched_ = false;
    // A handler may destroy this object; the reference then reads null and no member is used
    // afterwards.
    Ref<TouchGesture> self = this;
    onTouchUp.Invoke(screen);
    if (!self) return;
    const Vector2 moved = screen - downAt_;
    const float distance = moved.magnitude();
    // With the default limits, a move of (-60, 30) is about 67 pixels long and swipes Left, while
    // one of 30 pixels is neither swipe nor tap.
    if (distance >= swipeMinDistance) {
        SwipeDirection dir;
        if (std::fabs(moved.x) >= std::fabs(moved.y)) dir = moved.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
        else dir = moved.y < 0 ? SwipeDirection::Down : SwipeDirection::Up;
        onSwipe.Invoke(dir, moved);
    } else if (distance < tapMaxMove && Time::unscaledTime() - downTime_ <= tapMaxSeconds) {
        onTap.Invoke(screen);
    }
}

void TouchGesture::PointerDown(int id, Vector2 screen, TouchGesture* target) {
    if (!target) target = FindAt(screen);
    if (!target) return;
    Routes()[id] = target;
    target->TouchDown(screen);
}

void TouchGesture::PointerMove(int id, Vector2 screen) {
    auto it = Routes().find(id);
    if (it != Routes().end())
        if (TouchGesture* g = it->second.get()) g->TouchMove(screen);
}

void TouchGesture::PointerUp(int id, Vector2 screen) {
    auto it = Routes().find(id);
    if (it == Routes().end()) return;
    // The route is copied and erased before the handlers run, since a handler may route pointers
    // itself and change the table.
    Ref<TouchGesture> g = it->second;
    Routes().erase(it);
    if (g) g->TouchUp(screen);
}

} // namespace engine

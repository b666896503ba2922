#pragma once
// Routes touches to screen widgets. Each frame, after the input state is
// taken (Input.h), every pointer that went down finds the top-most widget
// under it (root canvases by sorting order, then creation; within a canvas
// the widget drawn last); the press, release, click and drag go to the
// nearest object up from there that handles them (when none does, to the
// touch gestures of the widget or above it). A click needs the release
// over the widget that took the press, without a drag to another handler.
//
// Widgets take no touches when their object is not active in the hierarchy,
// when a canvas group above them does not block raycasts (their touches fall
// through) or is not interactable (their touches stop there), and when their
// canvas is disabled. A selectable also needs to be interactable itself.
// A widget with a raycast filter (ICanvasRaycastFilter, on it or above it up
// to its canvas) takes only the points the filter accepts.
//
// A tap by name (Tap, the console's `tap NAME`) is a touch at the centre of
// the object's rectangle through the same raycast: it reaches the object
// only when nothing else is on top there. Widgets without a place of their
// own (RectTransform.h) have no known place relative to their siblings, so a
// touch aimed at one is not stopped by an unplaced widget outside it; what
// has a place (a stretched blind or blocking image, a positioned panel, a
// cover laid over its button) covers what lies under it in drawing order.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class GameObject;
class Canvas;

class EventSystem {
public:
    // Screen distance a press must move before it becomes a drag.
    static int pixelDragThreshold();
    static void SetPixelDragThreshold(int pixels);

    // Canvas groups above allow touches and interaction, the object is active
    // in the hierarchy and its canvas is enabled.
    static bool AcceptsInput(const GameObject& go);
    // Active in the hierarchy, its canvas enabled, and the canvas groups above
    // it leave some opacity.
    static bool IsVisible(const GameObject& go);
    // The product of the alphas of the canvas groups above (or on) the object.
    static float GroupAlpha(const GameObject& go);

    // Root canvases from the bottom (drawn first) to the top.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();
    // The top-most widget under a screen point that touches land on; null
    // when none. With `aim`, a touch aimed at that object: unplaced widgets
    // outside the aimed one are passed over (see above).
    static GameObject* Raycast(Vector2 screenPoint, const GameObject* aim = nullptr);

    // What a tap by name came to.
    struct TapResult {
        enum class Kind {
            Tapped,
            NoTap,   // nothing on or above the object handles a click
            NotNow,  // it takes no input now (inactive, a group, not interactable)
            Covered, // the touch at its centre lands on something else
        };
        Kind kind = Kind::NoTap;
        // Covered: what the touch landed on (the open screen above the
        // object's, else the widget on top) for the refusal's line.
        std::string coveredBy;
        explicit operator bool() const { return kind == Kind::Tapped; }
    };
    // A press and release at the centre of the object, through the raycast
    // a real touch takes: pointer down, up and click go to the handlers from
    // the widget the touch lands on up, when that is the object (or inside
    // it, under the same click handler). Otherwise nothing happens.
    static TapResult TryTap(GameObject& go);
    static bool Tap(GameObject& go) { return static_cast<bool>(TryTap(go)); }

    // The handler of kind I from the object up to the root (null when none);
    // handlers on objects that take no input are skipped.
    template <class I>
    static I* FindHandler(GameObject* go);

    // Frame work: pointers of this frame's input state (touches, mouse button 0).
    static void ProcessPointers();
    static void Reset();
};

} // namespace engine

#include "engine/GameObject.h"

template <class I>
I* engine::EventSystem::FindHandler(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
        GameObject& o = t->gameObject();
        if (!AcceptsInput(o)) return nullptr;
        for (Component* c : o.GetComponents<Component>())
            if (c->enabled())
                if (I* handler = dynamic_cast<I*>(c)) return handler;
    }
    return nullptr;
}

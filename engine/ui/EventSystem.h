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
    // The top-most widget under a screen point that touches land on; null when none.
    static GameObject* Raycast(Vector2 screenPoint);

    // A press and release on the object itself, as a tap at its centre would
    // give: pointer down, up and click go to the handlers from the object up.
    // False (and nothing happens) when the object takes no input or nothing
    // handles the click.
    static bool Tap(GameObject& go);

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

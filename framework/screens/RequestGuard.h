#pragma once
// Holds the widgets that sent a request until that request's own answer.
//
// The loading indicator stops the touches while any call is out; a hold is
// the finer lock beside it: it belongs to one request, so another call's
// answer never lifts it, and it lies on the widget itself, so it also keeps
// a system popup's button (drawn above the indicator) or a button whose
// request shows no indicator from sending twice. A held widget reads as not
// interactable (a canvas group of the hold's own, which leaves the button's
// own switch to its screen), and the console front lists it as disabled.
//
// Hold the buttons themselves, not a view's root: a view owns the canvas
// group of its root (its fades).
//
// A hold is a shared token: the widget is free again when the last copy of
// the last hold on it is dropped. A server call keeps a hold given to its
// handle until it ends (`Rivercast::HoldUntilAnswered(handle,
// RequestGuard::Take(button))`, protocol/HoldUntilAnswered.h), whatever
// became of the screen meanwhile; a
// pooled cell or popup that comes back is therefore held only while a
// request it sent is still out, and starts clean otherwise.
#include <initializer_list>
#include <memory>

#include "engine/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
class Component;
class GameObject;
} // namespace engine

namespace Skerry {

class RequestGuard {
public:
    using Hold = std::shared_ptr<void>;

    // Holds the widget (its object and everything under it) until the hold
    // is dropped. A null widget gives a hold that holds nothing.
    static Hold Take(engine::GameObject* widget);
    static Hold Take(engine::Component* widget);
    // One hold over several widgets (nulls skipped).
    static Hold Take(std::initializer_list<engine::Component*> widgets);

    // The widget is held by at least one request.
    static bool IsHeld(const engine::GameObject& widget);
    static bool IsHeld(const engine::Component* widget);
};

// The canvas group a hold puts on its widget; not interactable while it
// counts holds.
class RequestHoldGroup : public engine::CanvasGroup {
public:
    int holds = 0;
};

} // namespace Skerry

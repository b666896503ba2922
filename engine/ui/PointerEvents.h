#pragma once
// Touches and clicks on screen widgets. The event system finds the widget
// under a pointer and calls these handlers on it or, when it has none of that
// kind, on the nearest parent that has one.
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;      // screen pixels
    Vector2 pressPosition; // where the press began
    Vector2 delta;         // movement since the last event
    Ref<GameObject> pointerPress; // the object the press went to
    bool dragging = false;
    int clickCount = 1;
};

class Camera;

// A component on a widget (or above it, up to its canvas) that narrows where
// touches land on the widget.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPosition, Camera* eventCamera) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

} // namespace engine

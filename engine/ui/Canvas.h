#pragma once
// A canvas: the root of a tree of screen widgets. Root canvases are drawn in
// the order of their sorting order, then of creation; a nested canvas is part
// of its root's drawing unless it overrides the sorting.
//
// A root canvas in ScreenSpaceCamera mode with a `worldCamera` is seen
// through that camera: a world point of the camera's space lands on the
// screen where the camera projects it (RectTransform::SetWorldPosition).
// Otherwise (an overlay, or no camera) world x and y are screen pixels.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    // The camera a ScreenSpaceCamera canvas is seen through; empty for none.
    Ref<Camera> worldCamera;

    bool isRootCanvas() const;
    // The outermost canvas above (or at) this one.
    Canvas* rootCanvas();
    // Screen pixels per canvas unit: the canvas scaler's factor, else 1.
    float scaleFactor() const;
    // The canvas size in canvas units (the screen size divided by the scale).
    float width() const;
    float height() const;

    // The screen pixel where a world point shows on this canvas's root (see
    // above).
    Vector2 WorldToScreenPoint(Vector3 world);
};

} // namespace engine

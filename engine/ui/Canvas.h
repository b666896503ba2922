#pragma once
// A canvas: the root of a tree of screen widgets. Root canvases are drawn in
// the order of their sorting order, then of creation; a nested canvas is part
// of its root's drawing unless it overrides the sorting.
#include "engine/Component.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;

    bool isRootCanvas() const;
    // The outermost canvas above (or at) this one.
    Canvas* rootCanvas();
    // Screen pixels per canvas unit: the canvas scaler's factor, else 1.
    float scaleFactor() const;
    // The canvas size in canvas units (the screen size divided by the scale).
    float width() const;
    float height() const;
};

} // namespace engine

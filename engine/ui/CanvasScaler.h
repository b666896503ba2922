#pragma once
// Scales a root canvas to the screen from a reference resolution.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f; // 0 width, 1 height
    float scaleFactor = 1.0f;         // ConstantPixelSize

    // Screen pixels per canvas unit for the given screen size.
    float ScaleFor(float screenWidth, float screenHeight) const;
};

} // namespace engine

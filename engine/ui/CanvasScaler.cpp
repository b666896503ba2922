/*
 * Computes the canvas scale, either the fixed factor or one fitted from the width and height
 * ratios.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const {
    if (uiScaleMode != ScaleMode::ScaleWithScreenSize) return scaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0)
        return 1.0f;
    const float w = screenWidth / referenceResolution.x;
    const float h = screenHeight / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(w, h);
    case ScreenMatchMode::Shrink: return std::max(w, h);
    case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blends in log space so that opposite ratios cancel: w = 2, h = 0.5 and m = 0.5 give 2^0 = 1,
    // where a plain average gives 1.25.
    return std::pow(2.0f, std::log2(w) + (std::log2(h) - std::log2(w)) * m);
}

} // namespace engine

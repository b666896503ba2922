#pragma once
// A capture of the screen as it is shown: the screen's size in pixels
// (Device::screenWidth x screenHeight). Headless, nothing is drawn, so every
// pixel is the colour the screen is cleared to: the main camera's background
// colour, or opaque black without a main camera. Pixels are RGBA with alpha
// 255 (a screen has no transparency).
#include "engine/Math.h"
#include "engine/Texture2D.h"

namespace engine {

class ScreenCapture {
public:
    static Texture2D CaptureScreenshotAsTexture();
    static Color ClearColor();
};

} // namespace engine

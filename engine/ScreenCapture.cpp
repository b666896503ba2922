/*
 * Fills an image of the screen's size with one opaque colour, taken from the main camera or black
 * without one.
 */
#include "engine/ScreenCapture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Device.h"
#include "engine/motion/Camera.h"

namespace engine {

namespace {

// Clamping comes first so the result fits a byte; 0.5 becomes 127.5 and rounds to 128.
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

} // namespace

Color ScreenCapture::ClearColor() {
    const Camera* camera = Camera::main();
    return camera ? camera->backgroundColor : Color::black();
}

Texture2D ScreenCapture::CaptureScreenshotAsTexture() {
    Texture2D shot;
    shot.name = "Screenshot";
    // A negative size becomes 0 and yields an empty image; cast to size_t below, it would turn
    // into a huge count.
    shot.width = std::max(Device::screenWidth(), 0);
    shot.height = std::max(Device::screenHeight(), 0);
    const Color clear = ClearColor();
    const std::uint8_t pixel[4] = {Byte(clear.r), Byte(clear.g), Byte(clear.b), 255};
    const std::size_t count = static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height);
    shot.rgba.resize(count * 4);
    for (std::size_t i = 0; i < count; ++i) std::copy(pixel, pixel + 4, shot.rgba.begin() + static_cast<std::ptrdiff_t>(i * 4));
    return shot;
}

} // namespace engine

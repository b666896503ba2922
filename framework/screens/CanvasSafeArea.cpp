/*
 * Converts an area in screen pixels into the panel's anchors, which are fractions of the screen
 * size. With no panel or a zero screen size the anchors stay unchanged.
 */
#include "framework/screens/CanvasSafeArea.h"

#include "engine/Device.h"
#include "engine/GameObject.h"

namespace Skerry {

namespace {
float Width() { return static_cast<float>(engine::Device::screenWidth()); }
float Height() { return static_cast<float>(engine::Device::screenHeight()); }
} // namespace

void SafeAreaPanel::TrySafeArea() { ApplySafeArea({0, 0, Width(), Height()}); }

void SafeAreaPanel::TryiPhoneXSafeArea() { ApplySafeArea({0, 102, Width(), 2202}); }

void SafeAreaPanel::ApplySafeArea(engine::Rect area) {
    engine::RectTransform* panel = _panel.get();
    if (!panel || Width() <= 0 || Height() <= 0) return;
    // On a screen 2400 pixels high the notched area gives the y anchors 102 / 2400 = 0.0425 and
    // 2304 / 2400 = 0.96.
    panel->anchorMin = {area.x / Width(), area.y / Height()};
    panel->anchorMax = {(area.x + area.width) / Width(), (area.y + area.height) / Height()};
}

void SafeAreaPanel::Reset() {
    _panel = GetComponent<engine::RectTransform>();
    TrySafeArea();
}

} // namespace Skerry

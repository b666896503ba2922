/*
 * Sets the drag threshold from the screen density at creation: 160 dpi gives 31.5, cut to 31
 * pixels.
 */
#include "framework/screens/DragSensitivity.h"

#include "engine/Device.h"
#include "engine/ui/EventSystem.h"

namespace Skerry {

void DragSensitivity::Awake() {
    const float dpi = engine::Device::dpi();
    engine::EventSystem::SetPixelDragThreshold(dpi > 0 ? static_cast<int>(dpi * 0.5f / 2.54f) : 0);
}

} // namespace Skerry

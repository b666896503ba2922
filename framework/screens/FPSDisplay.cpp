/*
 * Smooths the frame time on each update and formats it with its rate as a label on request.
 */
#include "framework/screens/FPSDisplay.h"

#include "engine/Device.h"
#include "engine/Time.h"
#include "framework/NetFormat.h"

// Each frame closes a tenth of the gap: from 0, a 0.02 s frame gives 0.002 and the next one
// 0.0038.
void FPSDisplay::Update() { deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

DebugLabel FPSDisplay::OnGUI() const {
    const int w = engine::Device::screenWidth();
    const int h = engine::Device::screenHeight();
    DebugLabel label;
    label.rect = {0, 0, static_cast<float>(w), static_cast<float>(h * 2 / 100)};
    label.fontSize = h * 5 / 100;
    label.color = {0.0f, 0.0f, 0.5f, 1.0f};
    const double msec = deltaTime * 1000.0;
    const double fps = deltaTime > 0 ? 1.0 / deltaTime : 0.0;
    label.text = sys::Format("{0:0.0} ms ({1:0.} fps)", msec, fps);
    return label;
}

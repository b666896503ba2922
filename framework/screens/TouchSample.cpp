/*
 * Polls the input front each frame and keeps no state between frames.
 */
#include "framework/screens/TouchSample.h"

#include <string>

#include "engine/Input.h"
#include "engine/Log.h"
#include "framework/NetFormat.h"
#include "framework/QX_Input.h"

namespace Skerry {

void TouchSample::Update() {
    QX_Input& input = *QX_Input::Instance();
    if (engine::Input::GetKeyUp(engine::KeyCode::H))
        engine::Log::Info(std::string("JoyStick Check : ") + (input.isJoyStick() ? "True" : "False"));
    // The array order is the priority: with up and right both moved, only "Up : " is logged,
    // because the loop stops at the first value that is not 0.
    const std::pair<const char*, float> axes[] = {
        {"Up : ", input.GetAxisUp()}, {"Down : ", input.GetAxisDown()},
        {"Right : ", input.GetAxisRight()}, {"Left : ", input.GetAxisLeft()}};
    for (const auto& [label, value] : axes) {
        if (value == 0) continue;
        engine::Log::Info(label + sys::ToString(value));
        break;
    }
}

void TouchSample::FishObejct_Click() { engine::Log::Info("asdsad"); }

} // namespace Skerry

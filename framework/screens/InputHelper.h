#pragma once
// The first touch of this frame's input (no mouse), for scene objects that
// read touches themselves (the fish tank's watch mode).
#include "engine/Math.h"

namespace Skerry {

class InputHelper {
public:
    // There is a touch and the first one began this frame.
    static bool GetDown();
    // There is a touch and the first one ended this frame.
    static bool GetUp();
    // At least one touch is on the screen.
    static bool GetPress();
    // The first touch's screen position; zero without a touch.
    static engine::Vector2 GetPosition();
    // The first touch's movement since the last frame times 0.01; zero without a touch.
    static engine::Vector2 GetAxis();
};

} // namespace Skerry

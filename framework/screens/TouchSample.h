#pragma once
// A developer's check of the input front: the key H writes whether an
// on-screen joystick is there, and each frame the first moved axis (up,
// down, right, left) is written to the engine log.
#include "engine/Component.h"

namespace Skerry {

class TouchSample : public engine::Component {
public:
    void Update() override;
    void FishObejct_Click();
};

} // namespace Skerry

#pragma once
// A developer panel for trying the fight camera: a shake, a smooth switch to
// a motor and a blur button that does nothing. No screen of the game uses it.
#include "engine/Component.h"

namespace Skerry {

class Camera_Sample : public engine::Component {
public:
    void ButtonCameraShake();
    void ButtonCameraIndex(int index);
    void ButtonCameraBlur() {}
};

} // namespace Skerry

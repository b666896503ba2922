#pragma once
// Scales a unit quad so that it fills the target camera's view at its
// distance from the camera, at creation and each frame.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/motion/Camera.h"

namespace Skerry {

class AutoFitCameraSize : public engine::Component {
public:
    engine::Ref<engine::Camera> _target;

    void Awake() override { Resize(); }
    void Update() override { Resize(); }
    void Resize();
};

} // namespace Skerry

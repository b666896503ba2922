/*
 * Derives the object's scale from the camera's field of view and aspect; without a target the
 * scale stays as it is.
 */
#include "framework/screens/AutoFitCameraSize.h"

#include <cmath>

#include "engine/GameObject.h"

namespace Skerry {

void AutoFitCameraSize::Resize() {
    const engine::Camera* camera = _target.get();
    if (!camera) return;
    const float d = engine::Vector3::Distance(camera->transform().position(), transform().position());
    // The view's height at distance d, with the angle turned into radians: 90 degrees at distance
    // 5 gives 10.
    const float h = 2.0f * d * std::tan(camera->fieldOfView * 0.5f * 0.017453292f);
    transform().SetLocalScale({h * camera->aspect(), h, 1.0f});
}

} // namespace Skerry

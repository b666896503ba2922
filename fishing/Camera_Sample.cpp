/*
 * Passes the panel's button presses to the fight camera; while no camera instance exists, a press
 * does nothing.
 */
#include "fishing/Camera_Sample.h"

#include "fishing/QX_Camera.h"

namespace Skerry {

void Camera_Sample::ButtonCameraShake() {
    if (auto* camera = QX_Camera::Instance()) camera->CameraControllerShake(0.1f, 1.0f, 0.5f, 2.0f);
}

void Camera_Sample::ButtonCameraIndex(int index) {
    if (auto* camera = QX_Camera::Instance()) camera->CameraControllerMotos(index, true, 1.5f);
}

} // namespace Skerry

/*
 * Finds the outermost canvas by walking the transform parents and takes scale, render mode and
 * camera from there, so those settings on a nested canvas have no effect here.
 */
#include "engine/ui/Canvas.h"

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/motion/Camera.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* found = this;
    // No early exit: each canvas met higher up replaces the last, so the topmost one wins.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

float Canvas::scaleFactor() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    if (auto* scaler = root->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->ScaleFor(static_cast<float>(Device::screenWidth()), static_cast<float>(Device::screenHeight()));
    return 1.0f;
}

float Canvas::width() const {
    const float s = scaleFactor();
    // With a 1920 pixel wide screen and a scale of 1.5 the width is 1280 units; a scale of zero or
    // less gives 0 instead of a division by zero.
    return s > 0 ? static_cast<float>(Device::screenWidth()) / s : 0.0f;
}

float Canvas::height() const {
    const float s = scaleFactor();
    return s > 0 ? static_cast<float>(Device::screenHeight()) / s : 0.0f;
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) {
    Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceCamera)
        if (Camera* camera = root->worldCamera.get()) {
            const Vector3 screen = camera->WorldToScreenPoint(world);
            return {screen.x, screen.y};
        }
    return {world.x, world.y};
}

} // namespace engine

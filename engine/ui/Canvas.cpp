#include "engine/ui/Canvas.h"

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* found = this;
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
    return s > 0 ? static_cast<float>(Device::screenWidth()) / s : 0.0f;
}

float Canvas::height() const {
    const float s = scaleFactor();
    return s > 0 ? static_cast<float>(Device::screenHeight()) / s : 0.0f;
}

} // namespace engine

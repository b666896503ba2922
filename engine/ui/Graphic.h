#pragma once
// The base of drawn widgets: a colour and whether touches can land on it.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    // The colour a state transition cross-fades to (the selectable tint);
    // white until a transition sets it.
    Color crossFadeColor = Color::white();
    void CrossFadeColor(Color target, float /*duration*/, bool /*ignoreTimeScale*/, bool useAlpha) {
        crossFadeColor = useAlpha ? target : Color(target.r, target.g, target.b, crossFadeColor.a);
    }
    // The graphic's own alpha times the alphas of the canvas groups above it.
    float EffectiveAlpha() const;
};

} // namespace engine

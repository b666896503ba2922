#pragma once
// An image widget: a sprite by name, tinted by its colour; filled images show
// the fraction `fillAmount` of the sprite.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    std::string sprite; // the sprite's name; empty for none
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = v < 0 ? 0 : (v > 1 ? 1 : v); }

private:
    float fillAmount_ = 1.0f;
};

} // namespace engine

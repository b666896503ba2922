#pragma once
// Easing curves of the tweens. Each maps the linear progress of a tween
// (0 at its start, 1 at its end) to the eased progress. Every curve gives 0 at
// 0 and 1 at 1; elastic, back and bounce curves leave [0, 1] in between.
#include <functional>
#include <string_view>

#include "engine/EnumText.h"

namespace engine {

enum class Ease {
    Unset = 0, // takes the default ease (OutQuad)
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// A custom curve (an animation curve of a layout, for example).
using EaseFunction = std::function<float(float)>;

namespace ease {

inline constexpr Ease kDefault = Ease::OutQuad;
// Overshoot of the back curves and amplitude of the elastic ones (1.70158 is
// the customary value that overshoots by about 10 %).
inline constexpr float kDefaultOvershoot = 1.70158f;
// Period of the elastic curves, as a fraction of the tween's duration; 0 picks
// the customary 0.3 (0.45 for InOutElastic).
inline constexpr float kDefaultPeriod = 0.0f;

// Eased progress at linear progress t (t is clamped to [0, 1]).
float Evaluate(Ease kind, float t, float overshootOrAmplitude = kDefaultOvershoot,
               float period = kDefaultPeriod);

} // namespace ease
} // namespace engine

RC_ENUM_TEXT(engine::Ease,
    {engine::Ease::Unset, "Unset"}, {engine::Ease::Linear, "Linear"},
    {engine::Ease::InSine, "InSine"}, {engine::Ease::OutSine, "OutSine"}, {engine::Ease::InOutSine, "InOutSine"},
    {engine::Ease::InQuad, "InQuad"}, {engine::Ease::OutQuad, "OutQuad"}, {engine::Ease::InOutQuad, "InOutQuad"},
    {engine::Ease::InCubic, "InCubic"}, {engine::Ease::OutCubic, "OutCubic"}, {engine::Ease::InOutCubic, "InOutCubic"},
    {engine::Ease::InQuart, "InQuart"}, {engine::Ease::OutQuart, "OutQuart"}, {engine::Ease::InOutQuart, "InOutQuart"},
    {engine::Ease::InQuint, "InQuint"}, {engine::Ease::OutQuint, "OutQuint"}, {engine::Ease::InOutQuint, "InOutQuint"},
    {engine::Ease::InExpo, "InExpo"}, {engine::Ease::OutExpo, "OutExpo"}, {engine::Ease::InOutExpo, "InOutExpo"},
    {engine::Ease::InCirc, "InCirc"}, {engine::Ease::OutCirc, "OutCirc"}, {engine::Ease::InOutCirc, "InOutCirc"},
    {engine::Ease::InElastic, "InElastic"}, {engine::Ease::OutElastic, "OutElastic"}, {engine::Ease::InOutElastic, "InOutElastic"},
    {engine::Ease::InBack, "InBack"}, {engine::Ease::OutBack, "OutBack"}, {engine::Ease::InOutBack, "InOutBack"},
    {engine::Ease::InBounce, "InBounce"}, {engine::Ease::OutBounce, "OutBounce"}, {engine::Ease::InOutBounce, "InOutBounce"});

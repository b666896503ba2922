#pragma once
// The touch effect of a final-pin hit on the tension gauge.
#include "engine/Component.h"
#include "engine/EnumText.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
}

namespace Rivercast {

class RC_InGameTension;

class InGame_Tension_EffectFinalPin : public engine::Component {
public:
    enum class eEffectFinalPin { fx_pin_touch = 0, fx_pin_appear = 1 };

    engine::Ref<RC_InGameTension> tension;
    engine::Ref<engine::Animator> effectFinalPinTouch;
    engine::Ref<engine::Animator> effectFinalPinAppear;

    void Awake() override;
    // Both effects hidden (whenever the gauge is shown or hidden).
    void Init();
    // Shows the touch effect and hides it again 0.4 s later.
    void PlayTouchEffect();
    void SetActiveOffTouchEffect();
};

} // namespace Rivercast

RC_ENUM_TEXT(Rivercast::InGame_Tension_EffectFinalPin::eEffectFinalPin,
    {Rivercast::InGame_Tension_EffectFinalPin::eEffectFinalPin::fx_pin_touch, "fx_pin_touch"},
    {Rivercast::InGame_Tension_EffectFinalPin::eEffectFinalPin::fx_pin_appear, "fx_pin_appear"});

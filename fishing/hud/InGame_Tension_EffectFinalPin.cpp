/*
 * Shows and hides the two final pin animators; the touch effect is started by PlayTouchEffect and
 * hidden by a delayed call that finds its method by name.
 */
#include "fishing/hud/InGame_Tension_EffectFinalPin.h"

#include "engine/GameObject.h"
#include "engine/motion/Animator.h"
#include "framework/screens/Shown.h"

namespace Rivercast {

using Skerry::SetShown;

namespace {
} // namespace

void InGame_Tension_EffectFinalPin::Awake() {
    // The registered string must match the one passed to Invoke in PlayTouchEffect, or the touch
    // effect would not be hidden.
    RegisterMethod("SetActiveOffTouchEffect", &InGame_Tension_EffectFinalPin::SetActiveOffTouchEffect);
}

void InGame_Tension_EffectFinalPin::Init() {
    SetShown(effectFinalPinTouch, false);
    SetShown(effectFinalPinAppear, false);
}

void InGame_Tension_EffectFinalPin::PlayTouchEffect() {
    SetShown(effectFinalPinTouch, true);
    if (effectFinalPinTouch) effectFinalPinTouch->Play(engine::EnumName(eEffectFinalPin::fx_pin_touch));
    Invoke("SetActiveOffTouchEffect", 0.4f);
}

void InGame_Tension_EffectFinalPin::SetActiveOffTouchEffect() { SetShown(effectFinalPinTouch, false); }

} // namespace Rivercast

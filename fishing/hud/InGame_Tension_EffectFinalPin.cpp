#include "fishing/hud/InGame_Tension_EffectFinalPin.h"

#include "engine/GameObject.h"
#include "engine/motion/Animator.h"

namespace Rivercast {

namespace {
void Show(const engine::Ref<engine::Animator>& effect, bool active) {
    if (effect) effect->gameObject().SetActive(active);
}
} // namespace

void InGame_Tension_EffectFinalPin::Awake() {
    RegisterMethod("SetActiveOffTouchEffect", &InGame_Tension_EffectFinalPin::SetActiveOffTouchEffect);
}

void InGame_Tension_EffectFinalPin::Init() {
    Show(effectFinalPinTouch, false);
    Show(effectFinalPinAppear, false);
}

void InGame_Tension_EffectFinalPin::PlayTouchEffect() {
    Show(effectFinalPinTouch, true);
    if (effectFinalPinTouch) effectFinalPinTouch->Play(engine::EnumName(eEffectFinalPin::fx_pin_touch));
    Invoke("SetActiveOffTouchEffect", 0.4f);
}

void InGame_Tension_EffectFinalPin::SetActiveOffTouchEffect() { Show(effectFinalPinTouch, false); }

} // namespace Rivercast

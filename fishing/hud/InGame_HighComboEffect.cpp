/*
 * Shows and hides the combo counter through the canvas group's alpha, leaving the object itself
 * active. SetActive judges visibility by the last stored count; SetCombo stores each new count,
 * reveals the counter at the first threshold and picks the tier label.
 */
#include "fishing/hud/InGame_HighComboEffect.h"

#include "engine/motion/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/screens/QX_Sound.h"

namespace Rivercast {

void InGame_HighComboEffect::SetActive(bool isActive, bool isReset) {
    if (isReset) {
        comboCount = 0;
        beforeArrIndex = 0;
    }
    // Without thresholds the counter never shows.
    const bool reached = !arrComboCount.empty() && comboCount >= FirstThreshold();
    if (canvasGroup) canvasGroup->alpha = isActive && reached ? 1.0f : 0.0f;
}

void InGame_HighComboEffect::SetCombo(int count) {
    comboCount = count;
    if (arrComboCount.empty()) return;
    if (count == FirstThreshold()) {
        if (canvasGroup) canvasGroup->alpha = 1.0f;
        if (ani) ani->Play("fivecombo");
        Skerry::QX_Sound::Instance().PlayEffect(Skerry::QX_Enum::eSound::FX_UI_Pop_Open);
    }
    if (count < FirstThreshold()) return;
    if (textComboCount) textComboCount->text = std::to_string(count);
    if (comboCountAni) comboCountAni->Play("text_combo");
    arrIndex = 0;
    for (std::size_t i = 1; i < arrComboCount.size(); ++i)
        if (count < arrComboCount[i]) {
            arrIndex = static_cast<int>(i);
            break;
        }
    if (arrIndex != beforeArrIndex && comboValueAni) comboValueAni->Play("combo_value");
    beforeArrIndex = arrIndex;
    if (textComboValue && !arrComboValue.empty()) {
        // arrIndex is the first threshold above the count, or 0 once all are passed, so 0 means
        // the last label and i means label i - 1. With thresholds 5, 10, 20 and three labels,
        // count 12 gives arrIndex 2 and label 1, count 25 gives 0 and label 2. An index past the
        // labels falls back to the last one.
        const std::size_t label = arrIndex == 0 ? arrComboValue.size() - 1 : static_cast<std::size_t>(arrIndex - 1);
        textComboValue->text = arrComboValue[label < arrComboValue.size() ? label : arrComboValue.size() - 1];
    }
}

} // namespace Rivercast

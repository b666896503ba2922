#pragma once
// The combo counter beside the tension gauge: hidden until the displayed
// combo reaches the first threshold, then the count and a tier label (the
// first threshold the count is still below names it).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class CanvasGroup;
class Text;
} // namespace engine

namespace Rivercast {

class InGame_HighComboEffect : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Animator> ani;
    engine::Ref<engine::Animator> comboCountAni;
    engine::Ref<engine::Animator> comboValueAni;
    engine::Ref<engine::Text> textComboCount;
    engine::Ref<engine::Text> textComboValue;
    std::vector<int> arrComboCount;         // ascending thresholds
    std::vector<std::string> arrComboValue; // tier labels
    int comboCount = 0;
    int arrIndex = 0;
    int beforeArrIndex = 0;

    void SetActive(bool isActive, bool isReset);
    void SetCombo(int count);

private:
    int FirstThreshold() const { return arrComboCount.empty() ? 0 : arrComboCount.front(); }
};

} // namespace Rivercast

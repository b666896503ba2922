#pragma once
// The fishing page's tutorial panel: shown while a counted tutorial step
// (damage lines crossed, tension combos) runs, with the count so far.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"

namespace Rivercast {

class RC_InGame_TutorialInfo : public engine::Component {
public:
    engine::Ref<engine::Text> textCount;

    RC_InGame_TutorialInfo() = default;
    RC_InGame_TutorialInfo(const RC_InGame_TutorialInfo& other) : engine::Component(other) {}

    void Awake() override {
        if (!textCount) textCount = engine::FindWidget<engine::Text>(gameObject(), "textCount");
    }
    void SetActive(bool on) { gameObject().SetActive(on); }
    void SetTutorialConditionCount(int count) {
        if (auto* text = textCount.get()) text->text = std::to_string(count);
    }
};

} // namespace Rivercast

/*
 * Lists the rewards of one tutorial chapter under a text from the caller. RegisterTemplate
 * describes the popup's node tree, Awake finds the widgets in it by name, Open fills them from the
 * reward table, and OnBtnClose pops the popup and then runs the caller's action. Open writes
 * through the references Awake sets; a text whose reference is still empty is skipped.
 */
#include "missions/Popup_TutorialReward.h"

#include <string>

#include "data/TableData.h"
#include "data/TableExtension.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/ScreenTemplates.h"

void Popup_TutorialReward::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_TutorialReward",
                                        [](engine::GameObject& root) {
                                            // The child names must match the ones Awake looks up,
                                            // or that widget's reference stays empty.
                                            engine::ViewNode("Popup_TutorialReward")
                                                .Stretch()
                                                .Group()
                                                .Add<Popup_TutorialReward>()
                                                .Children({
                                                    engine::TextNode("_infoText"),
                                                    engine::TextNode("_rewardText"),
                                                    engine::ButtonNode("_closeButton", "Close"),
                                                })
                                                .BuildRoot(root);
                                        });
}

void Popup_TutorialReward::Awake() {
    PopupViewController::Awake();
    // A repeated Awake must not add a second click listener.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    if (!_infoText) _infoText = engine::FindWidget<engine::Text>(go, "_infoText");
    if (!_rewardText) _rewardText = engine::FindWidget<engine::Text>(go, "_rewardText");
    if (!_closeButton) _closeButton = engine::FindWidget<engine::Button>(go, "_closeButton");
    const engine::Ref<Popup_TutorialReward> self(this);
    if (_closeButton) _closeButton->onClick.AddListener([self] {
        if (self) self->OnBtnClose();
    });
}

void Popup_TutorialReward::Open(int chapter, const std::string& text, std::function<void()> callback) {
    chapterIndex = chapter;
    m_didOk = std::move(callback);
    if (_infoText) _infoText->text = text;
    std::string lines;
    for (const auto& row : TableData::Instance().GetTutorialRewardRaw()) {
        if (!row || row->TutorialIndex != chapter) continue;
        const auto& types = row->RewardType;
        const auto& indexes = row->RewardIndex;
        const auto& counts = row->RewardCount;
        // Stops at the shorter of the two lists: indexes {5, 7, 9} with counts {2, 0} give one
        // line ending in "x2", as 7 has amount 0 and 9 has no amount.
        for (std::size_t i = 0; i < indexes.size() && i < counts.size(); ++i) {
            if (counts[i] <= 0) continue;
            // A missing type counts as 0. Type 0 skips the item table, and it shares the name text
            // keyed by index with other types whose item is not found.
            const int type = i < types.size() ? types[i] : 0;
            const auto item = type == 0 ? nullptr : TableData::Instance().GetItem(indexes[i]);
            const std::string name = item ? TableExtension::GetName(*item)
                                          : TableExtension::Text("Common_ConsumeItemName_", indexes[i], "Common");
            lines += sys::Format("{0} x{1}\n", name, counts[i]);
        }
        break; // the chapter's first row
    }
    if (_rewardText) _rewardText->text = lines;
}

void Popup_TutorialReward::OnBtnClose() {
    // The action is taken out and the member cleared before the pop, so a second click runs
    // nothing and an action that opens this popup again can set a new one.
    auto action = std::move(m_didOk);
    m_didOk = nullptr;
    Rivercast::FlowNavigationHelper::Pop(this);
    if (action) action();
}

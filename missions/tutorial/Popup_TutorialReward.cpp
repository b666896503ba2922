/*
 * Shows a chapter's rewards in a fixed row of cells and runs a caller's action on OK. The template
 * creates the cells, Awake collects them in order, and Open fills them from the table row,
 * matching cell and reward by position. Awake has to run before Open, since with an empty
 * tutorialRewardList no reward could be shown. The callback given to Open is kept in m_didOk until
 * OnBtnOk takes it.
 */
#include "missions/tutorial/Popup_TutorialReward.h"

#include <string>

#include "data/ResourceHelper.h"
#include "data/TableData.h"
#include "data/TableExtension.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/ScreenTemplates.h"
#include "missions/tutorial/TutorialManager.h"

// The lookup goes by node name, so the spelling must match the names in the template below.
void TutorialRewardListUnit::Awake() {
    engine::GameObject& go = gameObject();
    if (!iconItem) iconItem = engine::FindWidget<engine::Image>(go, "iconItem");
    if (!textRewradInfo) textRewradInfo = engine::FindWidget<engine::Text>(go, "textRewradInfo");
}

void Popup_TutorialReward::RegisterTemplate() {
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_TutorialReward", [](engine::GameObject& root) {
            engine::ViewNode cells("tutorialRewardList");
            // The cells are named reward_0 to reward_3, the names Awake searches for, and stay
            // inactive until Open has a reward for them.
            for (int i = 0; i < kRewardCells; ++i)
                cells.Child(engine::ViewNode("reward_" + std::to_string(i))
                                .Inactive()
                                .Add<TutorialRewardListUnit>()
                                .Children({engine::ImageNode("iconItem"), engine::TextNode("textRewradInfo")}));
            engine::ViewNode("Popup_TutorialReward")
                .Stretch()
                .Group()
                .Add<Popup_TutorialReward>()
                .Children({engine::TextNode("textInfo"), std::move(cells), engine::ButtonNode("btnOk", "OK")})
                .BuildRoot(root);
        });
}

void Popup_TutorialReward::Awake() {
    PopupViewController::Awake();
    // Wiring twice would let one click run OnBtnOk twice, and so call Pop twice.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    if (!textInfo) textInfo = engine::FindWidget<engine::Text>(go, "textInfo");
    if (!btnOk) btnOk = engine::FindWidget<engine::Button>(go, "btnOk");
    // Each cell goes in at the position of its number, which Open relies on when it pairs cell i
    // with reward i.
    if (tutorialRewardList.empty())
        for (int i = 0; i < kRewardCells; ++i)
            tutorialRewardList.emplace_back(engine::FindWidget<TutorialRewardListUnit>(go, "reward_" + std::to_string(i)));
    const engine::Ref<Popup_TutorialReward> self(this);
    if (btnOk) btnOk->onClick.AddListener([self] {
        if (self) self->OnBtnOk();
    });
}

// The chapter number serves both as the number in the title and as the index of the reward row.
// The callback may be empty.
void Popup_TutorialReward::Open(int chapter, const std::string& text, std::function<void()> callback) {
    chapterIndex = chapter;
    m_didOk = std::move(callback);
    const std::string title = sys::Format(TableExtension::GetText("Tutorial_Chapter", "Tutorial"), chapter);
    if (auto* info = textInfo.get()) info->text = sys::Format("<color=#ffff00>{0}</color> {1}", title, text);
    Skerry::QX_App::AnalyseTracklet(sys::Format("tutorial_epi{0}_end", chapter));
    const auto row = tb_TutorialReward::Manager.GetItemByIndex(chapter);
    if (!row) engine::Log::Error("Tutorial: no TutorialReward row " + std::to_string(chapter) + "; no rewards shown");
    for (std::size_t i = 0; i < tutorialRewardList.size(); ++i) {
        auto* cell = tutorialRewardList[i].get();
        if (!cell) continue;
        // A missing row hides all cells. Counts of 5, 0 and 2 show cells 0 and 2 as "x 5" and "x
        // 2" and leave cells 1 and 3 hidden; the gap is not closed up. Setting every cell also
        // clears what an earlier Open showed.
        const bool shown = row && i < row->RewardCount.size() && row->RewardCount[i] >= 1;
        cell->gameObject().SetActive(shown);
        if (!shown) continue;
        // The two table lists may differ in length, so the item index is checked before it is
        // read, and the cell just switched on is hidden again.
        if (i >= row->RewardIndex.size()) {
            engine::Log::Error("Tutorial: TutorialReward row " + std::to_string(chapter) + " has a count without an item");
            cell->gameObject().SetActive(false);
            continue;
        }
        if (auto* icon = cell->iconItem.get()) icon->sprite = ResourceHelper::ItemSpriteName(row->RewardIndex[i]);
        if (auto* count = cell->textRewradInfo.get()) count->text = sys::Format("x {0}", row->RewardCount[i]);
    }
    if (row && row->RewardCount.size() > tutorialRewardList.size())
        engine::Log::Warning("Tutorial: TutorialReward row " + std::to_string(chapter) + " has more rewards than cells");
}

bool Popup_TutorialReward::IsCloseableAsBackKey() {
    // HasInstance is asked first, so Instance is called only when a manager exists.
    return !(TutorialManager::HasInstance() && TutorialManager::Instance()->isTutorial);
}

void Popup_TutorialReward::OnBtnOk() {
    // The action moves to a local first, so it runs once per Open, and an action that sets m_didOk
    // anew does not destroy the function being run. The explicit nullptr is needed because a
    // moved-from std::function has an unspecified state.
    auto action = std::move(m_didOk);
    m_didOk = nullptr;
    if (action) action();
    // Closing comes last, so the popup is still open while the action runs.
    Rivercast::FlowNavigationHelper::Pop(this);
}

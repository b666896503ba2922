/*
 * Shows what the all-complete daily mission would give, without claiming anything itself.
 * RegisterTemplate builds the layout under fixed names, Awake finds the widgets by those same
 * names and wires the button, and Open fills the units from the table row. OnBtnOk then runs the
 * action that Open kept and closes the popup. Awake has to run before Open, which can fill only
 * the units already found.
 */
#include "missions/screens/Popup_DailyCompleteReward.h"

#include <algorithm>
#include <string>

#include "data/AtlasImage.h"
#include "data/ResourceHelper.h"
#include "data/tables/tb_MissionDaily.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/ScreenTemplates.h"

void Popup_DailyCompleteReward::RegisterTemplate() {
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_DailyCompleteReward", [](engine::GameObject& root) {
            engine::ViewNode node("Popup_DailyCompleteReward");
            node.Stretch().Group().Add<Popup_DailyCompleteReward>();
            for (int i = 0; i < kUnitCount; ++i)
                node.Child(engine::ViewNode("reward_" + std::to_string(i)).Children({
                    engine::ViewNode("iconItem").Add<AtlasImage>(),
                    engine::TextNode("textRewradInfo"),
                }));
            node.Child(engine::ButtonNode("_okButton", "OK"));
            node
                .BuildRoot(root);
        });
}

void Popup_DailyCompleteReward::Awake() {
    PopupViewController::Awake();
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    // Units set beforehand are kept. Otherwise the search stops at the first missing one, so the
    // list has no gaps but may be shorter than kUnitCount.
    if (rewardList.empty())
        for (int i = 0; i < kUnitCount; ++i) {
            engine::GameObject* unit = engine::FindChild(go, "reward_" + std::to_string(i));
            if (!unit) break;
            rewardList.push_back({unit, engine::FindWidget<AtlasImage>(*unit, "iconItem"),
                                  engine::FindWidget<engine::Text>(*unit, "textRewradInfo")});
        }
    if (!_okButton) _okButton = engine::FindWidget<engine::Button>(go, "_okButton");
    // The listener holds a Ref and tests it, so a click that arrives after the popup is gone does
    // nothing.
    const engine::Ref<Popup_DailyCompleteReward> self(this);
    if (_okButton) _okButton->onClick.AddListener([self] {
        if (self) self->OnBtnOk();
    });
}

void Popup_DailyCompleteReward::Open(int missionIndex, std::function<void()> done) {
    m_didOk = std::move(done);
    // Hidden first because the loop below only ever shows units; one left over from an earlier
    // Open would otherwise stay visible.
    for (auto& unit : rewardList)
        if (unit.root) unit.root->SetActive(false);
    const auto row = tb_MissionDaily::Manager.GetItemByIndex(missionIndex);
    if (!row) {
        engine::Log::Warning("Missions: no MissionDaily row " + std::to_string(missionIndex) + " to preview");
        return;
    }
    const std::size_t positions = std::min(row->RewardCount.size(), rewardList.size());
    if (row->RewardCount.size() > rewardList.size())
        engine::Log::Warning("Missions: daily mission " + std::to_string(missionIndex) + " has more rewards than units");
    for (std::size_t i = 0; i < positions; ++i) {
        const int amount = row->RewardCount[i];
        // Positions are not closed up: amounts 5, 0, 2 show unit 0 as "x5" and unit 2 as "x2",
        // with unit 1 left hidden.
        if (amount <= 0) continue;
        auto& unit = rewardList[i];
        if (unit.root) unit.root->SetActive(true);
        if (auto* icon = unit.iconItem.get(); icon && i < row->RewardIndex.size())
            icon->SetSpriteName(ResourceHelper::ItemSpriteName(row->RewardIndex[i]));
        if (auto* text = unit.textRewradInfo.get()) text->text = sys::Format("x{0}", amount);
    }
}

void Popup_DailyCompleteReward::OnBtnOk() {
    // Taken out of the member before it runs, so it runs once and may itself set a new action. The
    // explicit null is needed because a moved-from std::function has no guaranteed state.
    if (auto done = std::move(m_didOk)) {
        m_didOk = nullptr;
        done();
    }
    Rivercast::FlowNavigationHelper::Pop(this);
}

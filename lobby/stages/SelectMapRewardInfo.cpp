/*
 * Shows a stage's star reward and handles its button. SetData loads the stage row and the star
 * count, then RefreshRewardStatus picks one of three looks: taken, claimable or not yet earned. A
 * tap claims the reward or opens its description according to that same state. After a successful
 * claim the player data is marked first and the look is then derived from it again.
 */
#include "lobby/stages/SelectMapRewardInfo.h"

#include <string>

#include "data/AtlasImage.h"
#include "data/ResourceHelper.h"
#include "data/TableData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "common/Popup_CommonItemInfo.h"
#include "player/PlayerData.h"
#include "common/Popup_MissionRewardReceiveNotify.h"
#include "protocol/services/Services.h"

void SelectMapRewardInfo::Awake() {
    engine::GameObject& root = gameObject();
    _icon = engine::FindWidget<AtlasImage>(root, "rewardIcon");
    _count = engine::FindWidget<engine::Text>(root, "rewardCount");
    _stars.clear();
    for (int i = 0; i < kFullStars; ++i) _stars.emplace_back(engine::FindChild(root, "rewardStar" + std::to_string(i)));
    _button = engine::FindWidget<engine::Button>(root, "btnReward");
    _glow = engine::FindChild(root, "glow");
    _received = engine::FindChild(root, "received");
    _blind = engine::FindChild(root, "blind");
    // The click handler tests this Ref before use, so a click arriving after the panel is gone
    // does nothing.
    const engine::Ref<SelectMapRewardInfo> self(this);
    if (auto* button = _button.get())
        button->onClick.AddListener([self] {
            if (self) self->OnBtnSelect();
        });
}

void SelectMapRewardInfo::SetData(int stage) {
    stageIndex = stage;
    const TableData& tables = TableData::Instance();
    tbStage = tables.GetStage(stage);
    // Without a row the widgets keep their previous contents, and the null tbStage makes
    // OnBtnSelect stop after its sound.
    if (!tbStage) {
        engine::Log::Warning(sys::Format("Stage {0} has no row in the Stage table", stage));
        return;
    }
    if (auto* icon = _icon.get()) {
        icon->SetAtlas(ResourceHelper::ItemSpriteAtlas(tbStage->RewardType));
        // The Item table is tried before the partner items, so an index present in both uses the
        // item sprite. Index 120 becomes "Item_120" or "Partner_Item_120"; one found in neither
        // table clears the sprite name.
        if (tables.GetItem(tbStage->RewardIndex))
            icon->SetSpriteName(sys::Format("Item_{0}", tbStage->RewardIndex));
        else if (tables.GetPartnerItem(tbStage->RewardIndex))
            icon->SetSpriteName(sys::Format("Partner_Item_{0}", tbStage->RewardIndex));
        else
            icon->SetSpriteName("");
    }
    if (auto* count = _count.get()) count->text = std::to_string(tbStage->RewardCount);
    const auto player = Skerry::QX_DataManager::Instance().playerData;
    achieveStarCount = player ? player->GetStageAchieveStartCount(stage) : 0;
    // Two stars earned show stars 0 and 1 and hide star 2.
    for (int i = 0; i < static_cast<int>(_stars.size()); ++i)
        if (auto* star = _stars[i].get()) star->SetActive(i < achieveStarCount);
    // Must follow the star count, which decides whether the glow is shown.
    RefreshRewardStatus();
}

// Reads the claimed state afresh from the player data, but uses the star count that SetData
// stored.
void SelectMapRewardInfo::RefreshRewardStatus() {
    const auto player = Skerry::QX_DataManager::Instance().playerData;
    isRewardComplete = player && player->IsStageRewardComplete(stageIndex);
    auto* button = _button.get();
    if (button) button->SetInteractable(true);
    // Everything is reset before one state is applied, so nothing carries over from the stage
    // shown before. With fewer than three stars all parts stay hidden and the button stays usable,
    // since it then opens the description.
    for (auto* part : {_glow.get(), _received.get(), _blind.get()})
        if (part) part->SetActive(false);
    if (isRewardComplete) {
        if (auto* received = _received.get()) received->SetActive(true);
        if (auto* blind = _blind.get()) blind->SetActive(true);
        if (button) button->SetInteractable(false);
    } else if (achieveStarCount == kFullStars) {
        if (auto* glow = _glow.get()) glow->SetActive(true);
    }
}

void SelectMapRewardInfo::OnBtnSelect() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    // The button is disabled once the reward is taken; this check also covers a direct call, and a
    // stage without a row.
    if (isRewardComplete || !tbStage) return;
    if (achieveStarCount == kFullStars) {
        RequestReward();
        return;
    }
    // Reached with 0 to 2 stars: only the reward's index and count are shown, and nothing is
    // requested.
    if (auto* popup = Rivercast::FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(Rivercast::ePopupUi::Popup_CommonItemInfo))
        popup->OpenGainItem(tbStage->RewardIndex, tbStage->RewardCount, Popup_CommonItemInfo::eButtonType::Normal, nullptr);
}

void SelectMapRewardInfo::RequestReward() {
    using Rivercast::Service::StageClearRewardService;
    auto service = StageClearRewardService::Spawn();
    service->Context->stage_idx = stageIndex;
    const engine::Ref<SelectMapRewardInfo> self(this);
    // Copied now because SetData may move the panel to another stage before the answer arrives;
    // the claim must be recorded for the stage it was made for.
    const int stage = stageIndex;
    service->Request(true)->OnSuccess([self, stage](const StageClearRewardService::ResponseContext& answer) {
        using Rivercast::Service::Param::SupplyBox;
        // The notice applies the claim before it lists it, also when it
        // cannot be made.
        Skerry::QX_PopupManager::PopupMissionRewardReceiveNotify(
            answer.player, answer.reward_currencies, answer.reward_items.value_or(decltype(answer.reward_items)::value_type{}),
            answer.reward_partner_invens.value_or(decltype(answer.reward_partner_invens)::value_type{}),
            answer.reward_gifts.value_or(decltype(answer.reward_gifts)::value_type{}), answer.reward_exp,
            std::vector<std::shared_ptr<SupplyBox>>{}, nullptr);
        // Recorded before the refresh, which reads this flag back. It does not depend on the
        // panel, so the claim is kept in the player data even if the panel is gone by now.
        if (const auto player = Skerry::QX_DataManager::Instance().playerData) player->SetStageRewardComplete(stage);
        // Refreshes whichever stage the panel shows now, which may differ from the claimed one.
        if (auto* panel = self.get()) panel->RefreshRewardStatus();
    });
}

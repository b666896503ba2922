// The fishing page's panels that lead out of the fight: the sliding
// equipment panel (eight slots, durability, reinforcement and set marks, a
// detail or inventory shortcut per slot, repair all), the stage mission
// button and the new marks of the in-game menu and the mission button.
#include <algorithm>
#include <cmath>
#include <string>

#include "data/ResourceHelper.h"
#include "data/TableData.h"
#include "data/TableExtension.h"
#include "data/tables/tb_Item.h"
#include "data/tables/tb_Stage.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishtank/FishTankViewModel.h"
#include "framework/NetFormat.h"
#include "framework/PlaykitExtension.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/Shown.h"
#include "items/InventoryViewModel.h"
#include "items/ItemData.h"
#include "common/Popup_CommonItemInfo.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "missions/MissionData.h"
#include "missions/screens/MissionStageStoryManager.h"
#include "partners/PartnerViewModel.h"

namespace Rivercast {

using Skerry::QX_Enum;

using Skerry::SetShown;

namespace {

// Item kinds run from 1 to 8, and this file uses that number both in the widget names, as in
// "Text_Durability_3", and, less one, as the index into _equipIcons.
constexpr int kEquipKinds = 8;
constexpr int kSetMarkKinds = 4; // rod, reel, lure and line form sets
constexpr float kEquipPanelOpenX = 0.0f;
constexpr float kEquipPanelClosedX = -215.0f;
constexpr float kEquipPanelSlideTime = 0.5f;

engine::Text* TextOf(engine::GameObject& root, const std::string& name) {
    return engine::FindWidget<engine::Text>(root, name);
}

void SetText(engine::GameObject& root, const std::string& name, const std::string& text) {
    if (auto* widget = TextOf(root, name)) widget->text = text;
}

// The inventory tab of an item kind: its own tab, the capsule tab for 5 to 8.
int InventoryTabOf(int kind) { return kind > 4 ? 4 : kind - 1; }

} // namespace

// ---------------------------------------------------------------- the equipment panel

std::string RC_InGame_Ui::DurabilityColorText(int durability) const {
    // The index picks from durabilityColor: 0 for a durability of 4 or more, 1 for 1 to 3, and 2
    // for zero or less. So 3 gives the second colour and 0 the third.
    const std::size_t slot = durability <= 0 ? 2 : durability <= 3 ? 1 : 0;
    if (slot >= durabilityColor.size()) return "#FFFFFF"; // a layout with fewer colours shows white
    return Skerry::PlaykitExtension::ToRGBHex(durabilityColor[slot]);
}

// Redraws the panel in three passes: first each slot goes back to its empty look, then the
// equipped items are drawn over it, then the set marks are decided. The first pass has to stay
// complete, because the second touches just the slots that hold an item; anything not reset here
// would keep showing an item that has been taken off. It also refreshes equipItemList, which the
// repair popup is given later.
void RC_InGame_Ui::SetAllEquipItemInfo() {
    engine::GameObject& root = gameObject();
    for (int kind = 1; kind <= kEquipKinds; ++kind) {
        if (auto* icon = _equipIcons[kind - 1].get())
            icon->sprite = ResourceHelper::DefaultEquipIconSpriteName(static_cast<QX_Enum::eItemType>(kind));
        SetText(root, "Text_Durability_" + std::to_string(kind), "");
        SetText(root, "Text_Reinforce_" + std::to_string(kind), "");
        // The badge is hidden for all eight kinds here, although the fill pass below can show it
        // for kinds 1 and 2 alone.
        SetShown(engine::FindChild(root, "Reinforce_bg_" + std::to_string(kind)), false);
        if (auto* frame = engine::FindWidget<engine::RawImage>(root, "IconFrame_" + std::to_string(kind)))
            frame->texture = Skerry::QX_App::GetTextureIcon(QX_Enum::eIconType::ItemRarity_Frame, 0);
    }
    const auto emptyBg = Skerry::QX_App::GetTextureIcon(QX_Enum::eIconType::ItemRarity_Bg, 0);
    for (auto& bg : _equipBgs)
        if (auto* image = bg.get()) image->texture = emptyBg;

    const auto inventory = GameIoc::InventoryViewModel();
    // Without an inventory the list becomes empty rather than keeping its old content, so the
    // panel stays in the empty look set above.
    equipItemList = inventory ? inventory->GetEquipItemList() : decltype(equipItemList){};
    for (const auto& item : equipItemList) {
        if (!item) continue;
        const int kind = item->itemType;
        // The kind comes from item data and is used below as an array index, so a value outside 1
        // to 8 is skipped before it can reach _equipIcons[kind - 1].
        if (kind < 1 || kind > kEquipKinds) continue;
        const std::string k = std::to_string(kind);
        if (auto* bg = engine::FindWidget<engine::RawImage>(root, "IconBg_" + k))
            bg->texture = Skerry::QX_App::GetTextureIcon(QX_Enum::eIconType::ItemRarity_Bg, item->itemRarity);
        if (auto* frame = engine::FindWidget<engine::RawImage>(root, "IconFrame_" + k))
            frame->texture = Skerry::QX_App::GetTextureIcon(QX_Enum::eIconType::ItemRarity_Frame, item->itemRarity);
        if (auto* icon = _equipIcons[kind - 1].get()) icon->sprite = ResourceHelper::ItemSpriteName(kind, item->itemIndex);
        const std::string color = DurabilityColorText(item->durability);
        std::string durability;
        // Kinds 1 and 2 alone get a reinforcement text. A count of 3 shows the badge with "+3"; a
        // count of 0 hides the badge and clears the text.
        if (kind <= 2) {
            SetShown(engine::FindChild(root, "Reinforce_bg_" + k), item->reinforceCount > 0);
            SetText(root, "Text_Reinforce_" + k, item->reinforceCount > 0 ? sys::Format("+{0}", item->reinforceCount) : "");
        }
        // Kinds 1 to 4 read as current over maximum, so 7 of 10 becomes a coloured 7 followed by
        // "/10". Kinds 5 to 8 read as a quantity, so 7 becomes "x" and a coloured 7. An item whose
        // maximum is zero leaves the string empty, and the text stays blank.
        if (item->maxDurability > 0)
            durability = kind <= 4 ? sys::Format("<color={0}>{1}</color>/{2}", color, item->durability, item->maxDurability)
                                   : sys::Format("x<color={0}>{1}</color>", color, item->durability);
        SetText(root, "Text_Durability_" + k, durability);
    }
    const auto& items = Skerry::QX_DataManager::Instance().itemData;
    for (int kind = 1; kind <= kSetMarkKinds; ++kind) {
        // The mark needs an item in the slot as well as a complete set for that kind. With no
        // inventory or no item data it is hidden.
        const bool equipped = inventory && inventory->GetEquipItemByType(kind);
        SetShown(engine::FindChild(root, "Image_SetBg_" + std::to_string(kind)),
                 equipped && items && items->CheckEquipItemSet(kind));
    }
}

// The open state lives in QX_DataManager and not in the page. It is flipped first, because both
// the sound choice and SetAniPlayItemInfo read the new value.
void RC_InGame_Ui::OnBtnItemInfoOpenClose() {
    auto& data = Skerry::QX_DataManager::Instance();
    data.isItemInfoOpen = !data.isItemInfoOpen;
    Skerry::QX_Sound::Instance().PlayEffect(data.isItemInfoOpen ? QX_Enum::eSound::FX_BT_Slide_Open
                                                                : QX_Enum::eSound::FX_BT_Slide_Close);
    SetAniPlayItemInfo();
}

// Slides the panel to the position that matches isItemInfoOpen, without changing the flag itself.
// It can therefore also be called to bring the panel in line with the stored state.
void RC_InGame_Ui::SetAniPlayItemInfo() {
    auto* panel = equipItemObjTrans.get();
    if (!panel) return;
    const bool open = Skerry::QX_DataManager::Instance().isItemInfoOpen;
    // The tween can finish after the page is gone, so its callback holds a Ref and tests it
    // instead of capturing a plain this.
    const engine::Ref<RC_InGame_Ui> self(this);
    engine::DOLocalMoveX(*panel, open ? kEquipPanelOpenX : kEquipPanelClosedX, kEquipPanelSlideTime)
        ->SetTarget(engine::TargetOf(*this))
        ->OnComplete([self] {
            if (self) self->OnCompleteEquipItemMenuAni();
        });
}

// Turns the arrow once the slide has ended: 0 degrees when open, 180 when closed. The flag is read
// again here rather than passed along, so the arrow follows the state at the end of the slide.
void RC_InGame_Ui::OnCompleteEquipItemMenuAni() {
    auto* arrow = engine::FindChild(gameObject(), "Image_equipItemMenuArrow");
    if (!arrow) return;
    const bool open = Skerry::QX_DataManager::Instance().isItemInfoOpen;
    arrow->transform().SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, open ? 0.0f : 180.0f));
}

void RC_InGame_Ui::OnBtnEquipItem(int itemType) {
    auto& data = Skerry::QX_DataManager::Instance();
    const auto inventory = GameIoc::InventoryViewModel();
    // The tab is stored before the branch, so it is set whether the detail popup or the inventory
    // opens. Kind 3 gives tab 2; kinds 5 to 8 share tab 4.
    data.selectInventoryListType = InventoryTabOf(itemType);
    if (inventory && inventory->GetEquipItemByType(itemType)) {
        // OpenPopupItemInfo takes no argument and looks the item up through this reserved kind, so
        // it has to be written before the call.
        data.reserveOpenEquipItemInfoType = itemType;
        OpenPopupItemInfo();
        return;
    }
    OpenPopupInventory();
}

// Shows the detail popup for the item now equipped in the reserved kind. The item is looked up
// afresh, so a change of equipment since the kind was reserved is respected, and an emptied slot
// opens nothing.
void RC_InGame_Ui::OpenPopupItemInfo() {
    const auto inventory = GameIoc::InventoryViewModel();
    const auto item =
        inventory ? inventory->GetEquipItemByType(Skerry::QX_DataManager::Instance().reserveOpenEquipItemInfoType) : nullptr;
    if (!item) return;
    if (auto* popup = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(ePopupUi::Popup_CommonItemInfo))
        popup->Open(static_cast<IItemInfoInGameUi*>(this), item, Popup_CommonItemInfo::eButtonType::InGame, nullptr);
}

// Opens the detail popup again for the kind last stored by OnBtnEquipItem.
void RC_InGame_Ui::SetPopupSelectedItemInfo() { OpenPopupItemInfo(); }

// Adds up the repair cost of the equipped items of kinds 1 to 4; the quantity kinds 5 to 8 are
// left out. An item costs its row's DurabilityRepair for each missing point: at 5 a point, a row
// durability of 20 and 8 left, that is 5 * 12 = 60. It returns 0 when there is no inventory or
// nothing is worn, and OnBtnRepairAll takes that as nothing to repair.
int RC_InGame_Ui::RepairAllPrice() const {
    const auto inventory = GameIoc::InventoryViewModel();
    if (!inventory) return 0;
    int price = 0;
    for (int kind = 1; kind <= 4; ++kind) {
        const auto item = inventory->GetEquipItemByType(kind);
        // An empty slot or an item at its own maximum adds nothing, and its table row is not
        // looked up.
        if (!item || item->durability >= item->maxDurability) continue;
        const auto row = tb_Item::Manager.GetItemByIndex(item->itemIndex);
        if (!row) {
            engine::Log::Warning(sys::Format("Repair all: item {0} has no Item row; it is not counted", item->itemIndex));
            continue;
        }
        // Never a negative share: an item above its row's durability costs nothing.
        price += row->DurabilityRepair * std::max(0, row->Durability - item->durability);
    }
    return price;
}

// Works out the price and either reports that there is nothing to repair or opens the confirm
// popup. The page changes no durability here; that happens in DidCallBack_RepairAll, when the
// popup calls did_ok.
void RC_InGame_Ui::OnBtnRepairAll() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    const int price = RepairAllPrice();
    if (price <= 0) {
        Skerry::QX_PopupManager::Open(
            Skerry::ePopupType::ButtonType1,
            Skerry::QX_Localization::Instance().GetText("InGame_Popup_RepairAll_Impossible", Skerry::eTextCategory::InGame),
            "", {});
        return;
    }
    auto parameters = FlowNavigationHelper::SpawnParam();
    // This is the list as SetAllEquipItemInfo or EnterCastReady last read it, whereas the price
    // was worked out just now from the inventory.
    parameters->Set("equip_item_list", equipItemList);
    parameters->Set("price", price);
    const engine::Ref<RC_InGame_Ui> self(this);
    // The lambda is wrapped explicitly so that the parameter is handed over as a
    // std::function<void()> and not under the lambda's own unnamed type.
    parameters->Set("did_ok", std::function<void()>([self] {
                        if (self) self->DidCallBack_RepairAll();
                    }));
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_ItemRepairAll, parameters);
}

// Runs when the repair popup reports success. It covers the same kinds 1 to 4 as RepairAllPrice,
// so the two loops have to change together.
void RC_InGame_Ui::DidCallBack_RepairAll() {
    if (const auto inventory = GameIoc::InventoryViewModel())
        for (int kind = 1; kind <= 4; ++kind)
            if (const auto item = inventory->GetEquipItemByType(kind)) inventory->SetRepairItem(*item);
    // The redraw comes after the repairs; before them it would show the old durability again.
    SetAllEquipItemInfo();
    Skerry::QX_PopupManager::Open(Skerry::ePopupType::ButtonType0,
                                  Skerry::QX_Localization::Instance().GetText("Common_Repair", Skerry::eTextCategory::Common),
                                  "", {});
}

// ---------------------------------------------------------------- the stage mission button

std::shared_ptr<MissionDataInfo> RC_InGame_Ui::StageMissionShown() const {
    auto& data = Skerry::QX_DataManager::Instance();
    // Outside Stage mode there is no stage mission, so the callers get null and the button stays
    // hidden.
    if (data.inGameType != QX_Enum::eInGameType::Stage || !data.missionData) return nullptr;
    const int stage = PlayedStageIndex();
    // A sudden mission takes precedence over the stage's regular one and is returned whatever its
    // status.
    if (auto sudden = data.missionData->GetMissionDataInfoForSudden(stage)) return sudden;
    auto now = data.missionData->GetMissionDataInfoForNowStage(stage);
    // The regular mission counts just while it is in progress. In any other status the result is
    // null, the same as having no mission.
    return now && now->missionStatus == eMissionStatus::Progress ? now : nullptr;
}

// The button is hidden first and shown again as the last step. An early return without a mission
// therefore leaves it hidden, and it is not switched on before its three texts are filled.
void RC_InGame_Ui::SetBtnStageMissionInfo() {
    SetActiveBtnStageMissionInfo(false);
    const auto mission = StageMissionShown();
    if (!mission) return;
    engine::GameObject& root = gameObject();
    SetText(root, "Text_stageMissionTitle", TableExtension::GetMissionTitle(mission->missionIndex));
    SetText(root, "Text_stageMissionName",
            MissionData::GetMissionName(TableExtension::Text("MissionName_", mission->actionIndex, "MissionName"), *mission));
    SetText(root, "Text_stageMissionProgress", sys::Format("({0} / {1})", mission->nowCount, mission->target_count));
    SetActiveBtnStageMissionInfo(true);
}

void RC_InGame_Ui::SetActiveBtnStageMissionInfo(bool isActive) {
    SetShown(engine::FindChild(gameObject(), "Button_stageMissionInfo"), isActive);
}

void RC_InGame_Ui::OnBtnStageMissionInfo() {
    // The mission is looked up again at the press, since it may have changed after the button was
    // drawn. If it is gone, the press does nothing.
    const auto mission = StageMissionShown();
    if (!mission) return;
    const engine::Ref<RC_InGame_Ui> self(this);
    // The callback redraws the button, so a change of the mission's state or count made through
    // the popup shows up on the page.
    MissionStageStoryManager::OpenMissionStageInfo(mission, [self] {
        if (self) self->SetBtnStageMissionInfo();
    });
}

// ---------------------------------------------------------------- the new marks

void RC_InGame_Ui::SetNewMartMainMenu() {
    const auto player = GameIoc::PlayerViewModel();
    const auto tanks = GameIoc::ViewModel().GetInstance<FishTankViewModel>();
    const auto inventory = GameIoc::InventoryViewModel();
    const auto partners = GameIoc::PartnerViewModel();
    // One reason is enough to light the mark, and the checks stop at the first that holds. A view
    // model that is missing counts as having nothing new.
    const bool shown = (player && player->FishCollectionRewardCount.Value() > 0) ||
                       (tanks && tanks->IsExistMaxGrowthFishForFishTank()) ||
                       (inventory && inventory->IsExistNewHaveItem()) ||
                       (partners && partners->CheckPartnerAllNewMark()) ||
                       (player && player->stageTierLock.Value());
    SetShown(newMarkMainMenu.get(), shown);
}

// Zero and negative counts hide the mark.
void RC_InGame_Ui::SetNewMarkMissionRewardCount(int count) { SetShown(newMarkMission.get(), count > 0); }

// Binds the mission mark to the player's reward count. The old subscription is released before a
// new one is made, so calling this again does not leave two handlers running. Without a player the
// handle stays empty and the mark keeps its state.
void RC_InGame_Ui::SubscribeNewMarks() {
    missionRewardCountDispose.Dispose();
    missionRewardCountDispose = engine::Disposable();
    if (const auto player = GameIoc::PlayerViewModel()) {
        const engine::Ref<RC_InGame_Ui> self(this);
        missionRewardCountDispose = player->MissionRewardCount.Subscribe([self](int count) {
            if (self) self->SetNewMarkMissionRewardCount(count);
        });
    }
}

// The main menu mark has no subscription in this file, so it is worked out again when the page is
// enabled. The mission mark follows its own count through SubscribeNewMarks.
void RC_InGame_Ui::OnEnable() { SetNewMartMainMenu(); }

} // namespace Rivercast

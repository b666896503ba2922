/*
 * Draws the three ways to pay for a reinforcement step (pearls and coins with an optional
 * material, coral, or a coupon) and tells the popup whether its button may be pressed. A panel's
 * SetData takes the step's row, shows the panel and compares the costs with what the player holds.
 * The item panel reads readiness from its material cell, and the cell calls back when that
 * changes. The coupon panel keeps one selection for all its cells, which report taps to it.
 */
#include "items/screens/ItemReinforceCostPanels.h"

#include <string>

#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "data/ResourceHelper.h"
#include "data/TableData.h"
#include "data/tables/tb_Item.h"
#include "data/tables/tb_ItemReinforce.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "items/InventoryViewModel.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "items/screens/Popup_HaveItemSelectList.h"
#include "items/screens/Popup_ItemReinforce.h"
#include "player/PlayerViewModel.h"

using Skerry::SetShown;

namespace {

using NeedType = eItemReinforceNeedItemType;
using Icon = Skerry::QX_Enum::eIconType;

engine::Text* TextOf(engine::GameObject& root, const char* name) { return engine::FindWidget<engine::Text>(root, name); }
void SetText(engine::GameObject& root, const char* name, const std::string& text) {
    if (auto* t = TextOf(root, name)) t->text = text;
}
// A price: the amount, white when the player has enough, red otherwise.
void SetPrice(engine::GameObject& root, const char* name, int amount, bool enough) {
    if (auto* t = TextOf(root, name)) {
        t->text = sys::Format("{0}", amount);
        t->color = enough ? engine::Color::white() : engine::Color::red();
    }
}

void SetRarity(engine::GameObject& root, const char* name, Icon type, int rarity) {
    if (auto* image = engine::FindWidget<engine::RawImage>(root, name)) image->texture = Skerry::QX_App::GetTextureIcon(type, rarity);
}

// A missing row still writes each widget, with rarity 0 and no sprite name, so a reused cell does
// not keep the picture of the item before.
void SetItemIcon(engine::GameObject& root, const std::shared_ptr<tb_ItemEx>& row) {
    SetRarity(root, "iconBg", Icon::ItemRarity_Bg, row ? row->Rarity : 0);
    SetRarity(root, "iconFrame", Icon::ItemRarity_Frame, row ? row->Rarity : 0);
    if (auto* icon = engine::FindWidget<AtlasImage>(root, "icon")) {
        icon->SetAtlas(AtlasManager::Instance()->GetAtlas(AtlasManager::AtlasType::Item));
        icon->SetSpriteName(row ? ResourceHelper::ItemSpriteName(row->Index) : std::string());
    }
}

std::shared_ptr<PlayerViewModel> Player() { return Rivercast::GameIoc::PlayerViewModel(); }
std::shared_ptr<InventoryViewModel> Inventory() { return Rivercast::GameIoc::InventoryViewModel(); }
int StackCount(int itemIndex) {
    const auto inventory = Inventory();
    // Without an inventory the player counts as holding none.
    return inventory ? inventory->GetStackItemCount(itemIndex) : 0;
}

} // namespace

std::string ReinforceCountText(int held, int need) {
    const std::string colour = sys::Format("<color={0}>", held < need ? "#FF0000" : "#F0C129");
    return sys::Format("{0}{1}</color>/{2}", colour, held, need);
}

// ---------------------------------------------------------------- item payment

void ItemReinforceCostType_Item::SetActive(bool active) { gameObject().SetActive(active); }

// The panel has one child cell for each kind of material. The result is null for None, and also
// when the layout lacks the child or its component, so callers test it.
ItemReinforceNeedItem* ItemReinforceCostType_Item::NeedItem(NeedType type) {
    const char* name = type == NeedType::Item ? "needItem_Item" : type == NeedType::StackItem ? "needItem_Stack" : nullptr;
    auto* go = name ? engine::FindChild(gameObject(), name) : nullptr;
    return go ? go->GetComponent<ItemReinforceNeedItem>() : nullptr;
}

void ItemReinforceCostType_Item::SetData(std::shared_ptr<tb_ItemReinforceEx> row) {
    SetActive(true);
    tbItemReinforce = std::move(row);
    // Cleared before the early return, so the panel does not go on asking the cell of an earlier
    // row's material.
    eNeedItemType = NeedType::None;
    if (!tbItemReinforce) return;
    engine::GameObject& go = gameObject();
    const auto player = Player();
    // Pearls may equal the cost: 100 held pays a cost of 100. Without a player both this and the
    // coin test fail, so both prices turn red.
    isEnoughPearl = player && player->GetPearl() >= tbItemReinforce->CostPearl;
    SetPrice(go, "textPricePearl", tbItemReinforce->CostPearl, isEnoughPearl);
    // Coins must exceed the cost, not only equal it.
    isEnoughCoin = player && player->GetCoin() > tbItemReinforce->CostCoin;
    SetPrice(go, "textPriceCoin", tbItemReinforce->CostCoin, isEnoughCoin);
    // An index of 0 or below means the step takes no material: the block is hidden, the kind stays
    // None and readiness rests on the prices alone.
    const bool material = tbItemReinforce->CostItemIndex > 0;
    SetShown(engine::FindChild(go, "itemObj"), material);
    if (material) {
        const auto rules = Skerry::QX_DataManager::Instance().itemData;
        // Without the item rules the material is treated as a single piece that has to be picked.
        eNeedItemType = rules && rules->IsStackItem(tbItemReinforce->CostItemType) ? NeedType::StackItem : NeedType::Item;
        const NeedType other = eNeedItemType == NeedType::Item ? NeedType::StackItem : NeedType::Item;
        // The panel is filled again for other rows, so the cell of the other kind may still be
        // showing from before.
        if (auto* need = NeedItem(other)) need->SetActive(false);
        // A stack cell reports back to SetBtnReinforceStatus from inside this call, so the kind
        // and both price flags must already be set.
        if (auto* need = NeedItem(eNeedItemType)) need->SetData(tbItemReinforce, eNeedItemType);
    }
    // Needed even after the cell's own report: a step without material has no cell to report, and
    // a single-piece cell stays silent until something is picked.
    SetBtnReinforceStatus();
}

void ItemReinforceCostType_Item::SetBtnReinforceStatus() {
    bool ready = true;
    if (eNeedItemType != NeedType::None) {
        auto* need = NeedItem(eNeedItemType);
        // A material whose cell cannot be found counts as not ready, which keeps the button
        // closed.
        ready = need && need->isReadyItem;
    }
    if (auto* popup = itemReinforceUi.get()) popup->SetBtnReinforceInteractable(ready && isEnoughCoin && isEnoughPearl);
}

// ---------------------------------------------------------------- material

void ItemReinforceNeedItem::SetActive(bool active) { gameObject().SetActive(active); }

void ItemReinforceNeedItem::SetData(std::shared_ptr<tb_ItemReinforceEx> row, NeedType type) {
    SetActive(true);
    tbItemReinforce = std::move(row);
    eNeedItemType = type;
    isReadyItem = false;
    // A piece picked for an earlier row is dropped here, so the player has to pick again for this
    // one.
    selectItemInfo = nullptr;
    // Without an Item row the cell cannot become ready: a stack fails the tbItem test in
    // SetItemCountInfo, and OnBtnSelectItem returns before it opens the list.
    tbItem = tbItemReinforce ? TableData::Instance().GetItem(tbItemReinforce->CostItemIndex) : nullptr;
    if (!tbItem && tbItemReinforce)
        engine::Log::Warning(sys::Format("Reinforce row {0} names material {1}, which has no Item row: it cannot be met",
                                         tbItemReinforce->Index, tbItemReinforce->CostItemIndex));
    engine::GameObject& go = gameObject();
    SetItemIcon(go, tbItem);
    const int need = tbItemReinforce ? tbItemReinforce->CostItemCount : 0;
    if (type == NeedType::StackItem) {
        SetItemCountInfo(tbItem ? StackCount(tbItem->Index) : 0, need);
    } else if (type == NeedType::Item) {
        SetNeedItemInfo();
        // For a single piece this only hides the count text; the 0 is not compared with the need.
        SetItemCountInfo(0, need);
    }
}

void ItemReinforceNeedItem::SetItemCountInfo(int held, int need) {
    auto* count = engine::FindChild(gameObject(), "textItemCount");
    if (eNeedItemType != NeedType::StackItem) {
        SetShown(count, false);
        return;
    }
    SetShown(count, true);
    // Set before the report below, because the panel reads this flag back from the cell. Holding 5
    // of 5 is ready, 4 of 5 is not.
    isReadyItem = tbItem && held >= need;
    SetText(gameObject(), "textItemCount", ReinforceCountText(held, need));
    SetBtnReinforceStatus();
}

void ItemReinforceNeedItem::SetNeedItemInfo() {
    engine::GameObject& go = gameObject();
    // The badge is cleared first, so an unreinforced piece picked after a +3 one does not keep the
    // "+3".
    SetShown(engine::FindChild(go, "reinforceBg"), false);
    SetText(go, "textReinforceCount", "");
    if (!selectItemInfo) {
        SetShown(engine::FindChild(go, "blindObj"), true);
        return;
    }
    SetShown(engine::FindChild(go, "blindObj"), false);
    if (selectItemInfo->reinforceCount > 0) {
        SetShown(engine::FindChild(go, "reinforceBg"), true);
        SetText(go, "textReinforceCount", sys::Format("+{0}", selectItemInfo->reinforceCount));
    }
    // For this kind the pick itself makes the cell ready, with no count compared.
    isReadyItem = true;
    SetBtnReinforceStatus();
}

// The cell knows only its material, so the panel joins that with the prices before it tells the
// popup.
void ItemReinforceNeedItem::SetBtnReinforceStatus() {
    if (auto* payment = itemReinforceCostType_Item.get()) payment->SetBtnReinforceStatus();
}

int ItemReinforceNeedItem::GetSelectItemUid() const { return selectItemInfo ? selectItemInfo->itemUId : 0; }

void ItemReinforceNeedItem::OnBtnSelectItem() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    if (!tbItem) return;
    auto* payment = itemReinforceCostType_Item.get();
    auto* popup = payment ? payment->itemReinforceUi.get() : nullptr;
    auto* list = Rivercast::FlowNavigationHelper::PushPopup<Popup_HaveItemSelectList>(Rivercast::ePopupUi::Popup_HaveItemSelectList);
    if (!list) return;
    // The list answers later, when the cell may be gone. The reference lets the callback test for
    // that and drop the pick.
    const engine::Ref<ItemReinforceNeedItem> self(this);
    list->Open(PopupHaveItemSelectListUiType::itemReinforce, tbItem->ItemType, tbItem->Index, popup ? popup->itemInfo : nullptr,
               [self](std::shared_ptr<ItemInfo> item, std::shared_ptr<PartnerItemPair> partnerItem) {
                   if (auto* need = self.get()) need->CallBackSelectItem(std::move(item), std::move(partnerItem));
               });
}

void ItemReinforceNeedItem::CallBackSelectItem(std::shared_ptr<ItemInfo> item, std::shared_ptr<PartnerItemPair>) {
    selectItemInfo = std::move(item);
    SetNeedItemInfo();
}

// ---------------------------------------------------------------- coral

void ItemReinforceCostType_Coral::SetActive(bool active) { gameObject().SetActive(active); }

void ItemReinforceCostType_Coral::SetData(std::shared_ptr<tb_ItemReinforceEx> row) {
    SetActive(true);
    tbItemReinforce = std::move(row);
    // A missing row shows a cost of 0, yet the test below also asks for a row, so the button stays
    // closed.
    needCoral = tbItemReinforce ? tbItemReinforce->CostCoral : 0;
    const auto player = Player();
    // Coral may equal the cost.
    const bool enough = tbItemReinforce && player && player->GetCoral() >= needCoral;
    SetPrice(gameObject(), "textPriceCoral", needCoral, enough);
    if (auto* popup = itemReinforceUi.get()) popup->SetBtnReinforceInteractable(enough);
}

// ---------------------------------------------------------------- coupon

void ItemReinforceCostType_Coupon::SetActive(bool active) { gameObject().SetActive(active); }

// Cells are found by name from "couponSlot_0" upwards; a position the layout lacks gives null and
// is skipped.
ItemReinforceNeedCouponListUnit* ItemReinforceCostType_Coupon::Cell(int i) {
    auto* go = engine::FindChild(gameObject(), "couponSlot_" + std::to_string(i));
    return go ? go->GetComponent<ItemReinforceNeedCouponListUnit>() : nullptr;
}

void ItemReinforceCostType_Coupon::SetData(std::shared_ptr<tb_ItemReinforceEx> row, std::shared_ptr<ItemInfo> item) {
    SetActive(true);
    tbItemReinforce = std::move(row);
    itemInfo = std::move(item);
    const int coupons = tbItemReinforce ? static_cast<int>(tbItemReinforce->CouponIndex.size()) : 0;
    const int effects = tbItemReinforce ? static_cast<int>(tbItemReinforce->CouponEffect.size()) : 0;
    for (int i = 0; i < kCells; ++i) {
        auto* cell = Cell(i);
        if (!cell) continue;
        // With two coupons in the row, cells 0 and 1 are filled and the later ones hidden.
        if (i < coupons) {
            const auto at = static_cast<std::size_t>(i);
            // A coupon without an effect cell has effect 0: the table rate.
            cell->SetData(tbItemReinforce->CouponIndex[at], i < effects ? tbItemReinforce->CouponEffect[at] : 0, i);
        } else {
            cell->SetActive(false);
        }
    }
    // Position -1 matches no filled cell, so a selection left from an earlier row is cleared and
    // the button stays closed until a coupon is tapped.
    SelectedFromSlot(-1, 0);
    SetBtnReinforceInteractable();
}

void ItemReinforceCostType_Coupon::SelectedFromSlot(int listIndex, int couponIndex) {
    selectListIndex = listIndex;
    selectCouponIndex = couponIndex;
    // Each cell is set again on every call, which keeps the selection single: choosing cell 1
    // unmarks cell 0. The active test matters because a hidden cell keeps its arrIndex from an
    // earlier row.
    for (int i = 0; i < kCells; ++i)
        if (auto* cell = Cell(i)) cell->SetSelected(cell->arrIndex == listIndex && cell->gameObject().activeSelf());
    SetBtnReinforceInteractable();
    if (listIndex < 0 || !tbItemReinforce || listIndex >= static_cast<int>(tbItemReinforce->CouponEffect.size())) return;
    const int effect = tbItemReinforce->CouponEffect[static_cast<std::size_t>(listIndex)];
    auto* popup = itemReinforceUi.get();
    if (!popup || !itemInfo) return;
    // Effect 1 is a sure step; 0 keeps the table's rate; the server alone
    // knows what any other effect does, so the line stays as it is.
    if (effect == 1) popup->SetReinforceSuccesRateInfo(itemInfo->reinforceType, itemInfo->reinforceCount, effect);
    else if (effect == 0) popup->SetReinforceSuccesRateInfo(itemInfo->reinforceType, itemInfo->reinforceCount, 0);
}

void ItemReinforceCostType_Coupon::SetBtnReinforceInteractable() {
    // The position alone is enough here, because a cell with too few coupons does not report its
    // tap.
    if (auto* popup = itemReinforceUi.get()) popup->SetBtnReinforceInteractable(selectListIndex >= 0);
}

void ItemReinforceNeedCouponListUnit::SetActive(bool active) { gameObject().SetActive(active); }

void ItemReinforceNeedCouponListUnit::SetData(int index, int effect, int position) {
    SetActive(true);
    needItemIndex = index;
    needItemEffect = effect;
    arrIndex = position;
    isSelected = false;
    tbItem = TableData::Instance().GetItem(index);
    engine::GameObject& go = gameObject();
    SetItemIcon(go, tbItem);
    // Must come before SetSelected, which reads isSelectable to set the button. arrIndex has to be
    // set by then too, as the button's name is built from it: position 2 looks for "btnSelect_2".
    SetCountInfo();
    SetSelected(false);
}

void ItemReinforceNeedCouponListUnit::SetCountInfo() {
    const int held = StackCount(needItemIndex);
    isSelectable = held >= needItemCount;
    SetText(gameObject(), "txtCount", ReinforceCountText(held, needItemCount));
}

void ItemReinforceNeedCouponListUnit::SetSelected(bool selected) {
    isSelected = selected;
    engine::GameObject& go = gameObject();
    SetShown(engine::FindChild(go, "selectedMark"), isSelected);
    // The selected cell's button is closed as well, so a second tap does not undo the choice; it
    // moves only when another cell is tapped.
    if (auto* button = engine::FindWidget<engine::Button>(go, "btnSelect_" + std::to_string(arrIndex)))
        button->SetInteractable(isSelectable && !isSelected);
}

void ItemReinforceNeedCouponListUnit::OnBtnSelect() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    // The same rule as for the button, kept here too because the layout may lack a button by that
    // name to close.
    if (!isSelectable || isSelected) return;
    if (auto* panel = itemReinforceCostType_CouponUi.get()) panel->SelectedFromSlot(arrIndex, needItemIndex);
}

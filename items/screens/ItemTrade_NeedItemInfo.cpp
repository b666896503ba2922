/*
 * Turns a trade row into live need cells and keeps their counts, the chosen piece and the count
 * buttons in step. Init resets the panel's choice and trade count, then SetData clones the cells.
 * A choice travels from the select list's callback to the cell, then to the panel, and from there
 * to the popup's CheckTradeCondition. A count change goes the other way: the panel changes
 * tradeCount, pushes it into the cells and then tells the popup. Cell, panel and popup hold one
 * another through engine::Ref, and get() is tested before use.
 */
#include "items/screens/ItemTrade_NeedItemInfo.h"

#include <string>

#include "common/Popup_CommonItemInfo.h"
#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "data/ResourceHelper.h"
#include "data/TableData.h"
#include "data/tables/tb_ItemTrade.h"
#include "data/tables/tb_PartnerItem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_Define.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/PopupViewController.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ViewParts.h"
#include "items/InventoryViewModel.h"
#include "items/ItemInfo.h"
#include "items/screens/ItemPopupParts.h"
#include "items/screens/Popup_HaveItemSelectList.h"
#include "items/screens/Popup_ItemTrade.h"
#include "partners/PartnerViewModel.h"
#include "partners/model/PartnerItemPair.h"

using Rivercast::FlowNavigationHelper;

namespace {

// Both ends are included, so kinds 31 and 41 are looked up among the partner items and 42 is not.
bool IsPartnerKind(int kind) { return kind >= 31 && kind <= 41; }

engine::Button* ButtonOf(engine::GameObject& root, const char* name) {
    return engine::FindWidget<engine::Button>(root, name);
}

} // namespace

// ---------------------------------------------------------------- a cell

int ItemTradeNeedItemListUnit::HeldCount(int kind, int index) {
    // Without an inventory view model nothing counts as held, so a need reads as unmet instead of
    // failing.
    if (kind >= 1 && kind <= 4) {
        const auto inventory = Rivercast::GameIoc::InventoryViewModel();
        return inventory ? inventory->GetHaveItemCount(kind, index) : 0;
    }
    if (kind == 9) {
        const auto inventory = Rivercast::GameIoc::InventoryViewModel();
        return inventory ? inventory->GetStackItemCount(index) : 0;
    }
    if (IsPartnerKind(kind)) {
        const auto partners = Rivercast::GameIoc::PartnerViewModel();
        if (!partners) return 0;
        const auto entries = partners->GetPartnerItems(index);
        const auto row = TableData::Instance().GetPartnerItem(index);
        // A partner item that stacks is counted by the number stored in its first entry: one entry
        // with a count of 12 gives 12. One that does not stack is counted by its entries, so three
        // entries give 3.
        if (!entries.empty() && row && row->ItemStack > 1 && entries.front()->Item) return entries.front()->Item->count;
        return static_cast<int>(entries.size());
    }
    return 0;
}

void ItemTradeNeedItemListUnit::Init(ItemTrade_NeedItemInfo& panel, int kind, int index, int needCount, int position) {
    engine::GameObject& go = gameObject();
    // Wiring happens once per cell, so a repeated Init changes the need but leaves the click
    // handlers as they are.
    if (!_wired) {
        _wired = true;
        Skerry::OnClick(ButtonOf(go, "btnItemChoice"), this, &ItemTradeNeedItemListUnit::OnBtnChoiceItem);
        Skerry::OnClick(ButtonOf(go, "btnItemInfo"), this, &ItemTradeNeedItemListUnit::OnBtnItemInfo);
    }
    needItemInfoUi = engine::Ref<ItemTrade_NeedItemInfo>(&panel);
    needItemType = kind;
    needItemIndex = index;
    needItemCount = needCount;
    count = position;
    // Just one of the two table rows is filled below, so both are cleared first; otherwise a
    // reused cell could keep the row or the choice of its former need.
    choiceItemInfo = nullptr;
    choicePartnerItemInfo = nullptr;
    tbItem = nullptr;
    tbPartnerItem = nullptr;
    const bool partner = kind >= Skerry::QX_Define::MIN_PARTNER_ITEM_TYPE;
    auto* icon = engine::FindWidget<AtlasImage>(go, "icon");
    if (!partner) {
        tbItem = TableData::Instance().GetItem(index);
        itemRarity = tbItem ? tbItem->Rarity : 0;
        if (icon) {
            icon->SetAtlas(AtlasManager::Instance()->GetAtlas(AtlasManager::AtlasType::Item));
            icon->SetSpriteName(ResourceHelper::ItemSpriteName(index));
        }
    } else {
        tbPartnerItem = TableData::Instance().GetPartnerItem(index);
        itemRarity = tbPartnerItem ? tbPartnerItem->Rarity : 0;
        if (icon) {
            icon->SetAtlas(AtlasManager::Instance()->GetAtlas(AtlasManager::AtlasType::PartnerItem));
            icon->SetSpriteName(ResourceHelper::PartnerItemSpriteName(index));
        }
    }
    // A need without a table row is only logged. The cell stays, with rarity 0, and still takes
    // part in the trade test.
    if (!tbItem && !tbPartnerItem)
        engine::Log::Warning(sys::Format("Trade need {0} of kind {1} has no table row", index, kind));
    ItemPopupParts::SetRarity(go, itemRarity, "iconBg", "iconFrame", nullptr);
    ItemPopupParts::Show(go, "btnItemChoice", !IsCounted());
    // The 1 matches the tradeCount that the panel's Init sets before it builds the cells. The need
    // fields above must be set by now, because this call reads them.
    SetCountInfo(1);
    SetNeedChoiceItemInfo();
}

// Compares what is held with the need times the trade count. With 5 needed, a count of 3 and 12
// held, need is 15 and isEnableTrade becomes false. The product is widened to long long before
// multiplying, so a large count cannot overflow an int.
void ItemTradeNeedItemListUnit::SetCountInfo(int tradeCount) {
    const long long held = HeldCount(needItemType, needItemIndex);
    const long long need = static_cast<long long>(tradeCount) * needItemCount;
    isEnableTrade = held >= need;
    engine::GameObject& go = gameObject();
    ItemPopupParts::SetText(go, "txtCount", ItemPopupParts::HeldOfNeeded(held, need));
    // For a chosen need the text is written but hidden; the panel's IsEnableTrade looks at the
    // choice there and not at isEnableTrade.
    ItemPopupParts::Show(go, "txtCount", IsCounted());
}

void ItemTradeNeedItemListUnit::SetNeedChoiceItemInfo() {
    engine::GameObject& go = gameObject();
    // The badge is cleared before any early return, so a reinforced piece chosen earlier leaves no
    // "+n" behind when the choice is dropped or a partner item takes its place.
    ItemPopupParts::Show(go, "reinforceBg", false);
    ItemPopupParts::SetText(go, "textReinforceCount", "");
    if (IsCounted()) {
        ItemPopupParts::Show(go, "choiceItemBlind", false);
        return;
    }
    if (!choiceItemInfo) {
        // The blind stays up until a piece is chosen. A partner choice lifts it too, but shows no
        // reinforce count.
        ItemPopupParts::Show(go, "choiceItemBlind", choicePartnerItemInfo == nullptr);
        return;
    }
    ItemPopupParts::Show(go, "choiceItemBlind", false);
    const int reinforce = choiceItemInfo->reinforceCount;
    ItemPopupParts::Show(go, "reinforceBg", reinforce > 0);
    if (reinforce > 0) ItemPopupParts::SetText(go, "textReinforceCount", sys::Format("+{0}", reinforce));
}

// For a chosen need held stays 0, and as SetData skips needs of zero or less, the test fails for n
// of 1 or more. For a counted one with 12 held and 5 needed, n = 2 passes (10) and n = 3 fails
// (15).
bool ItemTradeNeedItemListUnit::CheckEnbaleTradeItemCount(int n) const {
    long long held = 0;
    if (needItemType == 38) {
        if (const auto partners = Rivercast::GameIoc::PartnerViewModel()) {
            const auto entries = partners->GetPartnerItems(needItemIndex);
            if (!entries.empty() && entries.front()->Item) held = entries.front()->Item->count;
        }
    } else if (needItemType == 9) {
        held = HeldCount(9, needItemIndex);
    }
    return held >= static_cast<long long>(n) * needItemCount;
}

void ItemTradeNeedItemListUnit::OnBtnChoiceItem() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    auto* list = FlowNavigationHelper::PushPopup<Popup_HaveItemSelectList>(Rivercast::ePopupUi::Popup_HaveItemSelectList);
    if (!list) return;
    // The callback keeps a Ref and not a bare pointer, because the panel may rebuild its cells
    // while the list is open; if the cell is gone, the answer is dropped.
    const engine::Ref<ItemTradeNeedItemListUnit> self(this);
    // No reinforce item is passed, so the list leaves out none of the owned pieces.
    list->Open(PopupHaveItemSelectListUiType::itemTrade, needItemType, needItemIndex, nullptr,
               [self](std::shared_ptr<ItemInfo> item, std::shared_ptr<PartnerItemPair> partnerItem) {
                   if (auto* cell = self.get()) cell->CallBackSelectChoiceItem(std::move(item), std::move(partnerItem));
               });
}

// The cell stores the pair and redraws first, then hands it to the panel, and ChoiceChanged comes
// last so that the popup's check already finds the new pair in the panel. The list fills one of
// the two arguments and passes null for the other, so a new choice also clears the other kind.
void ItemTradeNeedItemListUnit::CallBackSelectChoiceItem(std::shared_ptr<ItemInfo> item,
                                                         std::shared_ptr<PartnerItemPair> partnerItem) {
    choiceItemInfo = std::move(item);
    choicePartnerItemInfo = std::move(partnerItem);
    SetNeedChoiceItemInfo();
    if (auto* panel = needItemInfoUi.get()) {
        panel->SetChoiceItemInfo(choiceItemInfo, choicePartnerItemInfo);
        panel->ChoiceChanged();
    }
}

void ItemTradeNeedItemListUnit::OnBtnItemInfo() {
    auto* popup = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(Rivercast::ePopupUi::Popup_CommonItemInfo);
    if (!popup) return;
    // Once an item is chosen, its own details are shown; a counted need, or one still without a
    // chosen item, is opened by its table index.
    if (!IsCounted() && choiceItemInfo) popup->Open(choiceItemInfo, Popup_CommonItemInfo::eButtonType::Normal, nullptr);
    else popup->Open(needItemIndex, Popup_CommonItemInfo::eButtonType::Normal, nullptr);
}

// ---------------------------------------------------------------- the panel

void ItemTrade_NeedItemInfo::Awake() {
    // Init calls Awake itself, so the guard keeps a second call from wiring the buttons again.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    ItemPopupParts::Show(go, "needItemTemplate", false);
    using T = eItemTradeCountAddType;
    const std::pair<const char*, T> buttons[] = {
        {"btnCountMin", T::Min}, {"btnCountSub", T::Sub}, {"btnCountAdd", T::Add}, {"btnCountMax", T::Max}};
    // The four buttons share one handler, and each lambda copies its own type, so it does not
    // depend on the loop variable.
    for (const auto& [name, type] : buttons)
        Skerry::OnClick<ItemTrade_NeedItemInfo>(ButtonOf(go, name), this,
                                                std::function<void(ItemTrade_NeedItemInfo&)>(
                                                    [type](ItemTrade_NeedItemInfo& p) { p.OnBtnAddCount(type); }));
}

// The order matters: the choice, the count and the cell list are reset before SetData builds new
// cells, and the button check comes last because it reads the first cell and asks the others.
void ItemTrade_NeedItemInfo::Init(Popup_ItemTrade& popup, std::shared_ptr<tb_ItemTradeEx> row) {
    Awake();
    popupItemTradeUi = engine::Ref<Popup_ItemTrade>(&popup);
    tbItemTrade = std::move(row);
    choiceItemInfo = nullptr;
    choicePartnerItemInfo = nullptr;
    tradeCount = 1;
    itemTradeListUnitList.clear();
    SetData();
    CheckAddCountButtonStatus();
}

void ItemTrade_NeedItemInfo::SetData() {
    engine::GameObject& go = gameObject();
    auto* content = engine::FindChild(go, "needContent");
    auto* cellTemplate = engine::FindChild(go, "needItemTemplate");
    if (!content || !cellTemplate) return;
    if (auto* rect = content->GetComponent<engine::RectTransform>()) rect->anchoredPosition = engine::Vector2(0, 0);
    // Old cells go before the row is tested, so a null row leaves an empty panel and not the needs
    // of the previous row. The template is passed along because the new cells are cloned from it.
    Skerry::ClearChildren(*content, cellTemplate);
    if (!tbItemTrade) return;
    const auto& kinds = tbItemTrade->NeedItemType_Normalized;
    const auto& indexes = tbItemTrade->NeedItemIndex_Normalized;
    const auto& counts = tbItemTrade->NeedItemCount_Normalized;
    // The three lists are read in parallel and the shortest sets the limit: lengths of 3, 3 and 2
    // give at most two cells.
    for (std::size_t i = 0; i < indexes.size() && i < kinds.size() && i < counts.size(); ++i) {
        // A slot with nothing to pay gets no cell, but the others keep their slot number: if slot
        // 1 is empty, the cells carry positions 0 and 2, while the list holds them at 0 and 1.
        if (counts[i] <= 0) continue;
        auto* cell = Skerry::IBaseUi::CreateChild(content, *cellTemplate);
        if (!cell) continue;
        cell->SetActive(true);
        cell->SetName("needItemList_" + std::to_string(i));
        auto* unit = cell->GetComponent<ItemTradeNeedItemListUnit>();
        if (!unit) continue;
        unit->Init(*this, kinds[i], indexes[i], counts[i], static_cast<int>(i));
        itemTradeListUnitList.emplace_back(unit);
    }
}

// A counted need must be covered at the current trade count, a chosen one needs a piece of either
// kind. The first unmet need decides; cells that no longer exist are passed over, and with no
// cells the result is true.
bool ItemTrade_NeedItemInfo::IsEnableTrade() const {
    for (const auto& ref : itemTradeListUnitList) {
        const auto* cell = ref.get();
        if (!cell) continue;
        if (cell->IsCounted() ? !cell->isEnableTrade : (!cell->choiceItemInfo && !cell->choicePartnerItemInfo)) return false;
    }
    return true;
}

void ItemTrade_NeedItemInfo::SetChoiceItemInfo(std::shared_ptr<ItemInfo> item, std::shared_ptr<PartnerItemPair> partnerItem) {
    choiceItemInfo = std::move(item);
    choicePartnerItemInfo = std::move(partnerItem);
}

void ItemTrade_NeedItemInfo::ChoiceChanged() {
    if (auto* popup = popupItemTradeUi.get()) popup->CheckTradeCondition();
}

// Every cell must be able to pay n trades, so a single chosen need holds the count at 1 even
// beside well-stocked materials.
bool ItemTrade_NeedItemInfo::CheckEnableAddCountButton(int n) const {
    for (const auto& ref : itemTradeListUnitList)
        if (const auto* cell = ref.get(); cell && !cell->CheckEnbaleTradeItemCount(n)) return false;
    return true;
}

void ItemTrade_NeedItemInfo::CheckAddCountButtonStatus() {
    engine::GameObject& go = gameObject();
    // The first cell decides whether the count can be changed at all: if its need is a chosen one,
    // all four buttons are off.
    const auto* first = itemTradeListUnitList.empty() ? nullptr : itemTradeListUnitList.front().get();
    const bool counted = first && first->IsCounted();
    const bool down = counted && tradeCount > 1;
    // Up is tested for the next count. With 12 held and 5 needed, a count of 1 leaves Add and Max
    // on, since 2 trades cost 10; at 2 they go off, since 3 would cost 15.
    const bool up = counted && CheckEnableAddCountButton(tradeCount + 1);
    for (const auto& [name, on] : {std::pair{"btnCountMin", down}, std::pair{"btnCountSub", down},
                                   std::pair{"btnCountAdd", up}, std::pair{"btnCountMax", up}})
        if (auto* button = ButtonOf(go, name)) button->SetInteractable(on);
    ItemPopupParts::SetText(go, "Text_TradeCount", std::to_string(tradeCount));
}

void ItemTrade_NeedItemInfo::OnBtnAddCount(eItemTradeCountAddType type) {
    Skerry::QX_Sound::Instance().PlayEffect("FX_BT_Tok");
    switch (type) {
    case eItemTradeCountAddType::Min: tradeCount = 1; break;
    // Held at 1, as a trade count of zero would make each counted need cost nothing.
    case eItemTradeCountAddType::Sub: tradeCount = std::max(1, tradeCount - 1); break;
    // No stock test is made here; the button state set after the previous change is what limits
    // Add.
    case eItemTradeCountAddType::Add: tradeCount += 1; break;
    case eItemTradeCountAddType::Max:
        // Bounded by the counted needs; a panel without one stops at once.
        for (int guard = 0; guard < 1000000 && CheckEnableAddCountButton(tradeCount + 1); ++guard) ++tradeCount;
        break;
    }
    // The cells take the new count first, so their isEnableTrade values are up to date when the
    // popup is told below.
    for (const auto& ref : itemTradeListUnitList)
        if (auto* cell = ref.get()) cell->SetCountInfo(tradeCount);
    CheckAddCountButtonStatus();
    if (auto* popup = popupItemTradeUi.get()) popup->SetAddTradeCountInfo();
}

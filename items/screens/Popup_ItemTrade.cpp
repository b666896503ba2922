#include "items/screens/Popup_ItemTrade.h"

#include <string>

#include "common/ListUnitTierLocked.h"
#include "common/Popup_CommonItemInfo.h"
#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "data/ResourceHelper.h"
#include "data/TableData.h"
#include "data/TableExtension.h"
#include "data/tables/tb_ItemTrade.h"
#include "data/tables/tb_PartnerItem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/RequestGuard.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "items/InventoryViewModel.h"
#include "items/ItemInfo.h"
#include "items/screens/ItemPopupParts.h"
#include "items/screens/ItemTrade_NeedItemInfo.h"
#include "missions/tutorial/TutorialManager.h"
#include "partners/PartnerViewModel.h"
#include "partners/model/PartnerItemPair.h"
#include "player/PlayerViewModel.h"
#include "protocol/HoldUntilAnswered.h"
#include "protocol/services/ItemServices.h"

using Rivercast::FlowNavigationHelper;

namespace {

using engine::ButtonNode;
using engine::ImageNode;
using engine::RawImageNode;
using engine::TextNode;
using engine::ViewNode;

constexpr int kTabs = 6;
constexpr int kSortOptions = 5; // all rarities, then rarities 0 to 3

engine::Button* ButtonOf(engine::GameObject& root, const std::string& name) {
    return engine::FindWidget<engine::Button>(root, name);
}

std::string Text(const std::string& key, Skerry::eTextCategory category) {
    return Skerry::QX_Localization::Instance().GetText(key, category);
}

std::string LevelText(int level) { return sys::Format(Text("OnlyEn_Lv_X", Skerry::eTextCategory::OnlyEn), level); }

bool IsPartnerKind(int kind) { return kind >= 31 && kind <= 41; }

// One ability line of the target's panels (the detail popup's panels fill them).
ViewNode AbilityRowNode() {
    return ViewNode("row").Inactive().Children({
        TextNode("textAbilityName"),
        TextNode("textAbility"),
        ImageNode("iconAbilityArrow_0", "arrow_down").Inactive(),
        ImageNode("iconAbilityArrow_1", "arrow_up").Inactive(),
    });
}

void BuildPopup(engine::GameObject& root) {
    ViewNode tabs("tabs");
    for (int i = 0; i < kTabs; ++i) {
        static const char* const labels[] = {"Rod", "Reel", "Lure", "Line", "Partner item", "Material"};
        tabs.Child(ButtonNode("Button_Tab_off_" + std::to_string(i), labels[i]));
        tabs.Child(ButtonNode("Button_Tab_on_" + std::to_string(i), labels[i]).Inactive());
    }
    ViewNode sortList = ViewNode("sortListObj").Inactive();
    for (int i = 0; i < kSortOptions; ++i)
        sortList.Child(ButtonNode("btnSortType_" + std::to_string(i), "rarity"));
    sortList.Child(ButtonNode("btnCloseSortList", "Close"));
    ViewNode("Popup_ItemTrade")
        .Stretch()
        .Group()
        .Add<Popup_ItemTrade>()
        .Children({
            TextNode("Text_Title", "Item trade"),
            std::move(tabs),
            ButtonNode("btnCheckEnable", "Only what I can trade").Children({ImageNode("Image_Check", "check").Inactive()}),
            ButtonNode("btnSort").Children({TextNode("Text_Sort")}),
            std::move(sortList),
            ViewNode("content").Children({
                ButtonNode("itemTemplate")
                    .Inactive()
                    .Add<ItemTradeListUnit>()
                    .Children({
                        TextNode("txtName"),
                        TextNode("txtTier"),
                        TextNode("txtLevel"),
                        ImageNode("selectedMark", "selected").Inactive(),
                        ViewNode("_tierLocked")
                            .Stretch()
                            .Inactive()
                            .Add<ListUnitTierLocked>()
                            .Children({ImageNode("icon"), TextNode("amount"), TextNode("lv"), TextNode("tier"),
                                       ButtonNode("unlock", "Unlock")}),
                    }),
            }),
            TextNode("Text_NoListInfo", "Nothing to trade here").Inactive(),
            ViewNode("targetItemInfo")
                .Add<ItemTrade_TargetItemInfo>()
                .Children({
                    RawImageNode("iconBg"),
                    ViewNode("icon").Add<AtlasImage>(),
                    RawImageNode("iconFrame"),
                    TextNode("txtItemTier"),
                    TextNode("txtItemLevel"),
                    TextNode("txtItemName"),
                    TextNode("txtItemExplain").Inactive(),
                    ViewNode("itemAbility").Add<CommonItemInfo_Ability>().Inactive().Children({
                        ViewNode("content").Children({AbilityRowNode()}),
                    }),
                    ViewNode("partnerItemAbility").Add<CommonItemInfo_PartnerItemAbility>().Inactive().Children({
                        ViewNode("content").Children({AbilityRowNode()}),
                    }),
                    TextNode("txtItemHaveCount"),
                    ButtonNode("btnTargetDetail", "Detail"),
                }),
            TextNode("Text_NeedSelectItemInfo", "Choose a trade").Inactive(),
            ViewNode("needItemInfo")
                .Add<ItemTrade_NeedItemInfo>()
                .Children({
                    ViewNode("needContent").Children({
                        ViewNode("needItemTemplate")
                            .Inactive()
                            .Add<ItemTradeNeedItemListUnit>()
                            .Children({
                                RawImageNode("iconBg"),
                                ViewNode("icon").Add<AtlasImage>(),
                                RawImageNode("iconFrame"),
                                ImageNode("reinforceBg", "reinforce_bg").Inactive(),
                                TextNode("textReinforceCount"),
                                TextNode("txtCount"),
                                ImageNode("choiceItemBlind", "choose").Inactive(),
                                ButtonNode("btnItemChoice", "Choose"),
                                ButtonNode("btnItemInfo", "Detail"),
                            }),
                    }),
                    ButtonNode("btnCountMin", "Min"),
                    ButtonNode("btnCountSub", "-"),
                    TextNode("Text_TradeCount"),
                    ButtonNode("btnCountAdd", "+"),
                    ButtonNode("btnCountMax", "Max"),
                }),
            ViewNode("tradeBtnInfo").Children({
                ViewNode("iconTradeCost").Add<AtlasImage>(),
                TextNode("Text_TradeCost"),
                ButtonNode("Button_Trade", "Trade"),
            }),
            ButtonNode("Button_Close", "Close"),
        })
        .BuildRoot(root);
}

void BuildResult(engine::GameObject& root) {
    ViewNode("Popup_ItemTradeResult")
        .Stretch()
        .Group()
        .Add<Popup_ItemTradeResult>()
        .Children({
            TextNode("Text_Title", "Traded"),
            RawImageNode("iconBg"),
            ViewNode("icon").Add<AtlasImage>(),
            RawImageNode("iconFrame"),
            TextNode("textItemName"),
            ImageNode("reinforceBg", "reinforce_bg").Inactive(),
            TextNode("textReinforce").Inactive(),
            ButtonNode("btnResultOk", "OK"),
        })
        .BuildRoot(root);
}

// The rarity of a row's target: the partner item's on the partner tab, the
// item's elsewhere; -1 without a row.
int TargetRarity(const tb_ItemTradeEx& row, bool partnerTab) {
    if (partnerTab) {
        const auto target = TableData::Instance().GetPartnerItem(row.ItemIndex);
        return target ? target->Rarity : -1;
    }
    const auto target = TableData::Instance().GetItem(row.ItemIndex);
    return target ? target->Rarity : -1;
}

int PartnerHeld(int index, bool firstCountWhenStacked) {
    const auto partners = Rivercast::GameIoc::PartnerViewModel();
    if (!partners) return 0;
    const auto entries = partners->GetPartnerItems(index);
    if (entries.empty()) return 0;
    const auto row = TableData::Instance().GetPartnerItem(index);
    if (firstCountWhenStacked && row && row->ItemStack > 1 && entries.front()->Item) return entries.front()->Item->count;
    return static_cast<int>(entries.size());
}

} // namespace

// ---------------------------------------------------------------- rules

bool Popup_ItemTrade::CheckEnableTradeItem(const tb_ItemTradeEx& row) {
    bool result = false;
    const auto& kinds = row.NeedItemType_Normalized;
    const auto& indexes = row.NeedItemIndex_Normalized;
    const auto& counts = row.NeedItemCount_Normalized;
    const auto inventory = Rivercast::GameIoc::InventoryViewModel();
    for (std::size_t i = 0; i < indexes.size() && i < kinds.size() && i < counts.size(); ++i) {
        if (indexes[i] <= 0) continue;
        const int kind = kinds[i];
        int held = 0;
        if (kind >= 1 && kind <= 4) held = inventory ? inventory->GetTradableHaveItemCount(kind, indexes[i]) : 0;
        else if (kind == 9) held = inventory ? inventory->GetStackItemCount(indexes[i]) : 0;
        else if (IsPartnerKind(kind)) held = PartnerHeld(indexes[i], true);
        if (held < counts[i]) return false;
        result = true;
    }
    return result;
}

bool Popup_ItemTrade::NeedsConfirmation(const tb_ItemTradeEx& row) {
    if (row.NeedItemType_Normalized.empty()) return false;
    const int kind = row.NeedItemType_Normalized.front();
    return (kind >= 1 && kind <= 4) || (IsPartnerKind(kind) && kind != 38);
}

// ---------------------------------------------------------------- the popup

void Popup_ItemTrade::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_ItemTrade", &BuildPopup);
    Popup_ItemTradeResult::RegisterTemplate();
}

void Popup_ItemTrade::Awake() {
    PopupViewController::Awake();
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    using P = Popup_ItemTrade;
    for (int i = 0; i < kTabs; ++i)
        for (const char* state : {"Button_Tab_off_", "Button_Tab_on_"})
            Skerry::OnClick<P>(ButtonOf(go, state + std::to_string(i)), this,
                               std::function<void(P&)>([i](P& p) { p.OnBtnItemTradeTabType(i); }));
    for (int i = 0; i < kSortOptions; ++i) {
        auto* option = ButtonOf(go, "btnSortType_" + std::to_string(i));
        Skerry::OnClick<P>(option, this, std::function<void(P&)>([i](P& p) { p.OnBtnSortType(i); }));
        // Option i names the rarity filter i - 1 (0: all rarities).
        if (auto* label = option ? option->gameObject().GetComponentInChildren<engine::Text>(true) : nullptr)
            label->text = Text(sys::Format("Itemtrade_DropdownBox{0}", i + 1), Skerry::eTextCategory::Itemtrade);
    }
    Skerry::OnClick(ButtonOf(go, "btnCloseSortList"), this, &P::OnBtnCloseSortList);
    Skerry::OnClick(ButtonOf(go, "btnCheckEnable"), this, &P::OnBtnCheckEnableTradeList);
    Skerry::OnClick(ButtonOf(go, "btnSort"), this, &P::OnBtnSort);
    Skerry::OnClick(ButtonOf(go, "Button_Trade"), this, &P::OnBtnTrade);
    Skerry::OnClick(ButtonOf(go, "Button_Close"), this, &P::OnBtnClose);
    ItemPopupParts::Show(go, "itemTemplate", false);
    if (auto* target = engine::FindChild(go, "targetItemInfo"))
        targetItemInfo = engine::Ref<ItemTrade_TargetItemInfo>(target->GetComponent<ItemTrade_TargetItemInfo>());
    if (auto* need = engine::FindChild(go, "needItemInfo"))
        needItemInfo = engine::Ref<ItemTrade_NeedItemInfo>(need->GetComponent<ItemTrade_NeedItemInfo>());
}

void Popup_ItemTrade::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    m_didOk = parameters.GetValueOrDefault<std::function<void()>>("did_ok", {});
    nowItemTradeTabType = eItemTradeTabType::Rod;
    itemTradeListUnitList.clear();
    Skerry::QX_DataManager::Instance().itemTradeSortType = -1;
    if (auto* tutorial = TutorialManager::Instance()) tutorial->CheckContentsTutorial(eContentsTutorialType::ItemTrade);
    SetCheckImage();
    SetSortName();
    ItemPopupParts::Show(gameObject(), "sortListObj", false);
    SetTab();
    SetData();
}

void Popup_ItemTrade::Hide() {
    PopupViewController::Hide();
    auto action = std::move(m_didOk);
    m_didOk = nullptr;
    if (action) action();
}

void Popup_ItemTrade::SetCheckImage() {
    ItemPopupParts::Show(gameObject(), "Image_Check", Skerry::QX_DataManager::Instance().isCheckEnableItemTradeList);
}

void Popup_ItemTrade::SetSortName() {
    const int sort = Skerry::QX_DataManager::Instance().itemTradeSortType;
    ItemPopupParts::SetText(gameObject(), "Text_Sort",
                            Text(sys::Format("Itemtrade_DropdownBox{0}", sort + 2), Skerry::eTextCategory::Itemtrade));
}

void Popup_ItemTrade::SetTab() {
    const int tab = static_cast<int>(nowItemTradeTabType);
    for (int i = 0; i < kTabs; ++i) {
        ItemPopupParts::Show(gameObject(), ("Button_Tab_off_" + std::to_string(i)).c_str(), i != tab);
        ItemPopupParts::Show(gameObject(), ("Button_Tab_on_" + std::to_string(i)).c_str(), i == tab);
    }
}

void Popup_ItemTrade::OnBtnItemTradeTabType(int tabType) {
    if (tabType == static_cast<int>(nowItemTradeTabType) || tabType < 0 || tabType >= kTabs) return;
    Skerry::QX_Sound::Instance().PlayEffect("FX_BT_Tab");
    nowItemTradeTabType = static_cast<eItemTradeTabType>(tabType);
    SetTab();
    SetData();
}

void Popup_ItemTrade::OnBtnCheckEnableTradeList() {
    auto& data = Skerry::QX_DataManager::Instance();
    data.isCheckEnableItemTradeList = !data.isCheckEnableItemTradeList;
    SetCheckImage();
    SetData();
}

void Popup_ItemTrade::OnBtnSort() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    ItemPopupParts::Show(gameObject(), "sortListObj", true);
}

void Popup_ItemTrade::OnBtnSortType(int sortRarity) {
    Skerry::QX_DataManager::Instance().itemTradeSortType = sortRarity - 1;
    SetSortName();
    OnBtnCloseSortList();
    SetData();
}

void Popup_ItemTrade::OnBtnCloseSortList() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    ItemPopupParts::Show(gameObject(), "sortListObj", false);
}

void Popup_ItemTrade::RefreshList() {
    SetTab();
    SetData();
}

void Popup_ItemTrade::SetData() {
    engine::GameObject& go = gameObject();
    nowSelectTargetItemListArrIndex = 0;
    auto* content = engine::FindChild(go, "content");
    auto* cellTemplate = engine::FindChild(go, "itemTemplate");
    if (!content || !cellTemplate) return;
    if (auto* rect = content->GetComponent<engine::RectTransform>()) rect->anchoredPosition = engine::Vector2(0, 0);
    Skerry::ClearChildren(*content, cellTemplate);
    itemTradeListUnitList.clear();
    const auto& data = Skerry::QX_DataManager::Instance();
    const bool partnerTab = nowItemTradeTabType == eItemTradeTabType::PartnerItem;
    tbItemTradeList = TableData::Instance().GetTbItemTradeList(static_cast<int>(nowItemTradeTabType));
    if (data.itemTradeSortType != -1)
        std::erase_if(tbItemTradeList, [&](const auto& row) {
            return !row || TargetRarity(*row, partnerTab) != data.itemTradeSortType;
        });
    if (data.isCheckEnableItemTradeList)
        std::erase_if(tbItemTradeList, [](const auto& row) { return !row || !CheckEnableTradeItem(*row); });
    for (std::size_t k = 0; k < tbItemTradeList.size(); ++k) {
        auto* cell = Skerry::IBaseUi::CreateChild(content, *cellTemplate);
        if (!cell) continue;
        cell->SetActive(true);
        cell->SetName("itemList_" + std::to_string(k));
        auto* unit = cell->GetComponent<ItemTradeListUnit>();
        if (!unit) continue;
        unit->Init(*this, tbItemTradeList[k], static_cast<int>(k));
        itemTradeListUnitList.emplace_back(unit);
    }
    const bool empty = itemTradeListUnitList.empty();
    Skerry::SetShown(targetItemInfo, !empty);
    Skerry::SetShown(needItemInfo, !empty);
    ItemPopupParts::Show(go, "tradeBtnInfo", !empty);
    ItemPopupParts::Show(go, "Text_NoListInfo", empty);
    ItemPopupParts::Show(go, "Text_NeedSelectItemInfo", empty);
    if (empty) return;
    if (auto* first = itemTradeListUnitList.front().get()) first->SetSelected(true);
    SetTargetItemInfo();
}

std::shared_ptr<tb_ItemTradeEx> Popup_ItemTrade::SelectedRow() const {
    const auto k = static_cast<std::size_t>(nowSelectTargetItemListArrIndex);
    return k < tbItemTradeList.size() ? tbItemTradeList[k] : nullptr;
}

void Popup_ItemTrade::SetTargetItemFromSlot(int position) {
    const auto k = static_cast<std::size_t>(nowSelectTargetItemListArrIndex);
    if (k < itemTradeListUnitList.size())
        if (auto* previous = itemTradeListUnitList[k].get()) previous->SetSelected(false);
    nowSelectTargetItemListArrIndex = position;
    SetTargetItemInfo();
}

void Popup_ItemTrade::SetTargetItemInfo() {
    const auto row = SelectedRow();
    if (!row) return;
    if (auto* target = targetItemInfo.get()) target->Init(row);
    if (auto* need = needItemInfo.get()) need->Init(*this, row);
    CheckTradeCondition();
    if (auto* icon = engine::FindWidget<AtlasImage>(gameObject(), "iconTradeCost")) {
        icon->SetAtlas(AtlasManager::Instance()->GetAtlas(AtlasManager::AtlasType::Item));
        icon->SetSpriteName(ResourceHelper::ItemSpriteName(row->CostIndex));
    }
    SetCostInfo();
}

void Popup_ItemTrade::SetCostInfo() {
    const auto row = SelectedRow();
    const auto* need = needItemInfo.get();
    const long long cost = row ? static_cast<long long>(need ? need->tradeCount : 1) * row->Cost : 0;
    ItemPopupParts::SetText(gameObject(), "Text_TradeCost", std::to_string(cost));
}

void Popup_ItemTrade::CheckTradeCondition() {
    const auto row = SelectedRow();
    const auto* need = needItemInfo.get();
    if (!row || !need) return;
    const auto players = Rivercast::GameIoc::PlayerViewModel();
    const int amount = ItemPopupParts::ClampToInt(static_cast<long long>(need->tradeCount) * row->Cost);
    const bool enough = players && players->CompareConsumeItemCount(row->CostIndex, amount);
    if (auto* text = ItemPopupParts::TextOf(gameObject(), "Text_TradeCost"))
        text->color = enough ? engine::Color::white() : engine::Color::red();
    if (auto* button = ButtonOf(gameObject(), "Button_Trade")) button->SetInteractable(enough && need->IsEnableTrade());
}

void Popup_ItemTrade::SetAddTradeCountInfo() {
    SetCostInfo();
    CheckTradeCondition();
}

void Popup_ItemTrade::OnBtnTrade() {
    const auto row = SelectedRow();
    if (!row) return;
    if (!NeedsConfirmation(*row)) {
        GoItemTrade();
        return;
    }
    const engine::Ref<Popup_ItemTrade> self(this);
    Skerry::QX_PopupManager::OpenPopupLobby(Skerry::ePopupType::ButtonType2,
                                            Text("Itemtrade_Guide", Skerry::eTextCategory::Itemtrade), "", [self] {
                                                if (auto* popup = self.get()) popup->GoItemTrade();
                                            });
}

namespace {

// What one trade sent. Its answer takes the needs of this, whatever the popup
// shows when it comes (another count, tab or target), and takes them also
// when the popup has closed meanwhile.
struct SentTrade {
    std::shared_ptr<tb_ItemTradeEx> row;
    int count = 1;
    std::shared_ptr<ItemInfo> chosenItem;
    std::shared_ptr<PartnerItemPair> chosenPartner;
};

// The piece chosen for a need slot, when it answers the slot: an item of the
// slot's kind and index, or a partner entry of its index.
std::shared_ptr<ItemInfo> ChosenItemFor(const SentTrade& sent, int kind, int index) {
    const auto& item = sent.chosenItem;
    return item && item->itemType == kind && item->itemIndex == index ? item : nullptr;
}

std::shared_ptr<PartnerItemPair> ChosenPartnerFor(const SentTrade& sent, int index) {
    const auto& pair = sent.chosenPartner;
    return pair && pair->Item && pair->Item->item_idx == index ? pair : nullptr;
}

// Takes the needs of the trade that was sent out of the bag.
void RemoveTradeNeeds(const SentTrade& sent) {
    if (!sent.row) return;
    const long long t = sent.count;
    const auto inventory = Rivercast::GameIoc::InventoryViewModel();
    const auto partners = Rivercast::GameIoc::PartnerViewModel();
    const auto& kinds = sent.row->NeedItemType_Normalized;
    const auto& indexes = sent.row->NeedItemIndex_Normalized;
    const auto& counts = sent.row->NeedItemCount_Normalized;
    for (std::size_t i = 0; i < counts.size() && i < kinds.size() && i < indexes.size(); ++i) {
        const int n = counts[i];
        if (n <= 0) continue;
        const int kind = kinds[i];
        const int index = indexes[i];
        const int amount = ItemPopupParts::ClampToInt(t * n);
        if (kind >= 1 && kind <= 4) {
            if (const auto item = ChosenItemFor(sent, kind, index); item && inventory) inventory->RemoveHaveItem(*item, 1);
        } else if (kind == 9) {
            if (inventory) inventory->RemoveStackItemCount(index, amount);
        } else if (IsPartnerKind(kind) && partners && !partners->GetPartnerItems(index).empty()) {
            const auto partnerRow = TableData::Instance().GetPartnerItem(index);
            if (partnerRow && partnerRow->ItemStack > 1) partners->RemoveStackItem(index, amount);
            else if (const auto pair = ChosenPartnerFor(sent, index)) partners->RemoveItem(pair->Item->idx);
        }
    }
}

} // namespace

void Popup_ItemTrade::GoItemTrade() {
    const auto row = SelectedRow();
    const auto* need = needItemInfo.get();
    if (!row || !need) return;
    SentTrade sent{row, need->tradeCount, need->choiceItemInfo, need->choicePartnerItemInfo};
    int uid = 0;
    const auto& kinds = row->NeedItemType_Normalized;
    const auto& indexes = row->NeedItemIndex_Normalized;
    const auto& counts = row->NeedItemCount_Normalized;
    for (std::size_t i = 0; i < counts.size() && i < kinds.size() && i < indexes.size(); ++i) {
        if (counts[i] <= 0) continue;
        const int kind = kinds[i];
        if (kind >= 1 && kind <= 4) {
            if (const auto item = ChosenItemFor(sent, kind, indexes[i])) uid = item->itemUId;
            else engine::Log::Warning(sys::Format("Trade {0}: need slot {1} has no chosen item", row->Index, i));
        } else if (IsPartnerKind(kind) && kind != 38) {
            if (const auto pair = ChosenPartnerFor(sent, indexes[i])) uid = pair->Item->idx;
            else engine::Log::Warning(sys::Format("Trade {0}: need slot {1} has no chosen partner item", row->Index, i));
        }
    }
    exchangedItem = nullptr;
    exchangedPartnerItem = nullptr;
    using Rivercast::Service::ExchangeItemService;
    auto service = ExchangeItemService::Spawn();
    service->Context->item_trade_idx = row->Index;
    service->Context->item_trade_count = sent.count;
    service->Context->user_item_idx = uid;
    const engine::Ref<Popup_ItemTrade> self(this);
    Rivercast::HoldUntilAnswered(service->Request(true),
                                 Skerry::RequestGuard::Take(ButtonOf(gameObject(), "Button_Trade")))
        ->OnSuccess([self, sent](const ExchangeItemService::ResponseContext& answer) {
            if (answer.player)
                if (const auto players = Rivercast::GameIoc::PlayerViewModel()) players->UpdatePlayer(answer.player);
            auto* popup = self.get();
            if (popup) popup->itemTradeSuccessType = static_cast<eItemTradeSuccessType>(answer.succes_type);
            if (answer.exchange_partner_item) {
                if (popup) popup->exchangedPartnerItem = answer.exchange_partner_item;
                Skerry::QX_App::AnalyseTracklet("item_trade");
                if (const auto partners = Rivercast::GameIoc::PartnerViewModel())
                    partners->AddItem(*answer.exchange_partner_item, true);
            } else if (answer.exchange_item) {
                if (popup) popup->exchangedItem = answer.exchange_item;
                Skerry::QX_App::AnalyseTracklet("item_trade");
                if (const auto inventory = Rivercast::GameIoc::InventoryViewModel())
                    inventory->AddItem(*answer.exchange_item, 1);
            } else {
                engine::Log::Warning("The trade's answer carries no received item");
            }
            RemoveTradeNeeds(sent);
            // The result opens over the popup only while it is still shown.
            if (popup && popup->IsVisible) popup->SuccessItemTrade();
        });
}

void Popup_ItemTrade::SuccessItemTrade() {
    if (auto* target = targetItemInfo.get()) target->SetHaveCount();
    SetData();
    auto* result = FlowNavigationHelper::PushPopup<Popup_ItemTradeResult>(Rivercast::ePopupUi::Popup_ItemTradeResult);
    if (!result) return;
    if (!result->Open(nowItemTradeTabType, itemTradeSuccessType, exchangedItem, exchangedPartnerItem))
        FlowNavigationHelper::Pop(result);
}

void Popup_ItemTrade::OnBtnClose() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    FlowNavigationHelper::Pop(this);
}

// ---------------------------------------------------------------- a cell

void ItemTradeListUnit::Awake() {
    engine::GameObject& go = gameObject();
    _tierLocked = engine::Ref<ListUnitTierLocked>(engine::FindWidget<ListUnitTierLocked>(go, "_tierLocked"));
    const engine::Ref<ItemTradeListUnit> self(this);
    if (auto* button = go.GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            auto* cell = self.get();
            if (!cell) return;
            // The overlay's command decides, so a locked cell does nothing.
            if (auto* lock = cell->_tierLocked.get(); lock && lock->UnlockCommand && lock->gameObject().activeSelf()) {
                lock->UnlockCommand->Execute();
                return;
            }
            cell->OnBtnSelect();
        });
    tierUps_ = engine::MessageBroker::Default().Receive<ListUnitTierLocked::TierUpMessage>().Subscribe(
        [self](const ListUnitTierLocked::TierUpMessage&) {
            auto* cell = self.get();
            // A cell already taken out by a rebuild (this message's) is gone.
            if (!cell || !cell->gameObject().activeSelf() || !cell->tbItemTrade) return;
            if (auto* popup = cell->popupItemTradeUi.get()) popup->RefreshList();
        });
}

void ItemTradeListUnit::OnDestroy() {
    tierUps_.Dispose();
    selectable_.Dispose();
    executed_.Dispose();
}

void ItemTradeListUnit::Init(Popup_ItemTrade& popup, std::shared_ptr<tb_ItemTradeEx> row, int position) {
    popupItemTradeUi = engine::Ref<Popup_ItemTrade>(&popup);
    tbItemTrade = std::move(row);
    count = position;
    tbItemEx = nullptr;
    tbPartnerItemEx = nullptr;
    if (!tbItemTrade) return;
    std::string name;
    int rarity = -1, tier = 0, level = 0;
    if (Popup_ItemTrade::IsPartnerItem(tbItemTrade->ItemType)) tbPartnerItemEx = TableData::Instance().GetPartnerItem(tbItemTrade->ItemIndex);
    // A target of another kind (a ticket) is an item row.
    if (!tbPartnerItemEx) tbItemEx = TableData::Instance().GetItem(tbItemTrade->ItemIndex);
    if (tbPartnerItemEx) {
        name = TableExtension::GetName(*tbPartnerItemEx);
        rarity = tbPartnerItemEx->Rarity;
    } else if (tbItemEx) {
        name = TableExtension::GetName(*tbItemEx);
        rarity = tbItemEx->Rarity;
        tier = tbItemEx->TierMatch;
        level = tbItemEx->ItemLevel;
    } else {
        engine::Log::Warning(sys::Format("Trade {0}: target {1} has no table row", tbItemTrade->Index, tbItemTrade->ItemIndex));
    }
    engine::GameObject& go = gameObject();
    ItemPopupParts::Show(go, "txtTier", tier > 0);
    ItemPopupParts::SetText(go, "txtTier", sys::Format("T{0}", tier));
    ItemPopupParts::SetText(go, "txtLevel", LevelText(level));
    ItemPopupParts::SetText(go, "txtName", name);
    for (const char* text : {"txtTier", "txtLevel", "txtName"}) ItemPopupParts::PaintRarity(ItemPopupParts::TextOf(go, text), rarity);
    SetSelected(false);
    selectable_.Dispose();
    executed_.Dispose();
    auto* lock = _tierLocked.get();
    if (!lock) return;
    lock->gameObject().SetActive(tier > 0);
    if (tier <= 0) return;
    lock->Setup(tier, ListUnitTierLocked::OwnerType::Itemtrade);
    if (!lock->UnlockCommand) return;
    const engine::Ref<ItemTradeListUnit> self(this);
    executed_ = lock->UnlockCommand->Subscribe([self](const engine::Unit&) {
        if (auto* cell = self.get()) cell->OnBtnSelect();
    });
}

bool ItemTradeListUnit::IsSelectable() const {
    const auto* lock = _tierLocked.get();
    return !lock || !lock->gameObject().activeSelf() || lock->_state.Value() == ListUnitTierLocked::State::Unlocked;
}

void ItemTradeListUnit::SetSelected(bool selected) { ItemPopupParts::Show(gameObject(), "selectedMark", selected); }

void ItemTradeListUnit::OnBtnSelect() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    auto* popup = popupItemTradeUi.get();
    if (!popup || popup->nowSelectTargetItemListArrIndex == count) return;
    SetSelected(true);
    popup->SetTargetItemFromSlot(count);
}

// ---------------------------------------------------------------- the target

void ItemTrade_TargetItemInfo::Awake() {
    if (_wired) return;
    _wired = true;
    Skerry::OnClick(ButtonOf(gameObject(), "btnTargetDetail"), this, &ItemTrade_TargetItemInfo::OnBtnItemDetailInfo);
}

void ItemTrade_TargetItemInfo::Init(std::shared_ptr<tb_ItemTradeEx> row) {
    Awake();
    tbItemTrade = std::move(row);
    tbItem = nullptr;
    tbPartnerItem = nullptr;
    engine::GameObject& go = gameObject();
    if (!tbItemTrade) return;
    std::string name, explain;
    int rarity = -1, tier = 0, level = 0;
    auto* icon = engine::FindWidget<AtlasImage>(go, "icon");
    auto* itemAbility = engine::FindWidget<CommonItemInfo_Ability>(go, "itemAbility");
    auto* partnerItemAbility = engine::FindWidget<CommonItemInfo_PartnerItemAbility>(go, "partnerItemAbility");
    ItemPopupParts::Show(go, "txtItemExplain", false);
    if (itemAbility) itemAbility->SetActive(false);
    if (partnerItemAbility) partnerItemAbility->SetActive(false);
    if (tbItemTrade->TabType == static_cast<int>(eItemTradeTabType::PartnerItem)) {
        tbPartnerItem = TableData::Instance().GetPartnerItem(tbItemTrade->ItemIndex);
        if (tbPartnerItem) {
            rarity = tbPartnerItem->Rarity;
            name = TableExtension::GetName(*tbPartnerItem);
            explain = TableExtension::GetDesc(*tbPartnerItem);
            if (partnerItemAbility) partnerItemAbility->Open(tbPartnerItem);
        }
        if (icon) {
            icon->SetAtlas(AtlasManager::Instance()->GetAtlas(AtlasManager::AtlasType::PartnerItem));
            icon->SetSpriteName(ResourceHelper::PartnerItemSpriteName(tbItemTrade->ItemIndex));
        }
    } else {
        tbItem = TableData::Instance().GetItem(tbItemTrade->ItemIndex);
        if (tbItem) {
            rarity = tbItem->Rarity;
            tier = tbItem->TierMatch;
            level = tbItem->ItemLevel;
            name = TableExtension::GetName(*tbItem);
            explain = TableExtension::GetExplain(*tbItem);
            // Materials explain themselves; tackle shows its abilities.
            if (tbItemTrade->TabType == static_cast<int>(eItemTradeTabType::MaterialItem))
                ItemPopupParts::Show(go, "txtItemExplain", true);
            else if (itemAbility)
                itemAbility->Open(tbItem, nullptr);
        }
        if (icon) {
            icon->SetAtlas(AtlasManager::Instance()->GetAtlas(AtlasManager::AtlasType::Item));
            icon->SetSpriteName(ResourceHelper::ItemSpriteName(tbItemTrade->ItemIndex));
        }
    }
    ItemPopupParts::SetRarity(go, rarity, "iconBg", "iconFrame", nullptr);
    ItemPopupParts::SetText(go, "txtItemName", name);
    ItemPopupParts::Show(go, "txtItemTier", tier > 0);
    ItemPopupParts::SetText(go, "txtItemTier", sys::Format("T{0}", tier));
    ItemPopupParts::SetText(go, "txtItemLevel", LevelText(level));
    for (const char* text : {"txtItemTier", "txtItemLevel", "txtItemName"})
        ItemPopupParts::PaintRarity(ItemPopupParts::TextOf(go, text), rarity);
    ItemPopupParts::SetText(go, "txtItemExplain", explain);
    SetHaveCount();
}

void ItemTrade_TargetItemInfo::SetHaveCount() {
    if (!tbItemTrade) return;
    const int tab = tbItemTrade->TabType;
    const int index = tbItemTrade->ItemIndex;
    const auto inventory = Rivercast::GameIoc::InventoryViewModel();
    int held = 0;
    if (tab >= 0 && tab <= 3) held = inventory ? inventory->GetHaveItemCount(tab + 1, index) : 0;
    else if (tab == 4) held = PartnerHeld(index, true);
    else if (tab == 5) held = inventory ? inventory->GetStackItemCount(index) : 0;
    ItemPopupParts::SetText(gameObject(), "txtItemHaveCount", std::to_string(held));
}

void ItemTrade_TargetItemInfo::OnBtnItemDetailInfo() {
    if (!tbItemTrade) return;
    if (auto* popup = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(Rivercast::ePopupUi::Popup_CommonItemInfo))
        popup->Open(tbItemTrade->ItemIndex, Popup_CommonItemInfo::eButtonType::Normal, nullptr);
}

// ---------------------------------------------------------------- the result

void Popup_ItemTradeResult::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_ItemTradeResult",
                                        &BuildResult);
}

void Popup_ItemTradeResult::Awake() {
    PopupViewController::Awake();
    if (_wired) return;
    _wired = true;
    Skerry::OnClick(ButtonOf(gameObject(), "btnResultOk"), this, &Popup_ItemTradeResult::OnBtnOk);
}

bool Popup_ItemTradeResult::Open(eItemTradeTabType tab, eItemTradeSuccessType type,
                                 const std::shared_ptr<Popup_ItemTrade::ItemRecord>& item,
                                 const std::shared_ptr<Popup_ItemTrade::PartnerRecord>& partnerItem) {
    (void)type; // every outcome shows the same
    engine::GameObject& go = gameObject();
    auto* icon = engine::FindWidget<AtlasImage>(go, "icon");
    // The record that came decides, whatever the tab.
    if (partnerItem) {
        if (tab != eItemTradeTabType::PartnerItem) engine::Log::Warning("The trade brought a partner item on an item tab");
        itemIndex = partnerItem->item_idx;
        itemReinforce = 0;
        const auto row = TableData::Instance().GetPartnerItem(itemIndex);
        itemRarity = row ? row->Rarity : 0;
        itemName = row ? TableExtension::GetName(*row) : "";
        if (icon) {
            icon->SetAtlas(AtlasManager::Instance()->GetAtlas(AtlasManager::AtlasType::PartnerItem));
            icon->SetSpriteName(ResourceHelper::PartnerItemSpriteName(itemIndex));
        }
    } else if (item) {
        if (tab == eItemTradeTabType::PartnerItem) engine::Log::Warning("The trade brought an item on the partner item tab");
        itemIndex = item->item_idx;
        itemReinforce = item->reinforce;
        const auto row = TableData::Instance().GetItem(itemIndex);
        itemRarity = row ? row->Rarity : 0;
        itemName = row ? TableExtension::GetName(*row) : "";
        if (icon) {
            icon->SetAtlas(AtlasManager::Instance()->GetAtlas(AtlasManager::AtlasType::Item));
            icon->SetSpriteName(ResourceHelper::ItemSpriteName(itemIndex));
        }
    } else {
        engine::Log::Error("The trade's answer carries no received item: there is no result to show");
        return false;
    }
    ItemPopupParts::SetRarity(go, itemRarity, "iconBg", "iconFrame", nullptr);
    ItemPopupParts::SetText(go, "textItemName", itemName);
    ItemPopupParts::Show(go, "reinforceBg", itemReinforce > 0);
    ItemPopupParts::Show(go, "textReinforce", itemReinforce > 0);
    ItemPopupParts::SetText(go, "textReinforce", itemReinforce > 0 ? sys::Format("+{0}", itemReinforce) : "");
    return true;
}

void Popup_ItemTradeResult::Hide() {
    PopupViewController::Hide();
    auto action = std::move(m_didOk);
    m_didOk = nullptr;
    if (action) action();
}

void Popup_ItemTradeResult::OnBtnOk() { FlowNavigationHelper::Pop(this); }

/*
 * Runs one reinforcement attempt on an item, from choosing how to pay to opening the result. Show
 * loads the item's step rows and fills the panels, and SetTabInfo picks the cost type, whose panel
 * SetCostInfo feeds with the row of the next step. OnBtnOk sends the attempt together with a
 * snapshot of what it pays with; the answer is applied to the bag from that snapshot, then
 * ResultReinforce plays the animation whose event opens the result popup. The flags isReinforceAni
 * and _resultOpened keep that sequence from being started again or finished twice. The item and
 * ability panels at the end draw the piece and its values before and after the step.
 */
#include "items/screens/Popup_ItemReinforce.h"

#include <algorithm>
#include <string>

#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "data/ResourceHelper.h"
#include "data/TableData.h"
#include "data/TableExtension.h"
#include "data/tables/tb_Item.h"
#include "data/tables/tb_ItemReinforce.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/GameMessenger.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/RequestGuard.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "items/InventoryUiMessages.h"
#include "items/InventoryViewModel.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "items/screens/ItemReinforceCostPanels.h"
#include "player/PlayerViewModel.h"
#include "protocol/HoldUntilAnswered.h"
#include "protocol/services/ItemServices.h"

using Rivercast::FlowNavigationHelper;
using Skerry::SetShown;

namespace {

using engine::ButtonNode;
using engine::ImageNode;
using engine::RawImageNode;
using engine::TextNode;
using engine::ViewNode;
using NeedType = eItemReinforceNeedItemType;

// A name that finds no text widget is skipped without a message, so a misspelt name shows up just
// as text that stays unchanged.
void SetText(engine::GameObject& root, const std::string& name, const std::string& text) {
    if (auto* t = engine::FindWidget<engine::Text>(root, name)) t->text = text;
}
void ShowChild(engine::GameObject& root, const std::string& name, bool shown) { SetShown(engine::FindChild(root, name), shown); }

constexpr const char* kIdleState = "idle";
// How long the attempt's animation runs before the result opens.
constexpr float kReinforceSeconds = 1.0f;

// The attempt clip carries no motion data here. It serves as a timer whose event, placed at the
// clip's full length, reaches ReceiveAnimationEvent and from there opens the result.
std::shared_ptr<const engine::AnimatorController> ReinforceController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Popup_ItemReinforce";
    engine::AnimationClip attempt{Popup_ItemReinforce::kReinforceState, kReinforceSeconds, false, {}};
    attempt.events.push_back(engine::AnimationEvent{kReinforceSeconds, Popup_ItemReinforce::kReinforceEvent, {}, 0.0f, 0});
    controller->clips = {attempt};
    // The idle state names no clip, so the event cannot fire until ResultReinforce plays the
    // attempt state.
    controller->states = {engine::AnimatorState{kIdleState, "", 1.0f},
                          engine::AnimatorState{Popup_ItemReinforce::kReinforceState, Popup_ItemReinforce::kReinforceState, 1.0f}};
    controller->defaultState = kIdleState;
    return controller;
}

// Shared by the two kinds of material. A single piece has to be picked from the bag and gets the
// choose button; a stack is identified by the step's row, so there is nothing to pick.
ViewNode NeedItemNode(const std::string& name, bool offersChoice) {
    ViewNode node = ViewNode(name).Add<ItemReinforceNeedItem>().Inactive();
    node.Children({
        RawImageNode("iconBg"),
        RawImageNode("iconFrame"),
        ViewNode("icon").Add<AtlasImage>(),
        TextNode("textItemCount"),
        ImageNode("reinforceBg", "reinforce_bg").Inactive(),
        TextNode("textReinforceCount"),
        ImageNode("blindObj", "blind").Inactive(),
    });
    if (offersChoice) node.Child(ButtonNode("btnSelectItem", "Choose"));
    return node;
}

// The index is part of both the cell's and the button's name. Awake looks the button up as
// btnSelect_ plus the same index, and both loops run to kCells.
ViewNode CouponCellNode(int i) {
    const std::string n = std::to_string(i);
    return ViewNode("couponSlot_" + n).Add<ItemReinforceNeedCouponListUnit>().Inactive().Children({
        RawImageNode("iconBg"),
        ViewNode("icon").Add<AtlasImage>(),
        RawImageNode("iconFrame"),
        TextNode("txtCount"),
        ImageNode("selectedMark", "selected").Inactive(),
        ButtonNode("btnSelect_" + n, "Choose"),
    });
}

void BuildPopup(engine::GameObject& root) {
    // A tab's position doubles as its cost type: it is cast to eItemReinforceCostType and also
    // sent as cost_Type. The order of these labels therefore has to follow that enum.
    static const char* const kTabs[] = {"Materials", "Coral", "Coupon"};
    ViewNode popup = ViewNode("Popup_ItemReinforce")
                         .Stretch()
                         .Group()
                         .Add<engine::Animator>([](engine::Animator& a) { a.SetController(ReinforceController()); })
                         .Add<Popup_ItemReinforce>();
    popup.Child(ViewNode("itemReinforce_ItemInfo").Add<ItemReinforce_ItemInfo>().Children({
        RawImageNode("IconBg"),
        RawImageNode("IconFrame"),
        RawImageNode("Item_Grade"),
        ViewNode("iconItem").Add<AtlasImage>(),
        TextNode("Text_Tier").Inactive(),
        TextNode("Text_ItemName"),
        ImageNode("Image_Set", "set_mark").Inactive(),
        ImageNode("Reinforce_bg", "reinforce_bg").Inactive(),
        TextNode("Text_ItemReinforce").Inactive(),
    }));
    // slotTemplate stays inactive and is the pattern from which RefreshData copies the visible
    // rows.
    popup.Child(ViewNode("itemReinforce_AbilityInfo").Add<ItemReinforce_AbilityInfo>().Children({
        ViewNode("content").Children({ViewNode("slotTemplate").Inactive().Add<ItemReinforce_AbilityListUnit>().Children({
            TextNode("textAbilityName"),
            TextNode("textAbility"),
            TextNode("textAfterAbility"),
        })}),
    }));
    for (int i = 0; i < 3; ++i) {
        popup.Child(ButtonNode("Button_Tab_off_" + std::to_string(i), kTabs[i]));
        popup.Child(ButtonNode("Button_Tab_on_" + std::to_string(i), kTabs[i]).Inactive());
    }
    popup.Child(ViewNode("itemReinforceCostType_Item").Add<ItemReinforceCostType_Item>().Inactive().Children({
        TextNode("textPricePearl"),
        TextNode("textPriceCoin"),
        ViewNode("itemObj").Inactive().Children({NeedItemNode("needItem_Item", true), NeedItemNode("needItem_Stack", false)}),
    }));
    popup.Child(ViewNode("itemReinforceCostType_Coral").Add<ItemReinforceCostType_Coral>().Inactive().Children({
        TextNode("textPriceCoral"),
    }));
    ViewNode coupons = ViewNode("itemReinforceCostType_Coupon").Add<ItemReinforceCostType_Coupon>().Inactive();
    for (int i = 0; i < ItemReinforceCostType_Coupon::kCells; ++i) coupons.Child(CouponCellNode(i));
    popup.Child(std::move(coupons));
    popup.Child(TextNode("Text_SuccessRateInfo"));
    popup.Child(ButtonNode("btnReinforce", "Reinforce"));
    popup.Child(ButtonNode("btnCancel", "Cancel"));
    popup.BuildRoot(root);
}

std::string Text(const std::string& key, Skerry::eTextCategory category) {
    return Skerry::QX_Localization::Instance().GetText(key, category);
}

void SetRarity(engine::GameObject& root, const char* name, Skerry::QX_Enum::eIconType type, int rarity) {
    if (auto* image = engine::FindWidget<engine::RawImage>(root, name)) image->texture = Skerry::QX_App::GetTextureIcon(type, rarity);
}

} // namespace

void Popup_ItemReinforce::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_ItemReinforce",
                                        &BuildPopup);
}

// Returns a percentage for the step that leads away from reinforceCount: an item at +3 is looked
// up under ReinforceLv 4.
float Popup_ItemReinforce::SuccessRate(int reinforceType, int reinforceCount, int couponEffect) {
    // A coupon with an effect makes the step certain, so the table is not consulted.
    if (couponEffect != 0) return 100.0f;
    const auto row = tb_ItemReinforce::Manager.FirstWhere([&](const tb_ItemReinforce& r) {
        return r.ReinforceType == reinforceType && r.ReinforceLv == reinforceCount + 1;
    });
    if (!row) {
        engine::Log::Warning(sys::Format("No reinforce row of type {0} at level {1}: the rate shows 0", reinforceType,
                                         reinforceCount + 1));
        return 0.0f;
    }
    // The table holds thousandths of a percent: 75000 becomes 75, and 12500 becomes 12.5.
    return static_cast<float>(row->ReinforceRateTextkey) / 1000.0f;
}

void Popup_ItemReinforce::Awake() {
    PopupViewController::Awake();
    // Show calls Awake as well, so this body can be reached more than once; the flag keeps the
    // handlers from being attached again.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    btnReinforce = engine::FindWidget<engine::Button>(go, "btnReinforce");
    // Fills a reference with the component of type T on the named child. If the child is missing
    // the reference stays empty, which is why later uses test get() first.
    auto find = [&go]<class T>(const char* name, engine::Ref<T>& into) {
        if (auto* child = engine::FindChild(go, name)) into = child->GetComponent<T>();
    };
    find("itemReinforce_ItemInfo", itemReinforce_ItemInfo);
    find("itemReinforce_AbilityInfo", itemReinforce_AbilityInfo);
    find("itemReinforceCostType_Item", itemReinforceCostType_Item);
    find("itemReinforceCostType_Coral", itemReinforceCostType_Coral);
    find("itemReinforceCostType_Coupon", itemReinforceCostType_Coupon);
    const engine::Ref<Popup_ItemReinforce> self(this);
    if (auto* p = itemReinforceCostType_Item.get()) {
        p->itemReinforceUi = self;
        for (auto type : {NeedType::Item, NeedType::StackItem})
            if (auto* need = p->NeedItem(type)) {
                // The need item gets a reference to its panel, and the panel above got one to the
                // popup, so a choice made down here can find its way up.
                need->itemReinforceCostType_Item = engine::Ref<ItemReinforceCostType_Item>(p);
                Skerry::OnClick(engine::FindWidget<engine::Button>(need->gameObject(), "btnSelectItem"), need,
                                &ItemReinforceNeedItem::OnBtnSelectItem);
            }
    }
    if (auto* p = itemReinforceCostType_Coral.get()) p->itemReinforceUi = self;
    if (auto* p = itemReinforceCostType_Coupon.get()) {
        p->itemReinforceUi = self;
        for (int i = 0; i < ItemReinforceCostType_Coupon::kCells; ++i)
            if (auto* cell = p->Cell(i)) {
                // A coupon cell refers to the popup directly as well as to its panel.
                cell->itemReinforceUi = self;
                cell->itemReinforceCostType_CouponUi = engine::Ref<ItemReinforceCostType_Coupon>(p);
                Skerry::OnClick(engine::FindWidget<engine::Button>(cell->gameObject(), "btnSelect_" + std::to_string(i)), cell,
                                &ItemReinforceNeedCouponListUnit::OnBtnSelect);
            }
    }
    // The on and off buttons of a tab share one handler, so tapping the tab already open simply
    // applies it again. The index is captured by value because the handler outlives the loop.
    for (int i = 0; i < 3; ++i)
        for (const char* prefix : {"Button_Tab_off_", "Button_Tab_on_"})
            Skerry::OnClick<Popup_ItemReinforce>(engine::FindWidget<engine::Button>(go, prefix + std::to_string(i)), this,
                                                 [i](Popup_ItemReinforce& popup) { popup.OnBtnTab(i); });
    Skerry::OnClick(btnReinforce.get(), this, &Popup_ItemReinforce::OnBtnOk);
    Skerry::OnClick(engine::FindWidget<engine::Button>(go, "btnCancel"), this, &Popup_ItemReinforce::OnBtnCancel);
}

void Popup_ItemReinforce::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    // The panel references must be filled before they are used below, whether or not Awake has run
    // yet.
    Awake();
    // The state of an earlier attempt is cleared: a leftover isReinforceAni would block OnBtnOk
    // and the back key, and a leftover _resultOpened would keep the next result from opening.
    isReinforceAni = false;
    _resultOpened = false;
    selectNeedItemUid = 0;
    if (auto* animator = GetComponent<engine::Animator>()) animator->Play(kIdleState);
    itemInfo = parameters.GetValueOrDefault<std::shared_ptr<ItemInfo>>("item_info", nullptr);
    tbItem = itemInfo ? TableData::Instance().GetItem(itemInfo->itemIndex) : nullptr;
    tbItemReinforceList = tbItem ? tb_ItemReinforce::Manager.GetItemReinforceList(tbItem->ReinforceType) : ItemReinforceList{};
    tbItemReinforce = nullptr;
    // The next step's cost row is the list's element at the item's level:
    // without one there is nothing to pay for or to show.
    if (!itemInfo || !tbItem || itemInfo->reinforceCount < 0 ||
        itemInfo->reinforceCount >= static_cast<int>(tbItemReinforceList.size())) {
        // With 10 rows, level 9 is the last one accepted and uses the element at index 9; level 10
        // ends up here. The check also protects SetCostInfo, which reads the list at the item's
        // level.
        engine::Log::Error(itemInfo ? sys::Format("Item {0} (uid {1}) at reinforce level {2} has no next step in its {3} "
                                                  "reinforce rows: the reinforcement popup closes",
                                                  itemInfo->itemIndex, itemInfo->itemUId, itemInfo->reinforceCount,
                                                  tbItemReinforceList.size())
                                    : std::string("The reinforcement popup was opened without an item: it closes"));
        FlowNavigationHelper::Pop(this);
        return;
    }
    if (auto* panel = itemReinforce_ItemInfo.get()) panel->Open(tbItem, itemInfo, nullptr);
    if (auto* panel = itemReinforce_AbilityInfo.get()) panel->Open(itemInfo, tbItemReinforceList, IsMaxReinforce());
    // The cost type used last is kept in the data manager, so the popup opens on the same tab
    // again.
    SetTabInfo(Skerry::QX_DataManager::Instance().nowItemReinforceCostType);
}

// Levels count from 0, so a list of 10 rows is used up at level 10, one past its last index.
bool Popup_ItemReinforce::IsMaxReinforce() const {
    return itemInfo && itemInfo->reinforceCount == static_cast<int>(tbItemReinforceList.size());
}

void Popup_ItemReinforce::OnBtnTab(int tabType) {
    Skerry::QX_Sound::Instance().PlayEffect(Skerry::QX_Enum::eSound::FX_BT_Tab);
    SetTabInfo(tabType);
}

void Popup_ItemReinforce::SetTabInfo(int tab) {
    nowCostType = tab;
    // Stored at once, so the choice is remembered even if the popup is closed without an attempt.
    Skerry::QX_DataManager::Instance().nowItemReinforceCostType = tab;
    for (int i = 0; i < 3; ++i) {
        ShowChild(gameObject(), "Button_Tab_off_" + std::to_string(i), i != tab);
        ShowChild(gameObject(), "Button_Tab_on_" + std::to_string(i), i == tab);
    }
    SetCostInfo();
}

void Popup_ItemReinforce::SetCostInfo() {
    // The three panels are hidden first, since the one shown until now may belong to another tab.
    if (auto* p = itemReinforceCostType_Item.get()) p->SetActive(false);
    if (auto* p = itemReinforceCostType_Coral.get()) p->SetActive(false);
    if (auto* p = itemReinforceCostType_Coupon.get()) p->SetActive(false);
    if (!itemInfo) return;
    // Element 0 holds the cost of going from level 0 to 1, so the current level is itself the
    // index of the next step. OnBtnOk puts this row into the snapshot.
    tbItemReinforce = tbItemReinforceList.at(static_cast<std::size_t>(itemInfo->reinforceCount));
    switch (static_cast<eItemReinforceCostType>(nowCostType)) {
    case eItemReinforceCostType::Coupon:
        if (auto* p = itemReinforceCostType_Coupon.get()) p->SetData(tbItemReinforce, itemInfo);
        break;
    case eItemReinforceCostType::Coral:
        if (auto* p = itemReinforceCostType_Coral.get()) p->SetData(tbItemReinforce);
        break;
    case eItemReinforceCostType::Item:
        if (auto* p = itemReinforceCostType_Item.get()) p->SetData(tbItemReinforce);
        break;
    // A tab value outside the three cost types leaves the panels hidden and the rate text as it
    // was.
    default: return;
    }
    // The rate starts from the plain table value, with no coupon effect counted in.
    SetReinforceSuccesRateInfo(itemInfo->reinforceType, itemInfo->reinforceCount, 0);
}

void Popup_ItemReinforce::SetBtnReinforceInteractable(bool interactable) {
    if (auto* button = btnReinforce.get()) button->SetInteractable(interactable);
}

void Popup_ItemReinforce::SetReinforceSuccesRateInfo(int reinforceType, int reinforceCount, int couponEffect) {
    const float rate = SuccessRate(reinforceType, reinforceCount, couponEffect);
    SetText(gameObject(), "Text_SuccessRateInfo",
            sys::Format("{0} {1}%", Text("Item_Reinforce_Probability", Skerry::eTextCategory::Item), rate));
}

namespace {

// What one attempt paid with. Its answer takes this from the bag, whatever
// tab or coupon the popup shows when it comes, and also when the popup has
// closed meanwhile.
struct SentReinforce {
    // Shared ownership keeps the item and its step row alive until the answer arrives, even if the
    // popup has moved on to another item.
    std::shared_ptr<ItemInfo> item;
    std::shared_ptr<tb_ItemReinforceEx> step;
    eItemReinforceCostType costType = eItemReinforceCostType::Item;
    int couponIndex = 0;
    NeedType needType = NeedType::None;
    int needUid = 0;
};

// Runs for a failed attempt too: the material or coupon is spent either way, and only the rise in
// level depends on success.
void ApplyReinforce(const SentReinforce& sent, bool success) {
    const auto inventory = Rivercast::GameIoc::InventoryViewModel();
    if (!inventory || !sent.step) return;
    switch (sent.costType) {
    // One attempt uses up one coupon, whatever its effect.
    case eItemReinforceCostType::Coupon: inventory->RemoveStackItemCount(sent.couponIndex, 1); break;
    case eItemReinforceCostType::Item:
        if (sent.needType == NeedType::StackItem)
            inventory->RemoveStackItemCount(sent.step->CostItemIndex, sent.step->CostItemCount);
        else if (sent.needType == NeedType::Item && sent.needUid != 0)
            inventory->RemoveHaveItem(sent.step->CostItemType, sent.needUid, 1);
        break;
    default: break; // coral: the currencies came with the player record
    }
    // This comes after the payment and changes the bag's record of the item, not the popup's
    // display.
    if (success && sent.item) inventory->SetReinforceItem(*sent.item);
}

} // namespace

void Popup_ItemReinforce::OnBtnOk() {
    // While the animation runs the attempt is already decided, so a further press must not send
    // another one.
    if (!itemInfo || isReinforceAni) return;
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    using Rivercast::Service::ReinforceService;
    auto service = ReinforceService::Spawn();
    service->Context->user_item_idx = itemInfo->itemUId;
    service->Context->cost_Type = nowCostType;
    // Both fields start at 0, and just the one belonging to the chosen cost type is filled in
    // below. A coral attempt sends both as 0.
    service->Context->cost_Item_Idx = 0;
    service->Context->coupon_Index = 0;
    // The snapshot is filled alongside the request from the same values, so what is later taken
    // from the bag matches what was sent.
    SentReinforce sent;
    sent.item = itemInfo;
    sent.step = tbItemReinforce;
    sent.costType = static_cast<eItemReinforceCostType>(nowCostType);
    if (nowCostType == static_cast<int>(eItemReinforceCostType::Coupon)) {
        if (auto* p = itemReinforceCostType_Coupon.get()) service->Context->coupon_Index = p->selectCouponIndex;
        sent.couponIndex = service->Context->coupon_Index;
    } else if (nowCostType == static_cast<int>(eItemReinforceCostType::Item)) {
        // Cleared first, so a piece chosen for an earlier attempt is not sent when the step now
        // needs none.
        selectNeedItemUid = 0;
        auto* p = itemReinforceCostType_Item.get();
        if (p && p->eNeedItemType != NeedType::None)
            if (auto* need = p->NeedItem(p->eNeedItemType)) selectNeedItemUid = need->GetSelectItemUid();
        // Only a chosen piece travels as the material; a stack is counted
        // by the server from the step's row.
        if (p && p->eNeedItemType == NeedType::Item) service->Context->cost_Item_Idx = selectNeedItemUid;
        sent.needType = p ? p->eNeedItemType : NeedType::None;
        sent.needUid = selectNeedItemUid;
    }
    const engine::Ref<Popup_ItemReinforce> self(this);
    Rivercast::HoldUntilAnswered(service->Request(true),
                                 Skerry::RequestGuard::Take(btnReinforce.get()))
        ->OnSuccess([self, sent](const ReinforceService::ResponseContext& answer) {
            // The player record goes first: it carries the new currency amounts, and
            // ApplyReinforce leaves coral payments to it. Reaching this callback means the request
            // was answered; whether the item was reinforced is told by answer.success.
            if (const auto player = Rivercast::GameIoc::PlayerViewModel()) player->UpdatePlayer(answer.player);
            ApplyReinforce(sent, answer.success);
            auto* popup = self.get();
            // Being visible is not enough, as the popup may have been opened again for another
            // item in the meantime. The pointers are compared, so the result plays just for the
            // very item that was sent.
            if (popup && popup->IsVisible && popup->itemInfo == sent.item) {
                popup->ResultReinforce(answer.success);
                return;
            }
            // The popup was closed meanwhile: the page shows the bag as it
            // is now, and no result opens over whatever is on screen.
            Rivercast::GameMessenger::Instance().Send(InventoryUiMessages::RefreshAllMessage{});
        });
}

void Popup_ItemReinforce::ResultReinforce(bool success) {
    isSuccessReinforce = success;
    // Has to be set before the animation starts or the direct call below is made, because
    // CallBackForAnimationEvent returns at once without it.
    isReinforceAni = true;
    SetBtnReinforceInteractable(false);
    // Played from the start of the clip, so the event lies a full length ahead. With no animator
    // there is no event to wait for, and the result opens immediately.
    if (auto* animator = GetComponent<engine::Animator>()) animator->Play(kReinforceState, -1, 0.0f);
    else CallBackForAnimationEvent();
    Skerry::QX_App::AnalyseTracklet(success ? "item_reinforce_success" : "item_reinforce_fail");
}

void Popup_ItemReinforce::ReceiveAnimationEvent(const engine::AnimationEvent& e) {
    // Events with other names are ignored, so further ones can be added to the clip without
    // opening the result early.
    if (e.functionName == kReinforceEvent) CallBackForAnimationEvent();
}

void Popup_ItemReinforce::CallBackForAnimationEvent() {
    // The result opens once per attempt: a second event finds _resultOpened set, and one that
    // arrives outside an attempt finds isReinforceAni clear.
    if (_resultOpened || !isReinforceAni) return;
    _resultOpened = true;
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("item_info", itemInfo);
    parameters->Set("success", isSuccessReinforce);
    // The result is pushed before this popup is removed. Pop is told which popup to take away, as
    // this one is no longer the newest.
    FlowNavigationHelper::PushPopup(Rivercast::ePopupUi::Popup_ItemReinforceResult, parameters);
    FlowNavigationHelper::Pop(this);
}

void Popup_ItemReinforce::OnBackKey() {
    // Leaving now would close the popup before its event has opened the result.
    if (isReinforceAni) return;
    // The message carries no item and goes out before the base class handles the key.
    Rivercast::GameMessenger::Instance().Send(InventoryUiMessages::SelectItemMessage{});
    PopupViewController::OnBackKey();
}

// ---------------------------------------------------------------- item panel

void ItemReinforce_ItemInfo::Open(std::shared_ptr<tb_ItemEx> row, std::shared_ptr<ItemInfo> item, std::function<void()> didOk) {
    gameObject().SetActive(true);
    tbItem = std::move(row);
    itemInfo = std::move(item);
    // The callback belongs to OnBtnClose. The reinforcement popup passes nullptr, and closing then
    // does nothing.
    m_didOk = std::move(didOk);
    RefreshData();
}

void ItemReinforce_ItemInfo::RefreshData() {
    if (!tbItem) return;
    engine::GameObject& go = gameObject();
    const tb_ItemEx& row = *tbItem;
    // With a table row but no owned item the panel still draws, as an unreinforced piece without
    // the set mark.
    reinforce = itemInfo ? itemInfo->reinforceCount : 0;
    using Icon = Skerry::QX_Enum::eIconType;
    SetRarity(go, "IconBg", Icon::ItemRarity_Bg, row.Rarity);
    SetRarity(go, "IconFrame", Icon::ItemRarity_Frame, row.Rarity);
    SetRarity(go, "Item_Grade", Icon::ItemRarity_Grade, row.Rarity);
    if (auto* icon = engine::FindWidget<AtlasImage>(go, "iconItem")) {
        icon->SetAtlas(AtlasManager::Instance()->GetAtlas(AtlasManager::AtlasType::Item));
        icon->SetSpriteName(ResourceHelper::ItemSpriteName(row.Index));
    }
    // Tier 0 or below hides the label; tier 3 shows as T3.
    ShowChild(go, "Text_Tier", row.TierMatch > 0);
    SetText(go, "Text_Tier", sys::Format("T{0}", row.TierMatch));
    SetText(go, "Text_ItemName", TableExtension::GetName(row));
    const auto rules = Skerry::QX_DataManager::Instance().itemData;
    // The mark needs an owned piece that is equipped now and whose set type passes CheckItemSet;
    // without the item rules it stays hidden.
    ShowChild(go, "Image_Set", itemInfo && itemInfo->isEquipment && rules && rules->CheckItemSet(row.ItemSetType));
    ShowChild(go, "Reinforce_bg", reinforce > 0);
    ShowChild(go, "Text_ItemReinforce", reinforce > 0);
    SetText(go, "Text_ItemReinforce", reinforce > 0 ? sys::Format("+{0}", reinforce) : "");
}

void ItemReinforce_ItemInfo::OnBtnClose() {
    // Works on a copy, so the running function stays intact even if it calls Open and replaces
    // m_didOk. Unlike a move, this leaves the callback in place for the next close.
    auto action = m_didOk;
    if (action) action();
}

// ---------------------------------------------------------------- ability panel

std::vector<int> ItemReinforce_AbilityInfo::AbilityOrder(int itemType) {
    using MS = Skerry::QX_Enum::eItemAbilityMainSubType;
    // The main and sub abilities lead for item types 1 to 4, and the main one alone for capsules;
    // other types keep plain numeric order. If main were 5 and sub 7, the list would run 5, 7, 1,
    // 2, 3, 4, 6, 8 and so on up to 32.
    std::vector<int> order;
    if (itemType >= 1 && itemType <= 4) {
        order.push_back(static_cast<int>(ItemData::GetAbilityTypeForMainSubAbility(MS::Main, itemType)));
        order.push_back(static_cast<int>(ItemData::GetAbilityTypeForMainSubAbility(MS::Sub, itemType)));
    } else if (ItemData::IsCapsuleItem(itemType)) {
        order.push_back(static_cast<int>(ItemData::GetAbilityTypeForMainSubAbility(MS::Main, itemType)));
    }
    // A copy of the leading entries, so the loop skips exactly those and none is listed twice.
    const std::vector<int> first = order;
    for (int type = 1; type <= 32; ++type)
        if (std::find(first.begin(), first.end(), type) == first.end()) order.push_back(type);
    return order;
}

void ItemReinforce_AbilityInfo::Open(std::shared_ptr<ItemInfo> item, ItemReinforceList list, bool isMax) {
    (void)isMax; // the rows show the next step's values either way
    gameObject().SetActive(true);
    itemInfo = std::move(item);
    tbItemReinforceList = std::move(list);
    RefreshData();
}

void ItemReinforce_AbilityInfo::RefreshData() {
    abilityTypeList.clear();
    auto* content = engine::FindChild(gameObject(), "content");
    auto* slotTemplate = content ? engine::FindChild(*content, "slotTemplate") : nullptr;
    if (!content || !slotTemplate) return;
    SetShown(slotTemplate, false);
    // Scrolls back to the top, as the previous item may have left the list scrolled down.
    if (auto* rect = content->GetComponent<engine::RectTransform>()) rect->anchoredPosition = engine::Vector2(0, 0);
    // Rows of the previous item go, while the template is passed along to be spared, since the
    // copies below are made from it.
    Skerry::ClearChildren(*content, slotTemplate);
    if (!itemInfo) return;
    abilityTypeList = AbilityOrder(itemInfo->itemType);
    for (std::size_t k = 0; k < abilityTypeList.size(); ++k) {
        auto* row = Skerry::IBaseUi::CreateChild(content, *slotTemplate);
        if (!row) continue;
        row->SetActive(true);
        // The number is the place in the ability order, not on screen: if the second ability is
        // lacking, slot0 is followed by slot2.
        row->SetName("slot" + std::to_string(k));
        auto* unit = row->GetComponent<ItemReinforce_AbilityListUnit>();
        if (unit && unit->Init(*itemInfo, abilityTypeList, static_cast<int>(k))) continue;
        // An ability the item lacks has no row.
        row->SetActive(false);
        // Detached before it is destroyed, so the row no longer counts as a child of content,
        // whenever the object itself is released.
        row->transform().SetParent(nullptr, false);
        engine::Destroy(row);
    }
}

// Returns false when the row should not exist, and RefreshData then removes it. The texts are
// written after that test, so a rejected row is left unfilled.
bool ItemReinforce_AbilityListUnit::Init(const ItemInfo& item, const std::vector<int>& list, int k) {
    abilityTypeList = list;
    count = k;
    const int type = list.at(static_cast<std::size_t>(k));
    const auto inventory = Rivercast::GameIoc::InventoryViewModel();
    const auto ability = static_cast<Skerry::QX_Enum::eAbilityType>(type);
    const float now = inventory ? inventory->GetHaveItemAbility(item, ability, 0) : 0.0f;
    // The present value decides: an ability at 0 gets no row, even if the next step would raise
    // it. Without an inventory view model the value reads as 0, so the row is dropped as well.
    if (now == 0.0f) return false;
    // The last argument is the number of steps ahead: 0 above gives the current value, 1 the value
    // after a success.
    const float next = inventory ? inventory->GetHaveItemAbility(item, ability, 1) : 0.0f;
    engine::GameObject& go = gameObject();
    SetText(go, "textAbilityName", ItemData::GetAbilityTypeName(type));
    SetText(go, "textAbility", ItemData::GetDisplayAbility(type, now));
    SetText(go, "textAfterAbility", ItemData::GetDisplayAbility(type, next));
    return true;
}

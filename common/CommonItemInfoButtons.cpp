// The item detail popup's button sets: what each button of a use does.
#include <string>

#include "common/Popup_CommonItemInfo.h"
#include "common/ShopProductPrice.h"
#include "data/TableData.h"
#include "data/tables/tb_ContentsConnect.h"
#include "data/tables/tb_ProductList.h"
#include "data/tables/tb_Stage.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/RequestGuard.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/GameMessenger.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "items/IItemInfoInGameUi.h"
#include "items/InventoryUiMessages.h"
#include "items/InventoryViewModel.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "partners/PartnerMessages.h"
#include "platform/PlatformService.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "protocol/services/AccountLobbyServices.h"
#include "protocol/services/ItemServices.h"
#include "shop/GradeShopViewController.h"
#include "shop/ShopMessages.h"
#include "shop/ShopViewModel.h"

using Rivercast::FlowNavigationHelper;
using Rivercast::ePageUi;
using Rivercast::ePopupUi;
using Skerry::SetShown;

namespace {

bool Online() { return Skerry::QX_App::Instance()->IsConnectServer(); }

std::string Text(const std::string& key, Skerry::eTextCategory category) {
    return Skerry::QX_Localization::Instance().GetText(key, category);
}

// Callers may pass no callback at all; an empty one is simply not called.
void Run(const std::function<void()>& action) {
    if (action) action();
}

// Sets visibility and pressability together, since a button can be shown but greyed out. A prefab
// without the button is accepted.
void SetButton(engine::Button* button, bool shown, bool enabled) {
    if (!button) return;
    button->gameObject().SetActive(shown);
    button->SetInteractable(enabled);
}

// Tier 0 stands in while there is no player record, so a row with a TierMatch of 1 or more keeps
// its shortcut disabled.
int PlayerTier() {
    const auto& player = Skerry::QX_DataManager::Instance().playerData;
    return player ? player->tier : 0;
}

void SendRefreshAll() { Rivercast::GameMessenger::Instance().Send(InventoryUiMessages::RefreshAllMessage{}); }

// A material's road to what supplies it: the shop tab or the stage list.
void ShortCut(const tb_ItemEx* row) {
    // Null when the set was opened without a table row; the press then does nothing.
    if (!row) return;
    // Only the first row for the item counts, even if the table connects it to several places.
    const auto connect = TableData::Instance().ContentsConnect.FirstWhere(
        [index = row->Index](const tb_ContentsConnect& c) { return c.ItemIndex == index; });
    if (!connect) {
        engine::Log::Warning(sys::Format("Item {0} has no ContentsConnect row: its shortcut does nothing", row->Index));
        return;
    }
    // Type 2 leads to the shop and type 1 to the stage list. Any other type falls through to the
    // check further down and does nothing.
    if (connect->ConnectContentsType == 2) {
        if (FlowNavigationHelper::HasPage(ePageUi::Partner_Ui)) {
            // With the shop already open over the partner page the shortcut stops here, before any
            // popup is closed, so the shop is not pushed a second time.
            if (FlowNavigationHelper::HasPage(ePageUi::Shop_Ui)) return;
            FlowNavigationHelper::Pop(Skerry::FlowNavigation::UiLayer::Popup);
            Rivercast::ActivePartnerMainInteraction message;
            // Tells the partner page's listeners about the change before the shop page is pushed.
            message.isPartnerClick = message.isPartnerbowl = message.isMainmenu = message.isInfo = message.isPullView = true;
            message.isPartnerOtion = false;
            engine::MessageBroker::Default().Publish(message);
        } else {
            FlowNavigationHelper::Pop(Skerry::FlowNavigation::UiLayer::Popup);
            // Outside the partner page an open shop is left first, then pushed anew below with the
            // tab this item needs.
            if (FlowNavigationHelper::HasPage(ePageUi::Shop_Ui)) FlowNavigationHelper::BackKey();
        }
        auto parameters = FlowNavigationHelper::SpawnParam();
        parameters->Set("shop_type", connect->ShopConnect);
        parameters->Set("tab_type", connect->TapConnect);
        parameters->Set("IsPopup", true);
        FlowNavigationHelper::PushPage(ePageUi::Shop_Ui, parameters);
        return;
    }
    // The stage road needs the server's answer, so offline it ends here. The shop road above has
    // no such check.
    if (connect->ConnectContentsType != 1 || !Online()) return;
    const auto stage = TableData::Instance().GetStage(connect->StageConnect);
    if (!stage) {
        engine::Log::Warning(
            sys::Format("Item {0} leads to stage {1}, which has no Stage row: its shortcut does nothing", row->Index,
                        connect->StageConnect));
        return;
    }
    // Copied out now because the callback runs when the answer arrives, after this function and
    // its `stage` have gone.
    const int tier = stage->TierMatch;
    using Rivercast::Service::StageSelectService;
    StageSelectService::Spawn()->Request(true)->OnSuccess([tier](const StageSelectService::ResponseContext& answer) {
        auto& data = Skerry::QX_DataManager::Instance();
        // Set before the scene change, so that the map selection opened in the lobby can find the
        // tier. The stage extras are merged only when both the player record and the answer have
        // them.
        data.shortCutSelectMapListIndex = tier;
        if (data.playerData && answer.stage_extras) data.playerData->UpdateStageExtra(*answer.stage_extras);
        auto parameters = FlowNavigationHelper::SpawnParam();
        parameters->Set("sub_page", ePageUi::SelectMap_Ui);
        FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby, parameters);
    });
}

// The repair's success steps; the answer's player first when there is one.
void ApplyRepair(const ItemInfoRef& item, const std::shared_ptr<Rivercast::Service::Param::Player>& player) {
    // Offline there is no answer and `player` is null, so only the item is marked as repaired.
    if (player)
        if (const auto players = Rivercast::GameIoc::PlayerViewModel()) players->UpdatePlayer(player);
    if (const auto inventory = Rivercast::GameIoc::InventoryViewModel(); inventory && item) inventory->SetRepairItem(*item);
}

// Repairs at once offline (the repair popup has taken the coins), else by
// the server; `done` runs after the success steps.
void RequestRepair(const ItemInfoRef& item, std::function<void()> done) {
    if (!item) return;
    // Shared by both roads, so that each runs the caller's step, the popup and the tracking event
    // in the same order. It captures copies, because online it runs after RequestRepair has
    // returned.
    auto finish = [item, done] {
        Run(done);
        Skerry::QX_PopupManager::Open(Skerry::ePopupType::ButtonType0, Text("Common_Repair", Skerry::eTextCategory::Common),
                                      "", nullptr);
        Skerry::QX_App::AnalyseTracklet("item_repair");
    };
    if (!Online()) {
        ApplyRepair(item, nullptr);
        finish();
        return;
    }
    using Rivercast::Service::RepairService;
    auto service = RepairService::Spawn();
    // The server is told which owned item to repair by its unique id, not by its table index.
    service->Context->user_item_idx = item->itemUId;
    service->Request(true)->OnSuccess([item, finish](const RepairService::ResponseContext& answer) {
        ApplyRepair(item, answer.player);
        finish();
    });
}

// Equip (true) or unequip by the server, or at once offline; `apply` runs
// on success only.
void RequestEquip(bool equip, const ItemInfoRef& item, std::function<void()> apply) {
    // Without an item nothing is sent and `apply` does not run, so a caller that closes its popup
    // in `apply` leaves it open.
    if (!item) return;
    if (!Online()) {
        Run(apply);
        return;
    }
    if (equip) {
        using Rivercast::Service::ChangeItemService;
        // Equipping names the one owned item by its unique id, while unequipping below sends just
        // the item type whose place is to be emptied.
        auto service = ChangeItemService::Spawn();
        service->Context->user_item_idx_1 = item->itemUId;
        service->Request(true)->OnSuccess([apply](const ChangeItemService::ResponseContext&) { Run(apply); });
    } else {
        using Rivercast::Service::ClearItemService;
        auto service = ClearItemService::Spawn();
        service->Context->item_type = item->itemType;
        service->Request(true)->OnSuccess([apply](const ClearItemService::ResponseContext&) { Run(apply); });
    }
}

// Callbacks that may run late hold this instead of `this`, and ask get() before they touch the
// button set, which may be gone by then.
template <class T>
engine::Ref<T> RefOf(T* p) {
    return engine::Ref<T>(p);
}

} // namespace

// ---------------------------------------------------------------- base

void CommonItemInfo_Buttons_Base::SetActive(bool active) { gameObject().SetActive(active); }

// Looks the button up by its object name on each call. The names must match the prefab; SetButton
// accepts the null of a failed search.
engine::Button* CommonItemInfo_Buttons_Base::ButtonOf(const char* name) {
    return engine::FindWidget<engine::Button>(gameObject(), name);
}

// ---------------------------------------------------------------- Normal

void CommonItemInfo_Buttons_Normal::Awake() {
    // Awake may be called more than once. The flag keeps the click handlers from being added
    // again, which would run each press twice. The other sets guard themselves in the same way.
    if (_wired) return;
    _wired = true;
    Skerry::OnClick(ButtonOf("btnNormalShortCut"), this, &CommonItemInfo_Buttons_Normal::OnBtnShortCut);
    Skerry::OnClick(ButtonOf("btnNormalOk"), this, &CommonItemInfo_Buttons_Normal::OnBtnOk);
}

void CommonItemInfo_Buttons_Normal::Open(std::shared_ptr<tb_ItemEx> row, std::function<void()> didOk) {
    SetActive(true);
    tbItem = std::move(row);
    m_didOk = std::move(didOk);
    // The shortcut shows for item type 9 only, and not while the landing reward popup is up. It
    // can be pressed from the row's tier on: with TierMatch 3 a player of tier 2 sees it greyed
    // out.
    const bool shown = tbItem && tbItem->ItemType == 9 && !FlowNavigationHelper::HasPopup(ePopupUi::Popup_LandingReward);
    SetButton(ButtonOf("btnNormalShortCut"), shown, tbItem && PlayerTier() >= tbItem->TierMatch);
}

void CommonItemInfo_Buttons_Normal::OnBtnShortCut() { ShortCut(tbItem.get()); }
void CommonItemInfo_Buttons_Normal::OnBtnOk() { Run(m_didOk); }

// ---------------------------------------------------------------- Shop

void CommonItemInfo_Buttons_Shop::Awake() {
    if (_wired) return;
    _wired = true;
    // May stay empty when the child is missing; both Open methods then leave the buy button
    // disabled.
    if (auto* price = engine::FindChild(gameObject(), "_productPrice")) _productPrice = price->GetComponent<ShopProductPrice>();
    Skerry::OnClick(ButtonOf("Button_Buy"), this, &CommonItemInfo_Buttons_Shop::OnBtnBuy);
    Skerry::OnClick(ButtonOf("Button_Cancel"), this, &CommonItemInfo_Buttons_Shop::OnBtnCancel);
}

void CommonItemInfo_Buttons_Shop::Open(std::shared_ptr<tb_ProductList> tbShop, bool partner, std::function<void()> didOk) {
    SetActive(true);
    m_didOk = std::move(didOk);
    isPartnerItem = partner;
    _shopRecord = std::move(tbShop);
    // Each Open clears what the other one sets, so that OnBtnBuy can tell from the two pointers
    // which kind of product is on show.
    _gradeShopDesc = nullptr;
    auto* price = _productPrice.get();
    // A row whose price the widget cannot show is not offered: the widget
    // would still hold the price (and the affordability) of the product the
    // popup showed before.
    const bool priced = price && _shopRecord && price->ShowsPriceOf(*_shopRecord);
    if (price) Skerry::SetShown(&price->gameObject(), priced);
    // SetPrice has to come before IsBuyable is read, as the flag belongs to the price shown last.
    if (priced) price->SetPrice(*_shopRecord);
    if (auto* buy = ButtonOf("Button_Buy")) buy->SetInteractable(priced && price->IsBuyable);
}

void CommonItemInfo_Buttons_Shop::Open(const GradeShopDesc& desc, std::function<void()> didOk) {
    SetActive(true);
    m_didOk = std::move(didOk);
    _shopRecord = nullptr;
    // Kept as a copy, because the caller's description need not live until the buy button is
    // pressed.
    _gradeShopDesc = std::make_shared<GradeShopDesc>(desc);
    auto* price = _productPrice.get();
    if (price) Skerry::SetShown(&price->gameObject(), true);
    if (price) price->SetPrice(desc.CostIndex, desc.CostAmount, 0, 0);
    if (auto* buy = ButtonOf("Button_Buy")) buy->SetInteractable(price && price->IsBuyable);
}

// Picks the purchase by the kind of product: grade shop, partner item, inventory item, or a
// consumable credited to the player. The order matters, as the partner flag has to be tested
// before the item index is looked at.
void CommonItemInfo_Buttons_Shop::OnBtnBuy() {
    // The purchase itself is left to whoever listens for the message. The popup's callback
    // therefore runs at once and not after a result, and CallBackSuccessResult is not used on this
    // road.
    if (_gradeShopDesc) {
        GradeShopPurchaseItemMessage message;
        message.ItemKey = _gradeShopDesc->ItemKey;
        message.ItemIndex = _gradeShopDesc->ItemIndex;
        message.ItemType = _gradeShopDesc->ItemType;
        engine::MessageBroker::Default().Publish(message);
        Run(m_didOk);
        return;
    }
    if (!_shopRecord) return;
    const auto shop = Rivercast::GameIoc::ViewModel().GetInstance<ShopViewModel>();
    if (!shop) {
        engine::Log::Error("no shop view model is installed: the purchase cannot start");
        return;
    }
    const auto self = RefOf(this);
    // The button stays held while the purchase is out: the hold goes with
    // the last copy of this callback, which the purchase keeps until it ends.
    const auto success = [self, hold = Skerry::RequestGuard::Take(ButtonOf("Button_Buy"))] {
        if (auto* set = self.get()) set->CallBackSuccessResult();
    };
    if (isPartnerItem) {
        shop->PurchasePartnerItemShop(*_shopRecord, success);
    } else if (!ItemData::IsPlayerConsumeItem(_shopRecord->ItemIndex)) {
        shop->PurchaseItemShop(*_shopRecord, success);
    } else if (Skerry::PlatformService::Instance()->Game().IsGuestUser() && _shopRecord->InappId != "0") {
        Skerry::QX_App::Instance()->PopupGuestLoginInfo(1, [self] {
            if (auto* set = self.get()) set->GoPurchaseCurrencyShop();
        });
    } else {
        GoPurchaseCurrencyShop();
    }
}

void CommonItemInfo_Buttons_Shop::GoPurchaseCurrencyShop() {
    const auto shop = Rivercast::GameIoc::ViewModel().GetInstance<ShopViewModel>();
    // Asked again because the guest notice may call this much later. It must stay ahead of
    // SetLoading, or the loading display would be turned on with no purchase to turn it off.
    if (!shop || !_shopRecord) return;
    Skerry::QX_UiManager::Instance()->SetLoading(true); // the purchase sequence turns it off
    const auto self = RefOf(this);
    // Takes its own hold on the button: the callback made in OnBtnBuy is not passed to this
    // purchase, so its hold ends when that method returns.
    shop->PurchaseCurrencyShop(*_shopRecord, [self, hold = Skerry::RequestGuard::Take(ButtonOf("Button_Buy"))] {
        if (auto* set = self.get()) set->CallBackSuccessResult();
    });
}

void CommonItemInfo_Buttons_Shop::OnBtnCancel() { Run(m_didOk); }

// Reached only through a purchase's success callback. The shop is told to refresh first, then the
// message is shown, and the popup's own callback comes last.
void CommonItemInfo_Buttons_Shop::CallBackSuccessResult() {
    Rivercast::GameMessenger::Instance().Send(RefreshShopMessage{});
    std::string text;
    // The partner flag decides first, as in OnBtnBuy. The record is checked for null because the
    // set may have been opened for another product since.
    if (isPartnerItem) text = Text("Shop_Popup_SuccessBuy_PartnerItem", Skerry::eTextCategory::Shop);
    else if (_shopRecord && ItemData::IsPlayerConsumeItem(_shopRecord->ItemIndex))
        text = Text("Common_Success_Buy", Skerry::eTextCategory::Common);
    else text = Text("Shop_Popup_SuccessBuy_Item", Skerry::eTextCategory::Shop);
    Skerry::QX_PopupManager::OpenPopupLobby(Skerry::ePopupType::ButtonType0, text, "", nullptr);
    Run(m_didOk);
}

// ---------------------------------------------------------------- Inventory

void CommonItemInfo_Buttons_Inventory::Awake() {
    if (_wired) return;
    _wired = true;
    using S = CommonItemInfo_Buttons_Inventory;
    Skerry::OnClick(ButtonOf("btnOk"), this, &S::OnBtnOk);
    Skerry::OnClick(ButtonOf("btnReinforce"), this, &S::OnBtnReinforce);
    Skerry::OnClick(ButtonOf("btnRepair"), this, &S::OnBtnRepair);
    Skerry::OnClick(ButtonOf("btnSell"), this, &S::OnBtnSell);
    Skerry::OnClick(ButtonOf("btnEquip"), this, &S::OnBtnEquip);
    Skerry::OnClick(ButtonOf("btnUnEquip"), this, &S::OnBtnUnEquip);
    Skerry::OnClick(ButtonOf("btnShortCut"), this, &S::OnBtnShortCut);
}

void CommonItemInfo_Buttons_Inventory::Open(std::shared_ptr<tb_ItemEx> row, ItemInfoRef owned, std::function<void()> didOk) {
    SetActive(true);
    tbItem = std::move(row);
    itemInfo = std::move(owned);
    m_didOk = std::move(didOk);
    // Judged by the owned item and not by the table row, so without an owned item the shortcut is
    // hidden. The tier check still needs the row.
    const bool material = itemInfo && itemInfo->itemType == 9;
    SetButton(ButtonOf("btnShortCut"), material, tbItem && PlayerTier() >= tbItem->TierMatch);
    RefreshData();
}

// Works out the buttons from the item's present state, so it can be called again after an equip
// change. Without an owned item it leaves them as they are.
void CommonItemInfo_Buttons_Inventory::RefreshData() {
    if (!itemInfo) return;
    const ItemInfo& item = *itemInfo;
    const int kind = item.itemType;
    const auto inventory = Rivercast::GameIoc::InventoryViewModel();
    // The type decides whether the button is there, the item itself whether it can be pressed.
    // With no inventory model the level limit is not applied.
    SetButton(ButtonOf("btnReinforce"), ItemData::IsReinforceableItemType(kind),
              ItemData::IsReinforceableItem(kind, item.itemIndex) && !(inventory && inventory->IsMaxReinforce(item)));
    // Enabled only when there is wear to repair: durability 40 of 100 can be repaired, 100 of 100
    // cannot.
    SetButton(ButtonOf("btnRepair"), ItemData::IsRepairableItemType(kind),
              ItemData::IsRepairableItem(kind, item.itemIndex) && item.durability < item.maxDurability);
    // Selling is always shown, but disabled for default items, for items being worn and for type
    // 11.
    SetButton(ButtonOf("btnSell"), true,
              !ItemData::IsDefaultItem(kind, item.itemIndex) && !item.isEquipment && kind != 11);
    // For an equipable type exactly one of the two equip buttons shows, depending on isEquipment;
    // for other types neither does. A default item that is worn shows a disabled unequip button.
    SetButton(ButtonOf("btnEquip"), ItemData::IsEquipableItemType(kind) && !item.isEquipment, true);
    SetButton(ButtonOf("btnUnEquip"), ItemData::IsEquipableItemType(kind) && item.isEquipment,
              !ItemData::IsDefaultItem(kind, item.itemIndex));
}

void CommonItemInfo_Buttons_Inventory::OnBtnOk() { Run(m_didOk); }

namespace {
// The popups for reinforcing, selling and repairing all read the item under this one key.
FlowNavigationHelper::ParametersPtr ItemBag(const ItemInfoRef& item) {
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("item_info", item);
    return parameters;
}
} // namespace

void CommonItemInfo_Buttons_Inventory::OnBtnReinforce() {
    // The new popup is pushed before the callback runs. The parameters hold their own reference to
    // the item, so they do not depend on this set afterwards.
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_ItemReinforce, ItemBag(itemInfo));
    Run(m_didOk);
}

void CommonItemInfo_Buttons_Inventory::OnBtnSell() {
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_ItemSell, ItemBag(itemInfo));
    Run(m_didOk);
}

void CommonItemInfo_Buttons_Inventory::OnBtnRepair() {
    auto parameters = ItemBag(itemInfo);
    parameters->Set("from_ingame", false);
    const ItemInfoRef item = itemInfo;
    // Runs when the repair popup confirms, which is after this popup's callback has run. It
    // therefore captures the item and not `this`.
    parameters->Set("did_ok", std::function<void()>([item] { RequestRepair(item, [] { SendRefreshAll(); }); }));
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_ItemRepair, parameters);
    Run(m_didOk);
}

void CommonItemInfo_Buttons_Inventory::OnBtnEquip() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    const auto self = RefOf(this);
    // The equip state changes only after success. If the request fails, the model and the buttons
    // stay as they were.
    RequestEquip(true, itemInfo, [self] {
        if (auto* set = self.get()) set->SuccessEquip();
    });
}

void CommonItemInfo_Buttons_Inventory::OnBtnUnEquip() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    const auto self = RefOf(this);
    RequestEquip(false, itemInfo, [self] {
        if (auto* set = self.get()) set->SuccessUnEquip();
    });
}

// The inventory model has to be changed before the redraw, since the pages and panels read their
// state again from there on.
void CommonItemInfo_Buttons_Inventory::SuccessEquip() {
    if (const auto inventory = Rivercast::GameIoc::InventoryViewModel(); inventory && itemInfo)
        inventory->SetEquipItem(itemInfo->itemType, itemInfo->itemUId);
    RedrawAfterEquipChange();
}

void CommonItemInfo_Buttons_Inventory::SuccessUnEquip() {
    if (const auto inventory = Rivercast::GameIoc::InventoryViewModel(); inventory && itemInfo)
        inventory->SetUnEquipItem(itemInfo->itemType, itemInfo->itemUId);
    RedrawAfterEquipChange();
}

// The pages hear the change; the buttons and the panels show the new state.
void CommonItemInfo_Buttons_Inventory::RedrawAfterEquipChange() {
    SendRefreshAll();
    RefreshData();
    // The panels are optional, and each one that is set draws its own part again.
    if (auto* panel = commonItemInfo_Info.get()) panel->RefreshData();
    if (auto* panel = commonItemInfo_Ability.get()) panel->RefreshData();
    if (auto* panel = commonItemInfo_Set.get()) panel->RefreshData();
}

void CommonItemInfo_Buttons_Inventory::OnBtnShortCut() { ShortCut(tbItem.get()); }

// ---------------------------------------------------------------- InGame

void CommonItemInfo_Buttons_InGame::Awake() {
    if (_wired) return;
    _wired = true;
    using S = CommonItemInfo_Buttons_InGame;
    Skerry::OnClick(ButtonOf("btnInGameRepair"), this, &S::OnBtnRepair);
    Skerry::OnClick(ButtonOf("btnInGameUnEquip"), this, &S::OnBtnUnEquip);
    Skerry::OnClick(ButtonOf("btnChange"), this, &S::OnBtnChange);
}

void CommonItemInfo_Buttons_InGame::Open(IItemInfoInGameUi* page, ItemInfoRef owned, std::function<void()> didOk) {
    SetActive(true);
    // The page and the list in the trade set are plain pointers that this code does not own; they
    // must outlive the presses and the answers that use them. Null is accepted and skips the
    // page's update.
    inGameUi = page;
    itemInfo = std::move(owned);
    m_didOk = std::move(didOk);
    // Starts from a fixed state, so that nothing remains from the item shown before. With no item
    // only the change button is left.
    SetButton(ButtonOf("btnInGameRepair"), false, true);
    SetButton(ButtonOf("btnInGameUnEquip"), false, true);
    SetButton(ButtonOf("btnChange"), true, true);
    if (!itemInfo) return;
    // A capsule item gets the unequip button and returns before the repair check, so the two never
    // show together.
    if (ItemData::IsCapsuleItem(itemInfo->itemType)) {
        SetButton(ButtonOf("btnInGameUnEquip"), true, true);
        return;
    }
    // The repair button shows for any repairable item, and is pressable only while its durability
    // differs from the maximum.
    if (ItemData::IsRepairableItem(itemInfo->itemType, itemInfo->itemIndex))
        SetButton(ButtonOf("btnInGameRepair"), true, itemInfo->durability != itemInfo->maxDurability);
}

void CommonItemInfo_Buttons_InGame::OnBtnRepair() {
    auto parameters = ItemBag(itemInfo);
    parameters->Set("from_ingame", true);
    const ItemInfoRef item = itemInfo;
    // Copied to a local so that the callback holds the page itself and does not reach through
    // `this`, as it may run after the set is gone.
    IItemInfoInGameUi* page = inGameUi;
    parameters->Set("did_ok", std::function<void()>([item, page] {
                        RequestRepair(item, [page] {
                            if (page) page->SetAllEquipItemInfo();
                        });
                    }));
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_ItemRepair, parameters);
    Run(m_didOk);
}

void CommonItemInfo_Buttons_InGame::OnBtnChange() {
    // Reset before the inventory opens, so that no earlier reservation is still set when the page
    // handles the call.
    Skerry::QX_DataManager::Instance().reserveOpenEquipItemInfoType = -1;
    if (inGameUi) inGameUi->OpenPopupInventory();
    Run(m_didOk);
}

void CommonItemInfo_Buttons_InGame::OnBtnUnEquip() {
    const auto self = RefOf(this);
    // This popup's callback runs only after the unequip succeeded, unlike repair and change, which
    // run it on the press. A failed request thus leaves the popup open.
    RequestEquip(false, itemInfo, [self] {
        auto* set = self.get();
        if (!set) return;
        if (const auto inventory = Rivercast::GameIoc::InventoryViewModel(); inventory && set->itemInfo)
            inventory->SetUnEquipItem(set->itemInfo->itemType, set->itemInfo->itemUId);
        // After the inventory model, so that the page draws its equipped items from the new state.
        if (set->inGameUi) set->inGameUi->SetAllEquipItemInfo();
        Run(set->m_didOk);
    });
}

// ---------------------------------------------------------------- TradeEquipped

void CommonItemInfo_Buttons_TradeEquipped::Awake() {
    if (_wired) return;
    _wired = true;
    Skerry::OnClick(ButtonOf("btnTradeOk"), this, &CommonItemInfo_Buttons_TradeEquipped::OnBtnOk);
    Skerry::OnClick(ButtonOf("btnTradeUnEquip"), this, &CommonItemInfo_Buttons_TradeEquipped::OnBtnUnEquip);
}

void CommonItemInfo_Buttons_TradeEquipped::Open(IHaveItemSelectList* list, ItemInfoRef owned, std::function<void()> didOk) {
    SetActive(true);
    popupHaveItemSelectList = list;
    itemInfo = std::move(owned);
    m_didOk = std::move(didOk);
}

void CommonItemInfo_Buttons_TradeEquipped::OnBtnOk() { Run(m_didOk); }

void CommonItemInfo_Buttons_TradeEquipped::OnBtnUnEquip() {
    const auto self = RefOf(this);
    RequestEquip(false, itemInfo, [self] {
        auto* set = self.get();
        if (!set) return;
        if (const auto inventory = Rivercast::GameIoc::InventoryViewModel(); inventory && set->itemInfo)
            inventory->SetUnEquipItem(set->itemInfo->itemType, set->itemInfo->itemUId);
        // The list and the other pages refresh once the model has changed, and the callback runs
        // last, when everything behind the popup is up to date.
        if (set->popupHaveItemSelectList) set->popupHaveItemSelectList->SetRefresh();
        SendRefreshAll();
        Run(set->m_didOk);
    });
}

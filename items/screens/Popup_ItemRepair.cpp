/*
 * Asks the player to confirm the repair of one item and, when not connected to the server, takes
 * the coins for it. Show() stores the item, the opener's callback and where the popup was opened
 * from, then works out the price, which CanPay() and OnBtnOk() read later. OK closes the popup and
 * runs the callback, which does the repair itself. Cancel closes it without running the callback
 * and sends a message to the page it came from.
 */
#include "items/screens/Popup_ItemRepair.h"

#include <algorithm>
#include <string>

#include "data/AtlasImage.h"
#include "data/TableData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/GameMessenger.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/ViewParts.h"
#include "items/InGameItemMessages.h"
#include "items/InventoryUiMessages.h"
#include "items/ItemInfo.h"
#include "items/screens/ItemPopupParts.h"
#include "player/PlayerViewModel.h"

namespace {

using engine::ButtonNode;
using engine::ImageNode;
using engine::RawImageNode;
using engine::TextNode;
using engine::ViewNode;

// The nodes are found by name: Show() passes the whole tree to ItemPopupParts::DrawOwnedItem() and
// then fills the durability and price texts itself. A renamed node has to be renamed in its lookup
// too.
void BuildPopup(engine::GameObject& root) {
    ViewNode("Popup_ItemRepair")
        .Stretch()
        .Group()
        .Add<Popup_ItemRepair>()
        .Children({
            TextNode("Text_Title", "Repair"),
            RawImageNode("ItemBg_bg"),
            ViewNode("_iconItem").Add<AtlasImage>(),
            RawImageNode("IconFrame"),
            RawImageNode("Item_Grade"),
            ImageNode("Image_SetBg", "set_bg").Inactive(),
            TextNode("Text_Set").Inactive(),
            ImageNode("Reinforce_bg", "reinforce_bg").Inactive(),
            TextNode("Text_ItemReinforce").Inactive(),
            TextNode("Text_Tier").Inactive(),
            TextNode("Text_ItemName"),
            TextNode("Text_ItemDurability0"),
            TextNode("Text_ItemDurability1"),
            TextNode("Text_Price"),
            ButtonNode("Button_Ok", "Repair"),
            ButtonNode("Button_Cancel", "Cancel"),
        })
        .BuildRoot(root);
}

// Decides who takes the coins. While connected, CanPay() passes whatever the player holds and
// OnBtnOk() leaves the coins alone.
bool Online() { return Skerry::QX_App::Instance()->IsConnectServer(); }

// Without a player view model this counts as 0 coins, so offline a price above 0 can't be paid.
int Coins() {
    const auto players = Rivercast::GameIoc::PlayerViewModel();
    return players ? players->GetCoin() : 0;
}

} // namespace

void Popup_ItemRepair::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_ItemRepair", &BuildPopup);
}

// With a row Durability of 100, an item at 70 and a DurabilityRepair of 3, 30 points are missing
// and the price is 90. An item at 120 has 0 points missing and costs 0. The full value is the
// row's Durability, not the record's maxDurability.
int Popup_ItemRepair::RepairPrice(const tb_ItemEx* row, const ItemInfo& item) {
    if (!row) return 0;
    const long long missing = std::max(0, row->Durability - item.durability);
    // Multiplied as long long, since the product of two ints can pass the int range before
    // ClampToInt() brings it back. The outer max turns a negative DurabilityRepair into a price of
    // 0.
    return std::max(0, ItemPopupParts::ClampToInt(static_cast<long long>(row->DurabilityRepair) * missing));
}

void Popup_ItemRepair::Awake() {
    PopupViewController::Awake();
    if (_wired) return;
    _wired = true;
    Skerry::OnClick(engine::FindWidget<engine::Button>(gameObject(), "Button_Ok"), this, &Popup_ItemRepair::OnBtnOk);
    Skerry::OnClick(engine::FindWidget<engine::Button>(gameObject(), "Button_Cancel"), this, &Popup_ItemRepair::OnBtnCancel);
}

void Popup_ItemRepair::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    itemInfo = parameters.GetValueOrDefault<std::shared_ptr<ItemInfo>>("item_info", nullptr);
    isFromInGame = parameters.GetValueOrDefault<bool>("from_ingame", false);
    m_didOk = parameters.GetValueOrDefault<std::function<void()>>("did_ok", {});
    // Reset before the early return below, so a popup opened without an item doesn't keep the
    // price of the showing before.
    price = 0;
    engine::GameObject& go = gameObject();
    if (!itemInfo) {
        engine::Log::Error("The repair popup was opened without an item: it closes");
        Rivercast::FlowNavigationHelper::Pop(this);
        return;
    }
    const auto row = TableData::Instance().GetItem(itemInfo->itemIndex);
    // A missing row is not fatal, unlike a missing item: the popup stays open, DrawOwnedItem()
    // gets a null row and RepairPrice() answers 0.
    if (!row) engine::Log::Warning(sys::Format("Item {0} has no Item row: its repair is priced 0", itemInfo->itemIndex));
    ItemPopupParts::DrawOwnedItem(go, *itemInfo, row.get());
    ItemPopupParts::SetText(go, "Text_ItemDurability0", sys::Format("{0}/{1}", itemInfo->durability, itemInfo->maxDurability));
    // The one argument is used twice, giving the state after the repair: an item at 70 of 100
    // reads "70/100" above and "100/100" here.
    ItemPopupParts::SetText(go, "Text_ItemDurability1", sys::Format("{0}/{0}", itemInfo->maxDurability));
    // Must be set before CanPay() is asked, since that compares the coins with this field.
    price = RepairPrice(row.get(), *itemInfo);
    const bool payable = CanPay();
    if (auto* text = ItemPopupParts::TextOf(go, "Text_Price")) {
        text->text = std::to_string(price);
        text->color = payable ? engine::Color::white() : engine::Color::red();
    }
    if (auto* ok = engine::FindWidget<engine::Button>(go, "Button_Ok")) ok->SetInteractable(payable);
}

bool Popup_ItemRepair::CanPay() const { return Online() || Coins() >= price; }

void Popup_ItemRepair::OnBtnOk() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    if (!Online()) {
        // Coins never go below nothing: the button is off then, and a call
        // past it changes nothing.
        if (!CanPay()) return;
        if (const auto players = Rivercast::GameIoc::PlayerViewModel()) players->AddCoin(-price);
    }
    // The callback is moved to a local because the popup is popped before it runs, and it may open
    // this popup again with a new did_ok. The member is set to null since a moved-from
    // std::function holds an unspecified value.
    auto action = std::move(m_didOk);
    m_didOk = nullptr;
    Rivercast::FlowNavigationHelper::Pop(this);
    if (action) action();
}

// Also the back key's path. The popup is popped before the message goes out, so the detail popup
// the message leads to doesn't open beneath this one. m_didOk is not run.
void Popup_ItemRepair::OnBtnCancel() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    Rivercast::FlowNavigationHelper::Pop(this);
    if (isFromInGame) Rivercast::GameMessenger::Instance().Send(InGameItemMessages::SelectItemMessage{});
    else Rivercast::GameMessenger::Instance().Send(InventoryUiMessages::SelectItemMessage{});
}

#include "items/screens/Popup_ItemSell.h"

#include <algorithm>
#include <string>

#include "common/Popup_CommonItemInfo.h"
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
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/GameMessenger.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/RequestGuard.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/ViewParts.h"
#include "items/InventoryUiMessages.h"
#include "items/InventoryViewModel.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "items/screens/ItemPopupParts.h"
#include "player/PlayerViewModel.h"
#include "protocol/HoldUntilAnswered.h"
#include "protocol/services/ItemServices.h"

namespace {

using engine::ButtonNode;
using engine::ImageNode;
using engine::RawImageNode;
using engine::TextNode;
using engine::ViewNode;

void BuildPopup(engine::GameObject& root) {
    ViewNode("Popup_ItemSell")
        .Stretch()
        .Group()
        .Add<Popup_ItemSell>()
        .Children({
            TextNode("Text_Title", "Sell"),
            RawImageNode("ItemBg_bg"),
            ViewNode("_iconItem").Add<AtlasImage>(),
            RawImageNode("IconFrame"),
            RawImageNode("Item_Grade"),
            ImageNode("Image_SetBg", "set_bg").Inactive(),
            TextNode("Text_Set").Inactive(),
            TextNode("Text_ItemReinforce").Inactive(),
            TextNode("Text_ItemDurability"),
            TextNode("Text_Tier").Inactive(),
            TextNode("Text_ItemName"),
            TextNode("Text_SellInfo"),
            ViewNode("_stackCntObj").Inactive().Children({
                ButtonNode("_minusCntBtn", "-"),
                TextNode("_CntText"),
                ButtonNode("_plusCntBtn", "+"),
                ButtonNode("_maxCntBtn", "Max"),
            }),
            TextNode("Text_Price"),
            ButtonNode("Button_Ok", "Sell"),
            ButtonNode("Button_Cancel", "Cancel"),
        })
        .BuildRoot(root);
}

} // namespace

void Popup_ItemSell::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_ItemSell", &BuildPopup);
}

int Popup_ItemSell::SellPrice(const tb_ItemEx* row, const ItemInfo& item, bool stack, int count) {
    if (!row) return 0;
    if (ItemData::IsCapsuleItem(item.itemType)) {
        if (row->Durability == 0) return 0;
        const float share = static_cast<float>(item.durability) / static_cast<float>(row->Durability) *
                            static_cast<float>(row->SalesCost);
        return ItemPopupParts::ClampToInt(static_cast<long long>(share));
    }
    if (stack) return ItemPopupParts::ClampToInt(static_cast<long long>(count) * row->SalesCost);
    const long long wear = static_cast<long long>(row->DurabilityRepair) * (item.maxDurability - item.durability);
    return std::max(0, ItemPopupParts::ClampToInt(row->SalesCost - wear));
}

void Popup_ItemSell::Awake() {
    PopupViewController::Awake();
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    using P = Popup_ItemSell;
    Skerry::OnClick(engine::FindWidget<engine::Button>(go, "_minusCntBtn"), this, &P::ButtonMinusStack);
    Skerry::OnClick(engine::FindWidget<engine::Button>(go, "_plusCntBtn"), this, &P::ButtonPlusStack);
    Skerry::OnClick(engine::FindWidget<engine::Button>(go, "_maxCntBtn"), this, &P::ButtonMaxStack);
    Skerry::OnClick(engine::FindWidget<engine::Button>(go, "Button_Ok"), this, &P::OnBtnOk);
    Skerry::OnClick(engine::FindWidget<engine::Button>(go, "Button_Cancel"), this, &P::OnBtnCancel);
}

bool Popup_ItemSell::IsStackItem(const ItemInfo& item) {
    if (ItemData::IsCapsuleItem(item.itemType)) return false;
    const auto& items = Skerry::QX_DataManager::Instance().itemData;
    return items && items->IsStackItem(item.itemType);
}

bool Popup_ItemSell::IsStack() const { return itemInfo && IsStackItem(*itemInfo); }

void Popup_ItemSell::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    itemInfo = parameters.GetValueOrDefault<std::shared_ptr<ItemInfo>>("item_info", nullptr);
    sellItemCount = 1;
    price = 0;
    engine::GameObject& go = gameObject();
    if (!itemInfo) {
        engine::Log::Error("The sale popup was opened without an item: it closes");
        Rivercast::FlowNavigationHelper::Pop(this);
        return;
    }
    _row = TableData::Instance().GetItem(itemInfo->itemIndex);
    if (!_row) engine::Log::Warning(sys::Format("Item {0} has no Item row: its sale is priced 0", itemInfo->itemIndex));
    ItemPopupParts::DrawOwnedItem(go, *itemInfo, _row.get());
    ItemPopupParts::Show(go, "Reinforce_bg", false);
    const bool durabilityShown = ItemData::IsJustSellEquipItem(itemInfo->itemType) && itemInfo->durability > 0;
    ItemPopupParts::SetText(go, "Text_ItemDurability", durabilityShown ? sys::Format("x{0}", itemInfo->durability) : "");
    const bool stack = IsStack();
    ItemPopupParts::Show(go, "_stackCntObj", stack);
    ItemPopupParts::Show(go, "Text_SellInfo", !stack);
    SetCount(1);
}

void Popup_ItemSell::SetCount(int count) {
    sellItemCount = count;
    engine::GameObject& go = gameObject();
    ItemPopupParts::SetText(go, "_CntText", std::to_string(sellItemCount));
    price = itemInfo ? SellPrice(_row.get(), *itemInfo, IsStack(), sellItemCount) : 0;
    ItemPopupParts::SetText(go, "Text_Price", std::to_string(price));
}

void Popup_ItemSell::ButtonPlusStack() {
    if (itemInfo && sellItemCount < itemInfo->haveCount) SetCount(sellItemCount + 1);
}

void Popup_ItemSell::ButtonMinusStack() {
    if (sellItemCount > 1) SetCount(sellItemCount - 1);
}

void Popup_ItemSell::ButtonMaxStack() {
    if (itemInfo) SetCount(std::max(1, itemInfo->haveCount));
}

void Popup_ItemSell::OnBtnOk() {
    if (!itemInfo || !Skerry::QX_App::Instance()->IsConnectServer()) return; // a sale needs the server
    using Rivercast::Service::SellItemService;
    auto service = SellItemService::Spawn();
    // The answer removes what was sent, whatever the popup shows by then.
    const std::shared_ptr<ItemInfo> item = itemInfo;
    const int count = sellItemCount;
    service->Context->user_item_idx = item->itemUId;
    service->Context->item_type = item->itemType;
    service->Context->item_count = count;
    const engine::Ref<Popup_ItemSell> self(this);
    Rivercast::HoldUntilAnswered(service->Request(true),
                                 Skerry::RequestGuard::Take(engine::FindWidget<engine::Button>(gameObject(), "Button_Ok")))
        ->OnSuccess([self, item, count](const SellItemService::ResponseContext& answer) {
            if (answer.player)
                if (const auto players = Rivercast::GameIoc::PlayerViewModel()) players->UpdatePlayer(answer.player);
            SuccessSellItem(self, item, count);
            Skerry::QX_App::AnalyseTracklet("item_sell");
        });
}

void Popup_ItemSell::SuccessSellItem(engine::Ref<Popup_ItemSell> self, const std::shared_ptr<ItemInfo>& item, int count) {
    // The popup closes only while it still shows this sale.
    if (auto* popup = self.get(); popup && popup->IsVisible && popup->itemInfo == item)
        Rivercast::FlowNavigationHelper::Pop(popup);
    const auto inventory = Rivercast::GameIoc::InventoryViewModel();
    if (inventory && item) inventory->RemoveHaveItem(*item, count);
    // A detail of the item opened again meanwhile offers it no longer once
    // none of it is left.
    const bool noneLeft = item && (!IsStackItem(*item) || !inventory || inventory->GetStackItemCount(item->itemIndex) <= 0);
    if (noneLeft)
        if (auto* detail = Rivercast::FlowNavigationHelper::GetPopupViewController<Popup_CommonItemInfo>(
                Rivercast::ePopupUi::Popup_CommonItemInfo))
            for (auto* buttons : detail->gameObject().GetComponentsInChildren<CommonItemInfo_Buttons_Inventory>(true))
                if (buttons->itemInfo && buttons->itemInfo->itemUId == item->itemUId &&
                    buttons->itemInfo->itemType == item->itemType) {
                    Rivercast::FlowNavigationHelper::Pop(detail);
                    break;
                }
    Rivercast::GameMessenger::Instance().Send(InventoryUiMessages::RefreshAllMessage{});
    Skerry::QX_PopupManager::OpenPopupLobby(
        Skerry::ePopupType::ButtonType0,
        Skerry::QX_Localization::Instance().GetText("Common_Success_Sell", Skerry::eTextCategory::Common), "", nullptr);
}

void Popup_ItemSell::OnBtnCancel() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    Rivercast::FlowNavigationHelper::Pop(this);
    Rivercast::GameMessenger::Instance().Send(InventoryUiMessages::SelectItemMessage{});
}

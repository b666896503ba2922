/*
 * Builds and drives the dialog that sells extra inventory slots. Show works out the next purchase
 * from the player's count of earlier ones and keeps its price and currency item in cost and
 * costItemIndex, which the offline branch of OnBtnOk later charges. Online, OnBtnOk sends a
 * request and takes the new player record from the answer instead. Both branches end in
 * SuccessSlotBuy, which runs the opener's callback and pops the popup.
 */
#include "items/screens/Popup_InventorySlotBuy.h"

#include <string>

#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "data/ResourceHelper.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/RequestGuard.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/ViewParts.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "protocol/HoldUntilAnswered.h"
#include "protocol/services/ItemServices.h"

namespace {

// The node names are the keys by which Awake and Show look their widgets up, so renaming one here
// means renaming it there too.
void BuildPopup(engine::GameObject& root) {
    engine::ViewNode("Popup_InventorySlotBuy")
        .Stretch()
        .Group()
        .Add<Popup_InventorySlotBuy>()
        .Children({
            engine::TextNode("Text_Title"),
            engine::TextNode("Text_Info"),
            engine::ViewNode("iconCost").Add<AtlasImage>(),
            engine::TextNode("Text_Cost"),
            engine::ButtonNode("Button_Ok", "OK"),
            engine::ButtonNode("Button_Cancel", "Cancel"),
        })
        .BuildRoot(root);
}

std::string Text(const std::string& key) {
    return Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::Common);
}

// A list that is absent or empty gives 0, so callers need no check of their own.
int At(const std::optional<std::vector<int>>& list, int n) {
    if (!list) return 0;
    const int entry = Popup_InventorySlotBuy::EntryFor(n, static_cast<int>(list->size()));
    return entry < 0 ? 0 : (*list)[static_cast<std::size_t>(entry)];
}

} // namespace

void Popup_InventorySlotBuy::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_InventorySlotBuy",
                                        &BuildPopup);
}

int Popup_InventorySlotBuy::EntryFor(int n, int listSize) {
    // With 5 entries, purchase 3 reads entry 3, purchase 8 reads entry 4 and a negative number
    // reads entry 0.
    if (listSize <= 0) return -1;
    return n < 0 ? 0 : (n >= listSize ? listSize - 1 : n);
}

void Popup_InventorySlotBuy::Awake() {
    PopupViewController::Awake();
    // A repeated Awake must not attach the click handlers again.
    if (_wired) return;
    _wired = true;
    Skerry::OnClick(engine::FindWidget<engine::Button>(gameObject(), "Button_Ok"), this, &Popup_InventorySlotBuy::OnBtnOk);
    Skerry::OnClick(engine::FindWidget<engine::Button>(gameObject(), "Button_Cancel"), this,
                    &Popup_InventorySlotBuy::OnBtnCancel);
}

void Popup_InventorySlotBuy::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    m_didOk = parameters.GetValueOrDefault<std::function<void()>>("did_ok", {});
    const auto& player = Skerry::QX_DataManager::Instance().playerData;
    // Without player data the popup shows the terms of the first purchase.
    const int n = player ? player->inventorySlotAddTimes : 0;
    using D = Skerry::QX_Define;
    engine::GameObject& go = gameObject();
    if (auto* t = engine::FindWidget<engine::Text>(go, "Text_Title")) t->text = Text("Common_Title_Buy_Slot");
    if (auto* t = engine::FindWidget<engine::Text>(go, "Text_Info"))
        t->text = sys::Format(Text("Common_Question_Buy_Slot"), At(D::ADD_INVENTORY_SLOT_COUNT, n));
    // The slot, cost and cost item lists are read with the same n, but At limits it to the length
    // of the list at hand, so the three may differ in length.
    cost = At(D::ADD_INVENTORY_SLOT_COST, n);
    costItemIndex = At(D::ADD_INVENTORY_SLOT_COST_INDEX, n);
    if (auto* icon = engine::FindWidget<AtlasImage>(go, "iconCost")) {
        icon->SetAtlas(AtlasManager::Instance()->GetAtlas(AtlasManager::AtlasType::Item));
        icon->SetSpriteName(ResourceHelper::ItemSpriteName(costItemIndex));
    }
    const auto players = Rivercast::GameIoc::PlayerViewModel();
    const int held = players ? players->GetConsumeItemCount(costItemIndex) : 0;
    // At a cost of 300, holding 299 disables OK and turns the price red, while exactly 300 is
    // enough.
    if (auto* ok = engine::FindWidget<engine::Button>(go, "Button_Ok")) ok->SetInteractable(held >= cost);
    if (auto* t = engine::FindWidget<engine::Text>(go, "Text_Cost")) {
        t->text = std::to_string(cost);
        t->color = held >= cost ? engine::Color::white() : engine::Color::red();
    }
}

void Popup_InventorySlotBuy::OnBtnOk() {
    const auto& player = Skerry::QX_DataManager::Instance().playerData;
    if (!Skerry::QX_App::Instance()->IsConnectServer()) {
        // Offline there is no answer to wait for: the cost is booked as a negative addition and
        // the purchase counted right here.
        if (const auto players = Rivercast::GameIoc::PlayerViewModel()) players->AddConsumeItem(costItemIndex, -cost);
        if (player) player->AddInventorySlotCount();
        SuccessSlotBuy();
        return;
    }
    const engine::Ref<Popup_InventorySlotBuy> self(this);
    using Rivercast::Service::ExtendBagService;
    Rivercast::HoldUntilAnswered(ExtendBagService::Spawn()->Request(true),
                                 Skerry::RequestGuard::Take(engine::FindWidget<engine::Button>(gameObject(), "Button_Ok")))
        ->OnSuccess([self](const ExtendBagService::ResponseContext& answer) {
            // The player record is taken over even if the popup has gone by now; the callback and
            // the pop need it still alive and visible.
            if (answer.player)
                if (const auto players = Rivercast::GameIoc::PlayerViewModel()) players->UpdatePlayer(answer.player);
            if (auto* popup = self.get(); popup && popup->IsVisible) popup->SuccessSlotBuy();
        });
}

void Popup_InventorySlotBuy::OnBtnCancel() { Rivercast::FlowNavigationHelper::Pop(this); }

void Popup_InventorySlotBuy::SuccessSlotBuy() {
    // The callback is taken out of the member before it runs, so it fires once even if it leads
    // back here. It runs while the popup is still open, as the pop comes last.
    auto action = std::move(m_didOk);
    m_didOk = nullptr;
    if (action) action();
    Rivercast::FlowNavigationHelper::Pop(this);
}

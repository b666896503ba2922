/*
 * Offers to repair the equipped items in one request, paid with coins or by watching a video.
 * Show() keeps the item list, the price and the callback the opener passed in. Both ways of paying
 * end in Request(), which differs just in its is_ad value and lets one request out at a time. A
 * successful answer updates the player first, then closes the popup and runs the opener's
 * callback; after an error the popup stays open and can be used again.
 */
#include "items/screens/Popup_ItemRepairAll.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/QX_App.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/ViewParts.h"
#include "items/ItemInfo.h"
#include "platform/JX_AdsManager.h"
#include "player/PlayerViewModel.h"
#include "protocol/services/ItemServices.h"

namespace {

using engine::ButtonNode;
using engine::TextNode;
using engine::ViewNode;

// Awake() and Show() look these nodes up by name and skip one they don't find, so a renamed button
// would stay on screen but do nothing.
void BuildPopup(engine::GameObject& root) {
    ViewNode("Popup_ItemRepairAll")
        .Stretch()
        .Group()
        .Add<Popup_ItemRepairAll>()
        .Children({
            TextNode("Text_Title", "Repair all"),
            TextNode("Text_Info", "Repair the rod, reel, lure and line?"),
            TextNode("textPrice"),
            ButtonNode("btnRepair", "Repair"),
            ButtonNode("btnAd", "Free after a video"),
            ButtonNode("btnCancel", "Cancel"),
        })
        .BuildRoot(root);
}

} // namespace

void Popup_ItemRepairAll::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_ItemRepairAll",
                                        &BuildPopup);
}

// Slot k of the result belongs to item type k + 1, and -1 means nothing to repair there. For a
// type 1 item at 50/50, a type 2 item with uid 12 at 30/50, no type 3 and a type 4 item with uid
// 14 at 10/40, the result is {-1, 12, -1, 14}. Null entries in the list are skipped.
std::array<int, 4> Popup_ItemRepairAll::RepairUids(const std::vector<std::shared_ptr<ItemInfo>>& list) {
    std::array<int, 4> uids{-1, -1, -1, -1};
    for (int kind = 1; kind <= 4; ++kind)
        for (const auto& item : list)
            if (item && item->itemType == kind) {
                uids[static_cast<std::size_t>(kind - 1)] = item->durability == item->maxDurability ? -1 : item->itemUId;
                // The first item of a type settles its slot, even when it is at full durability
                // and gives -1; a later one of the same type is not looked at.
                break;
            }
    return uids;
}

void Popup_ItemRepairAll::Awake() {
    PopupViewController::Awake();
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    Skerry::OnClick(engine::FindWidget<engine::Button>(go, "btnRepair"), this, &Popup_ItemRepairAll::OnBtnOk);
    Skerry::OnClick(engine::FindWidget<engine::Button>(go, "btnAd"), this, &Popup_ItemRepairAll::OnADBtn);
    Skerry::OnClick(engine::FindWidget<engine::Button>(go, "btnCancel"), this, &Popup_ItemRepairAll::OnBtnCancel);
}

void Popup_ItemRepairAll::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    equipItemList = parameters.GetValueOrDefault<std::vector<std::shared_ptr<ItemInfo>>>("equip_item_list", {});
    price = parameters.GetValueOrDefault<int>("price", 0);
    // A new showing starts with no request out, so the buttons work even if the flag was left set
    // by an earlier one.
    _requestOut = false;
    m_didOk = parameters.GetValueOrDefault<std::function<void()>>("did_ok", {});
    const auto players = Rivercast::GameIoc::PlayerViewModel();
    // The price comes from the opener and is not worked out from the list here. Too few coins turn
    // off btnRepair but leave btnAd as it is, because the video needs no coins. Without a player
    // view model the player counts as having 0.
    const bool enough = (players ? players->GetCoin() : 0) >= price;
    engine::GameObject& go = gameObject();
    if (auto* text = engine::FindWidget<engine::Text>(go, "textPrice")) {
        text->text = std::to_string(price);
        text->color = enough ? engine::Color::white() : engine::Color::red();
    }
    if (auto* button = engine::FindWidget<engine::Button>(go, "btnRepair")) button->SetInteractable(enough);
}

// The popup is not closed here: it waits for the answer, and SuccessRepairAll() closes it.
void Popup_ItemRepairAll::OnBtnOk() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    Request(0);
}

void Popup_ItemRepairAll::OnBtnCancel() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    Rivercast::FlowNavigationHelper::Pop(this);
}

void Popup_ItemRepairAll::OnADBtn() {
    auto* ads = Skerry::JX_AdsManager::Instance();
    if (!ads || !ads->IsRoadAdmob()) {
        ResultShowFail();
        return;
    }
    // The video can outlast the popup, so the callbacks hold a Ref and test it instead of using a
    // bare this, which could be dangling by then.
    const engine::Ref<Popup_ItemRepairAll> self(this);
    ads->Show(
        [self] {
            if (auto* popup = self.get()) popup->ResultReward();
        },
        [self] {
            if (auto* popup = self.get()) popup->ResultShowFail();
        },
        true);
}

// Sends the same request as OnBtnOk(), with is_ad 1 in place of 0. It runs from the reward
// callback, so a video that failed sends nothing.
void Popup_ItemRepairAll::ResultReward() { Request(1); }

// Used both when no video is ready and when showing one fails. It leaves this popup and its state
// alone, so the player can still pay with coins or try again.
void Popup_ItemRepairAll::ResultShowFail() {
    Skerry::QX_PopupManager::Open(Skerry::ePopupType::ButtonType1,
                                  Skerry::QX_Localization::Instance().GetText("Popup_Free_Error", Skerry::eTextCategory::Popup),
                                  "", nullptr);
}

void Popup_ItemRepairAll::Request(int isAd) {
    // A second press while an answer is awaited is dropped, whichever button it came from, so one
    // showing can't send two repairs at once.
    if (_requestOut) return;
    _requestOut = true;
    const auto uids = RepairUids(equipItemList);
    using Rivercast::Service::RepairEquipAllService;
    auto service = RepairEquipAllService::Spawn();
    // The order matters: the numbered fields take the uids of types 1 to 4 in turn, with -1 passed
    // on for a slot that needs no repair.
    service->Context->user_item_idx_1 = uids[0];
    service->Context->user_item_idx_2 = uids[1];
    service->Context->user_item_idx_3 = uids[2];
    service->Context->user_item_idx_4 = uids[3];
    service->Context->is_ad = isAd;
    const engine::Ref<Popup_ItemRepairAll> self(this);
    service->Request(true)->OnSuccess([self](const RepairEquipAllService::ResponseContext& answer) {
        // The player's new state is stored before SuccessRepairAll() runs the opener's callback,
        // so that callback reads up-to-date coins. It doesn't depend on the popup, and is done
        // even if that is gone.
        if (answer.player)
            if (const auto players = Rivercast::GameIoc::PlayerViewModel()) players->UpdatePlayer(answer.player);
        if (auto* popup = self.get()) popup->SuccessRepairAll();
        Skerry::QX_App::AnalyseTracklet("item_repair");
    })->OnSuccessContinueWith([self] {
        // Tested again because SuccessRepairAll() has the popup popped, and it may no longer exist
        // here. The flag is cleared after an error too; otherwise one failed request would block
        // both buttons until the next Show().
        if (auto* popup = self.get()) popup->_requestOut = false;
    })->OnErrorContinueWith([self] {
        if (auto* popup = self.get()) popup->_requestOut = false;
    });
}

// The callback is taken out of the member before the pop, so it can run once the popup is closed
// and can't run a second time for the same showing.
void Popup_ItemRepairAll::SuccessRepairAll() {
    auto action = std::move(m_didOk);
    m_didOk = nullptr;
    Rivercast::FlowNavigationHelper::Pop(this);
    if (action) action();
}

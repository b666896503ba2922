/*
 * Builds the ad reward popup, wires its buttons and turns a granted video into a claim on the
 * server. Each offer button hands StartAd a pointer to its reward method, which runs only from the
 * ad's reward callback. That method sends a request, and its success handler takes in the answer
 * and opens a popup with what came. Both daily offers share DailyADAction and differ only in the
 * type number. Since an answer can arrive after the popup is gone, the handlers work through view
 * models and static methods, and reach the popup itself only through an engine::Ref.
 */
#include "shop/screens/ShopADViewController.h"

#include <optional>
#include <string>
#include <vector>

#include "common/Popup_MissionRewardReceiveNotify.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/DateTime.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/ViewParts.h"
#include "items/InventoryViewModel.h"
#include "platform/JX_AdsManager.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "protocol/services/AccountLobbyServices.h"
#include "shop/ShopViewModel.h"

using Rivercast::FlowNavigationHelper;
namespace Param = Rivercast::Service::Param;

namespace {

constexpr const char* kTemplatePath = "Blueprints/0_Pool/Ui/Popup/Popup_Shop_AD";

void ShowMessage(const std::string& text) {
    Skerry::QX_PopupManager::Open(Skerry::ePopupType::ButtonType1, text, "", nullptr);
}

// What the reward popup lists of a claim that gave currencies only.
std::shared_ptr<Skerry::Parameters> CurrencyReward(const std::shared_ptr<Param::Currency>& currencies) {
    auto bag = FlowNavigationHelper::SpawnParam();
    bag->Set("PartnerItems", std::vector<std::shared_ptr<Param::PartnerInven>>{});
    bag->Set("Items", std::vector<std::shared_ptr<Param::Item>>{});
    bag->Set("Gifts", std::vector<std::shared_ptr<Param::Gift>>{});
    // An answer without currencies still puts an empty Currency object under this key, so the bag
    // never carries a null one.
    bag->Set("Currencies", currencies ? currencies : std::make_shared<Param::Currency>());
    return bag;
}

// Does nothing without a player view model or without a player record, so the success handlers can
// pass on answer.player unchecked.
void ApplyPlayer(const std::shared_ptr<Param::Player>& player) {
    if (const auto vm = Rivercast::GameIoc::PlayerViewModel(); vm && player) vm->UpdatePlayer(player);
}

} // namespace

void ShopADViewController::RegisterTemplate() {
    using engine::ButtonNode;
    using engine::TextNode;
    using engine::ViewNode;
    // Awake finds its widgets by these node names, so a name changed here has to change there as
    // well.
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        ViewNode("Popup_Shop_AD")
            .Stretch()
            .Canvas()
            .Group()
            .Add<ShopADViewController>()
            .Children({ViewNode("Panel").Size(640, 700).Children({
                // Nothing fills it: the daily rewards name no reset time.
                TextNode("RemainText").Inactive(),
                ButtonNode("CoralBtn", "Watch an ad for coral"),
                ButtonNode("CPBtn", "Watch an ad for goods"),
                ButtonNode("Daily1ADBtn", "Daily ad reward 1"),
                ButtonNode("Daily2ADBtn", "Daily ad reward 2"),
                ButtonNode("CloseBtn", "Close"),
            })})
            .BuildRoot(root);
    });
}

void ShopADViewController::Awake() {
    PopupViewController::Awake();
    // The base Awake runs on every call, but the lookups and click handlers below are set up only
    // once.
    if (_wired) return;
    _wired = true;
    engine::GameObject& root = gameObject();
    RemainText = engine::FindWidget<engine::Text>(root, "RemainText");
    CloseBtn = engine::FindWidget<engine::Button>(root, "CloseBtn");
    CoralBtn = engine::FindWidget<engine::Button>(root, "CoralBtn");
    CPBtn = engine::FindWidget<engine::Button>(root, "CPBtn");
    Daily1ADBtn = engine::FindWidget<engine::Button>(root, "Daily1ADBtn");
    Daily2ADBtn = engine::FindWidget<engine::Button>(root, "Daily2ADBtn");
    Skerry::OnClick(CloseBtn.get(), this, &ShopADViewController::ButtonClose);
    Skerry::OnClick(CoralBtn.get(), this, &ShopADViewController::OnCoralBtn);
    Skerry::OnClick(CPBtn.get(), this, &ShopADViewController::OnCpBtn);
    Skerry::OnClick(Daily1ADBtn.get(), this, &ShopADViewController::OnDaily1Btn);
    Skerry::OnClick(Daily2ADBtn.get(), this, &ShopADViewController::OnDaily2Btn);
}

void ShopADViewController::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    // The daily buttons are worked out again on each showing, because a day may have passed since
    // the last one.
    RefeshBtn();
}

// Without a player view model both daily buttons are disabled. The coral and CP buttons are not
// touched here.
void ShopADViewController::RefeshBtn() {
    const auto player = Rivercast::GameIoc::PlayerViewModel();
    if (auto* b = Daily1ADBtn.get()) b->SetInteractable(player && player->IsDaily1AdCheck());
    if (auto* b = Daily2ADBtn.get()) b->SetInteractable(player && player->IsDaily2AdCheck());
}

// The four handlers differ only in the reward method they pass on; nothing is claimed at the
// moment of the tap.
void ShopADViewController::OnCoralBtn() { StartAd(&ShopADViewController::CoralReward); }
void ShopADViewController::OnCpBtn() { StartAd(&ShopADViewController::CPReward); }
void ShopADViewController::OnDaily1Btn() { StartAd(&ShopADViewController::Daily1Reward); }
void ShopADViewController::OnDaily2Btn() { StartAd(&ShopADViewController::Daily2Reward); }

void ShopADViewController::StartAd(void (ShopADViewController::*reward)()) {
    auto* ads = Skerry::JX_AdsManager::Instance();
    if (!ads || !ads->IsRoadAdmob()) {
        ResultShowFail();
        return;
    }
    // The reward comes a frame after the video closed: the popup may be gone
    // by then, and then its claim with it, as for a video never watched.
    const engine::Ref<ShopADViewController> self(this);
    // The reward callback looks the popup up again through the Ref before it calls the chosen
    // method. The failure callback captures nothing, as ResultShowFail is static, so its message
    // does not depend on the popup still being there.
    ads->Show(
        [self, reward] {
            if (auto* popup = self.get()) (popup->*reward)();
        },
        [] { ResultShowFail(); }, true);
}

void ShopADViewController::ResultShowFail() {
    ShowMessage(Skerry::QX_Localization::Instance().GetText("Popup_Free_Error", Skerry::eTextCategory::Popup));
}

void ShopADViewController::CoralReward() {
    using Rivercast::Service::UserAdvertiseRewardService;
    auto service = UserAdvertiseRewardService::Spawn();
    service->Context->advertising = true;
    // The player record is applied before the reward popup opens, so the view model already holds
    // the new state by then. The handler captures nothing and works the same after the popup has
    // closed.
    service->Request(true)->OnSuccess([](const UserAdvertiseRewardService::ResponseContext& answer) {
        ApplyPlayer(answer.player);
        AdRewardPopUp(CurrencyReward(answer.drop_currencies));
        Skerry::QX_App::AnalyseTracklet("add_home_01");
    });
}

void ShopADViewController::CPReward() {
    // The bundle needs room in the bag: with too little the watched ad
    // grants nothing, and nothing is asked of the server.
    const auto inventory = Rivercast::GameIoc::InventoryViewModel();
    const auto data = Skerry::QX_DataManager::Instance().playerData;
    // A missing inventory counts as nothing used and missing player data as no slots, so without
    // player data the check below always refuses.
    const int used = inventory ? inventory->GetTotalItemCount() : 0;
    const int size = data ? data->inventorySlotCount : 0;
    // Exactly CP_FREE_SLOTS free slots are enough. With 50 slots, 46 used gives 46 + 4 = 50 and
    // passes, while 47 used gives 51 and is refused.
    if (used + CP_FREE_SLOTS > size) {
        ShowMessage(Skerry::QX_Localization::Instance().GetProtocolResult(BAG_FULL_RESULT));
        return;
    }
    using Rivercast::Service::UserAdvertiseCPService;
    auto service = UserAdvertiseCPService::Spawn();
    service->Context->advertising = true;
    // Lists absent from the answer are passed as empty ones; decltype takes each list's type from
    // its own field. ApplyPlayer is not called here, because the notice takes in the player record
    // itself.
    service->Request(true)->OnSuccess([](const UserAdvertiseCPService::ResponseContext& answer) {
        // The notice applies the player record and adds the items, partner
        // items and boxes before it lists them.
        Skerry::QX_PopupManager::PopupMissionRewardReceiveNotify(
            answer.player, answer.reward_currencies,
            answer.reward_items.value_or(decltype(answer.reward_items)::value_type{}),
            answer.reward_partner_invens.value_or(decltype(answer.reward_partner_invens)::value_type{}),
            answer.reward_gifts.value_or(decltype(answer.reward_gifts)::value_type{}), answer.reward_exp,
            answer.reward_supply_boxes.value_or(decltype(answer.reward_supply_boxes)::value_type{}), nullptr);
    });
}

// The type goes to the server unchanged and later picks which claim time is replaced. There, 1
// means the first daily reward and any other number the second, so callers must pass 1 or 2.
void ShopADViewController::DailyADAction(int type) {
    using Rivercast::Service::UserAdvertiseDailyService;
    auto service = UserAdvertiseDailyService::Spawn();
    service->Context->type = type;
    service->Context->advertising = true;
    const engine::Ref<ShopADViewController> self(this);
    service->Request(true)->OnSuccess([self, type](const UserAdvertiseDailyService::ResponseContext& answer) {
        ApplyPlayer(answer.player);
        AdRewardPopUp(CurrencyReward(answer.reward_currencies));
        if (const auto player = Rivercast::GameIoc::PlayerViewModel()) {
            // The claim time is this device's UTC clock at the moment the answer is handled,
            // written in the round-trip format "o"; it is not taken from the answer.
            const auto now = sys::DateTime::UtcNow().TryToString("o");
            if (type == 1) player->SetDaily1ADRemainTime(now);
            else player->SetDaily2ADRemainTime(now);
        }
        // This must follow the new claim time, since the daily checks depend on it: refreshed
        // earlier, the button just used would still be judged by the old time. A hidden popup is
        // skipped because its next Show refreshes the buttons anyway.
        if (auto* popup = self.get(); popup && popup->IsVisible) popup->RefeshBtn();
    });
}

void ShopADViewController::AdRewardPopUp(std::shared_ptr<Skerry::Parameters> parameters) {
    FlowNavigationHelper::PushPopup(Rivercast::ePopupUi::Popup_PartnerlReward, std::move(parameters));
}

void ShopADViewController::ButtonClose() { FlowNavigationHelper::Pop(this); }

void ShopADViewController::Hide() {
    // Each closing lets the shop view model look at its daily package icon again, if that view
    // model exists; nothing is read back here.
    if (const auto shop = Rivercast::GameIoc::ViewModel().GetInstance<ShopViewModel>()) shop->IsDailyPackageIconActivate();
    PopupViewController::Hide();
}

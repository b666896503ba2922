/*
 * Takes the player from the title screen to the lobby as a chain of requests, each started from
 * the success callback of the one before. Open picks the guest or the platform login; both lead to
 * LoginGameServer, then RequestLobby, DidOnServerLobby, RequestPartnerAll and GoLobby. When the
 * server answers that an account has to be made, CoNewAccount steps in and rejoins the chain at
 * RequestLobby. The controller can be destroyed while a request is running, so callbacks hold a
 * Ref to it and test that before going on with it.
 */
#include "startup/CertificationViewController.h"

#include "engine/Statics.h"
#include "engine/services/PlatformServices.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Platform.h"
#include "framework/QX_PlayerPrefs.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_UiManager.h"
#include "player/MyProfileViewModel.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "common/Popup_InputNickName.h"
#include "fishing/scenery/CharacterManager.h"
#include "startup/TitleViewController.h"
#include "missions/MissionData.h"
#include "missions/tutorial/TutorialManager.h"
#include "partners/PartnerViewModel.h"
#include "platform/AdbrixWrapper.h"
#include "platform/FacebookWrapper.h"
#include "platform/PlatformService.h"
#include "platform/QX_DeviceLocale.h"
#include "platform/QX_SystemInformation.h"
#include "protocol/NetworkService.h"

#include <cctype>

namespace Rivercast {

namespace {

// Turns a country such as "KR" into "kr", which the login requests send as their lang value. The
// cast to unsigned char is needed because tolower is undefined for negative char values.
std::string LowerCountry() {
    std::string country = Skerry::QX_DeviceLocale::GetCountry();
    for (char& ch : country) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return country;
}

void ShowIndicator(bool shown) { Skerry::QX_UiManager::Instance()->SetLoading(shown); }

CertificationViewController::LobbyAnswerReceivers& Receivers() {
    static CertificationViewController::LobbyAnswerReceivers receivers;
    // The comma expression puts the registration into a static initialiser, so the reset is
    // registered once, on first use, however often the receivers are fetched.
    static const bool registered = (engine::Statics::Register([] { receivers = {}; }), true);
    (void)registered;
    return receivers;
}

} // namespace

// Replaces the whole set instead of merging it: a receiver left empty in the new set is no longer
// called.
void CertificationViewController::SetLobbyAnswerReceivers(LobbyAnswerReceivers receivers) {
    Receivers() = std::move(receivers);
}

void CertificationViewController::Awake() {
    const engine::Ref<CertificationViewController> self(this);
    // Pairs the address of each button field with its handler, so one loop can wire them. A button
    // the scene does not provide is null and is skipped.
    const std::pair<engine::Ref<engine::Button>*, void (CertificationViewController::*)()> bindings[] = {
        {&_guestButton, &CertificationViewController::OnClickGuest},
        {&_googleButton, &CertificationViewController::OnClickGoogle},
        {&_gameCenterButton, &CertificationViewController::OnClickGameCenter},
        {&_myAccountButton, &CertificationViewController::OnClickMyAccount},
        {&_otherAccountButton, &CertificationViewController::OnClickOtherAccount},
    };
    for (const auto& [button, handler] : bindings)
        if (*button) (*button)->onClick.AddListener([self, handler] {
            if (self) (self.get()->*handler)();
        });
}

// A template because the game login and the new account request have separate context types with
// the same field names. A guest sends an empty platform, while the player id and picture address
// are still taken from the game service. The id and device_id fields carry the same value.
template <class Context>
void CertificationViewController::FillLogin(Context& context) const {
    auto& game = Skerry::PlatformService::Instance()->Game();
    const bool guest = game.IsGuestUser();
    context.id = GetAccount();
    context.device = Skerry::PlatformService::GetDeviceTag();
    context.device_id = GetAccount();
    context.device_name = Skerry::QX_SystemInformation::DeviceModel();
    context.platform = guest ? std::string() : game.PlatformTag();
    context.platform_id = game.PlayerId();
    context.lang = LowerCountry();
    context.pf_img = game.PlayerImageUrl();
}

// The buttons are hidden first because the path is chosen here, not by the player. A known guest
// goes straight to the game server, a known platform user logs in to the platform first, and
// without an account a guest login is made.
void CertificationViewController::Open(bool) {
    for (auto* button : {&_guestButton, &_googleButton, &_gameCenterButton, &_myAccountButton, &_otherAccountButton})
        if (*button) (*button)->gameObject().SetActive(false);
    if (HasAccount()) {
        // A player with an account has played before. Clearing the mark here makes GoLobby go on
        // to the lobby instead of asking for a restart.
        SaveFirstPlay();
        if (Skerry::PlatformService::Instance()->Game().IsGuestUser()) LoginGameServer();
        else OnClickGoogle();
        return;
    }
    ShowIndicator(false);
    GoGuestLogin();
}

// Decided by the platform service's stored UID, not by the id GetAccount returns, which is what
// the logins send.
bool CertificationViewController::HasAccount() const { return !Skerry::PlatformService::Instance()->UID().empty(); }

std::string CertificationViewController::GetAccount() const { return Skerry::QX_SystemInformation::USER_ID(); }

void CertificationViewController::SaveFirstPlay() {
    QX_PlayerPrefs::SetBool(kFirstPlayKey, false);
    QX_PlayerPrefs::Save();
}

// A key that was never written reads as true, so an installation counts as first play until
// SaveFirstPlay has run.
bool CertificationViewController::LoadFirstPlay() { return QX_PlayerPrefs::GetBool(kFirstPlayKey, true); }

// The guest login has to precede the server login, because FillLogin reads the guest state and the
// player id from the game service.
void CertificationViewController::GoGuestLogin() {
    Skerry::PlatformService::Instance()->Game().LoginGuest(GetAccount());
    LoginGameServer();
}

void CertificationViewController::OnClickGoogle() {
    ShowIndicator(true);
    const engine::Ref<CertificationViewController> self(this);
    Skerry::PlatformService::Instance()->Game().Login([self](bool success, const std::string&) {
        if (!self) return;
        ShowIndicator(false);
        auto* service = Skerry::PlatformService::Instance();
        if (success) {
            // Both are set before the server login: with the guest mark cleared FillLogin sends
            // the platform's tag, and with the UID stored the next Open finds an account.
            service->Game().SetGuestUser(false);
            service->SetNewUID(self->GetAccount());
            self->LoginGameServer();
        } else {
            // The UID has to go before Open runs again. With it still stored, Open would find an
            // account and, for a user who is not a guest, come straight back to this login,
            // repeating for as long as it fails. Without it, Open takes the guest path.
            service->DeleteUID();
            self->Open(false);
        }
    });
}

void CertificationViewController::LoginGameServer() {
    auto service = Service::GameRunService::Spawn();
    FillLogin(*service->Context);
    // Kept in a field because the success callback needs it after this method has returned.
    _pictureAddress = service->Context->pf_img.value_or("");
    // Without project information the request goes out with the version fields unset.
    if (const auto info = QX_ProjectInformation::Load()) {
        service->Context->ver_name = info->BundleVersion;
        service->Context->ver_code = info->BundleCode;
    }
    const engine::Ref<CertificationViewController> self(this);
    service->Request(true)
        ->OnSuccess([self](const Service::GameRunService::ResponseContext& res) {
            if (!self) return;
            if (const auto& data = Skerry::QX_DataManager::Instance().playerData) data->nickName = res.nickname.value_or("");
            Skerry::QX_App::Instance()->SetPlayerImage(self->_pictureAddress);
            self->RequestLobby();
        })
        ->OnError([self](const Service::GameRunService::ResponseContext& res) {
            if (!self) return;
            // 1101 makes an account under the default nickname. 1103 and 1104 show the server's
            // reason, and confirming that popup quits the game. 1105 passes the nickname from the
            // answer to the title's GDPR screen. Other codes get the default handling, and the
            // login chain ends there.
            switch (res.code) {
            case 1101:
                self->StartCoroutine(self->CoNewAccount(kNewAccountNickname));
                break;
            case 1103:
            case 1104:
                Skerry::QX_PopupManager::Open(
                    Skerry::ePopupType::ButtonType1,
                    Skerry::QX_Localization::Instance().GetProtocolResult(res.code) + "\n" + res.reason.value_or(""), "",
                    [] { Skerry::QX_App::Instance()->GameQuit(); }, false);
                break;
            case 1105:
                if (self->title) self->title->OpenGDPR(res.nickname.value_or(""));
                break;
            default:
                NetworkService::DefaultErrorHandler(res, nullptr);
                break;
            }
        });
}

// The nickname is taken by value because the coroutine goes on after its caller has returned, and
// a reference to the popup's string could dangle by then. An empty name ends it without a request.
engine::Routine CertificationViewController::CoNewAccount(std::string nickname) {
    if (nickname.empty()) co_return;
    auto service = Service::NewAccountService::Spawn();
    FillLogin(*service->Context);
    service->Context->nickname = nickname;
    const engine::Ref<CertificationViewController> self(this);
    // The handle is kept so that both handlers are attached before the coroutine suspends on it.
    auto handle = service->Request(true);
    handle->OnSuccess([self](const Service::NewAccountService::ResponseContext&) {
        if (!self) return;
        Skerry::QX_App::Instance()->SetPlayerImage(Skerry::PlatformService::Instance()->Game().PlayerImageUrl());
        if (auto* facebook = Skerry::PlatformService::Facebook())
            facebook->LogEvent(Skerry::eFacebookEventType::Player, Skerry::eFacebookEventParam::Player_NickName_Create,
                               std::string("Success"));
        self->RequestLobby();
    });
    handle->OnError([self](const Service::NewAccountService::ResponseContext& res) {
        // For these two codes the name popup is opened from the callback given to the default
        // handler. Its answer starts CoNewAccount again, so the player can go round until a name
        // is accepted or another error ends the loop.
        if (res.code == 1131 || res.code == 1132)
            NetworkService::DefaultErrorHandler(res, [self] {
                if (self) self->PopupEditName();
            });
        else
            NetworkService::DefaultErrorHandler(res, nullptr);
    });
    co_await handle;
}

// Reached after a refused name. The entered name starts a fresh CoNewAccount, since the coroutine
// that was refused does not resume with it.
void CertificationViewController::PopupEditName() {
    if (auto* facebook = Skerry::PlatformService::Facebook())
        facebook->LogEvent(Skerry::eFacebookEventType::Player, Skerry::eFacebookEventParam::Player_NickName_Create,
                           std::string("Try"));
    auto* popup = FlowNavigationHelper::PushPopup<Popup_InputNickName>(ePopupUi::Popup_InputNickName);
    if (!popup) return;
    const engine::Ref<CertificationViewController> self(this);
    popup->Open(false, [self](const std::string& name) {
        if (self) self->StartCoroutine(self->CoNewAccount(name));
    });
}

void CertificationViewController::RequestLobby() {
    const engine::Ref<CertificationViewController> self(this);
    Service::LobbyService::Spawn()->Request(true)->OnSuccess([self](const Service::LobbyService::ResponseContext& res) {
        if (self) self->DidOnServerLobby(res);
    });
}

// Spreads one lobby answer over the models. The partner request comes last because its success
// leads to the scene change, so what is applied above is in place before the lobby opens.
void CertificationViewController::DidOnServerLobby(const Service::LobbyService::ResponseContext& res) {
    auto* app = Skerry::QX_App::Instance();
    app->Parsing_server_time(res.server_time.value_or(""));
    const auto player = GameIoc::PlayerViewModel();
    player->UpdatePlayer(res.player);
    player->SetWatchIndex(GameIoc::ViewModel().GetInstance<MyProfileViewModel>()->GetSelectWatchIndex());
    // Copied: a receiver may install others.
    const LobbyAnswerReceivers receivers = Receivers();
    // Receivers are optional; an empty one is skipped and its part of the answer is left
    // unapplied.
    if (receivers.items) receivers.items(res);
    if (receivers.fishTanks) receivers.fishTanks(res);
    if (const auto missions = Skerry::QX_DataManager::Instance().missionData) {
        // Cleared before either source fills it, so missions from an earlier login in the same
        // process do not stay behind.
        missions->ClearAllMissionDataInfo();
        if (app->CheatUseLocalMissionData) missions->SetMockUpData();
        else missions->UpdateMissions(res.missions);
    }
    // With no tutorial record, or a step of 0 or 1, the remembered stage position goes back to 0.
    // From step 2 on the saved position is kept.
    if (!res.tutorial || res.tutorial->current_step <= 1) PlayerData::SaveLastPlayStageListIndex(0);
    auto* tutorial = TutorialManager::Instance();
    tutorial->lastChapterIndex = res.tutorial ? res.tutorial->current_step : 0;
    // The content tutorials the server has recorded as seen are not shown again.
    tutorial->contentsTutorialList = res.contentstutorial.value_or(TutorialManager::ContentsTutorialList{});
    app->isTutorialTest = false;
    // The cheat flag was read above for the missions and is dropped here, so it counts for one
    // lobby answer and the next uses the server's missions unless it is set again.
    app->CheatUseLocalMissionData = false;
    if (receivers.shopLists) receivers.shopLists(res);
    player->SetDaily1ADRemainTime(res.last_daily_ad_reward1);
    player->SetDaily2ADRemainTime(res.last_daily_ad_reward2);
    // Runs after the player and the shop lists have been updated from the answer.
    if (receivers.resumePayments) receivers.resumePayments();
    RequestPartnerAll();
}

void CertificationViewController::RequestPartnerAll() {
    const engine::Ref<CertificationViewController> self(this);
    GameIoc::PartnerViewModel()->RequestPartnerRoom()->OnSuccess(
        [self](const Service::ReadPartnerInfoAllService::ResponseContext&) {
            if (self) self->GoLobby();
        });
}

// On first play this asks for a restart instead of entering the lobby. Someone who came through
// Open with an account has had the mark cleared there, so the question is for those who arrived
// without one.
void CertificationViewController::GoLobby() {
    if (LoadFirstPlay()) {
        // Saved before the popup opens, so that after the relaunch, or if the player leaves the
        // popup another way, the next call takes the lobby branch and does not ask again.
        SaveFirstPlay();
        const engine::Ref<CertificationViewController> self(this);
        Skerry::QX_PopupManager::Open(Skerry::ePopupType::ButtonType0,
                                      Skerry::QX_Localization::Instance().GetText("Title_RestartGame", "Title"), "",
                                      [self] {
                                          if (self) self->RestartAppForAOS();
                                      },
                                      true);
        return;
    }
    // Both wrappers may be null, in which case their reporting is skipped and the scene still
    // changes. The saved push choice is handed on at each entry to the lobby.
    if (auto* facebook = Skerry::PlatformService::Facebook()) facebook->LogAppEventActive();
    if (auto* adbrix = Skerry::PlatformService::Adbrix()) adbrix->SetEnablePush(Skerry::QX_Platform::Instance()->LoadPushOnOff());
    // The partner models of an earlier login (a restart, an account link)
    // belong to that account.
    CharacterManager::Instance().ClearCharacterDict();
    FlowNavigationHelper::ChangeScene(eScene::Lobby);
}

void CertificationViewController::RestartAppForAOS() { engine::PlatformServices::DeviceServices().RelaunchApplication(); }

// The login waits in the notice's callback, so the click by itself does not log anyone in.
void CertificationViewController::OnClickGuest() {
    const engine::Ref<CertificationViewController> self(this);
    Skerry::QX_App::Instance()->PopupGuestLoginInfo(0, [self] {
        if (self) self->GoGuestLogin();
    });
}

// Sends the entered nickname with the device tag and country in place of the fields FillLogin
// sets, then joins the usual chain at RequestLobby.
void CertificationViewController::OnClickOtherAccount() {
    auto* popup = FlowNavigationHelper::PushPopup<Popup_InputNickName>(ePopupUi::Popup_InputNickName);
    if (!popup) return;
    const engine::Ref<CertificationViewController> self(this);
    popup->Open(false, [self](const std::string& name) {
        auto service = Service::CheatGameRunService::Spawn();
        service->Context->nickname = name;
        service->Context->device = Skerry::PlatformService::GetDeviceTag();
        service->Context->lang = LowerCountry();
        service->Request(true)->OnSuccess([self](const Service::CheatGameRunService::ResponseContext&) {
            if (self) self->RequestLobby();
        });
    });
}

} // namespace Rivercast

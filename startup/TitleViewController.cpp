/*
 * Runs the title page from the terms to the login as one chain, each stage starting the next. Once
 * the application is ready, Initialize leads through the terms and the network check to the server
 * requests; a live server is first asked for its status and address. The answers are stored in
 * QX_App, and then data loading and the content update check run side by side. The loader reports
 * back through the stepper methods, the last of which opens the login. Callbacks that outlive a
 * call hold a Ref to the page and do nothing once it is gone.
 */
#include "startup/TitleViewController.h"

#include "data/update/Popup_UpdateData.h"
#include "data/update/XUpdate.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "engine/ui/RectTransform.h"
#include "events/NotifyMessage.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_Define.h"
#include "framework/QX_PlayerPrefs.h"
#include "framework/QX_Util.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_UiManager.h"
#include "startup/CertificationViewController.h"
#include "framework/screens/RC_TopInfo.h"
#include "platform/FacebookWrapper.h"
#include "platform/PlatformService.h"
#include "platform/QX_DeviceLocale.h"
#include "protocol/NetworkService.h"
#include "protocol/services/AccountLobbyServices.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Rivercast {

namespace {

using Skerry::QX_App;

std::string Text(const std::string& key, const std::string& category) {
    return Skerry::QX_Localization::Instance().GetText(key, category);
}

// A missing resource gives an empty text instead of an error, so a terms page then shows an empty
// label.
std::string ResourceText(const std::string& path) {
    const auto asset = engine::Resources::Load<engine::TextAsset>(path);
    return asset ? asset->text() : std::string();
}

void ShowIndicator(bool shown) { Skerry::QX_UiManager::Instance()->SetLoading(shown); }

// The content base the server names, taken only over https as every other
// address the client fetches; anything else (file://, plain http) is refused
// and the configured base stays in use.
std::string HttpsContentBase(const std::string& url) {
    constexpr std::string_view https = "https://";
    const bool isHttps = url.size() > https.size() &&
                         std::equal(https.begin(), https.end(), url.begin(), [](char a, char b) {
                             return a == std::tolower(static_cast<unsigned char>(b));
                         });
    // An empty url means the server named no base: it goes back as it is, without the error
    // message. The caller sees an empty string both for this and for a refused address.
    if (url.empty() || isHttps) return url;
    engine::Log::Error("The content base of the \"/ci\" answer is refused (only https is fetched): " + url);
    return std::string();
}

} // namespace

// ---- terms popup ----

void Popup_AgreeInfoNew::Awake() {
    // A second listener would make one tap toggle the check mark twice, so the wiring is done
    // once. Without a button _wired stays false, and a later Awake can still do it.
    if (_wired || !_confirmButton) return;
    const engine::Ref<Popup_AgreeInfoNew> self(this);
    _confirmButton->onClick.AddListener([self] {
        if (self) self->OnConfirm();
    });
    // Invoke finds the method by this name, so the string has to equal the one used in OnConfirm.
    RegisterMethod("InvokeCheckAllAgree", &Popup_AgreeInfoNew::InvokeCheckAllAgree);
    _wired = true;
}

// Each opening starts unchecked. An empty title or second text leaves the label as it was, whereas
// the main text is always written, even when empty.
void Popup_AgreeInfoNew::Open(const std::string& title, const std::string& explain, const std::string& explain2) {
    if (_checkMark) _checkMark->SetActive(false);
    if (!title.empty() && _titleLabel) _titleLabel->text = title;
    if (_explainLabel) _explainLabel->text = explain;
    if (!explain2.empty() && _explainLabel2) _explainLabel2->text = explain2;
}

void Popup_AgreeInfoNew::OnConfirm() {
    if (_checkMark) _checkMark->SetActive(!_checkMark->activeSelf());
    // The delay leaves the new check mark visible for a moment before the popup can close. The
    // test reads the marks when it runs, so a tap that takes the mark off again within the 0.2
    // seconds counts as not agreed.
    Invoke("InvokeCheckAllAgree", 0.2f);
}

void Popup_AgreeInfoNew::InvokeCheckAllAgree() {
    if (agreeInfoObj) agreeInfoObj->CheckAllAgree();
}

void Popup_AgreeInfoNew::InitScrollContentPos() {
    if (!agreeContent) return;
    if (auto* rect = agreeContent->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {0, 0};
}

void Popup_AgreeInfoObj::Open() {
    SetActive(true);
    Show();
    // A page's place in the list selects its texts. Pages beyond the second are opened with empty
    // texts, so they are reset but keep their titles; an empty entry is skipped without shifting
    // the others.
    for (std::size_t i = 0; i < agreeInfos.size(); ++i) {
        Popup_AgreeInfoNew* page = agreeInfos[i].get();
        if (!page) continue;
        page->InitScrollContentPos();
        if (i == 0) page->Open(titles[0], ResourceText("AgreeData/" + fileNames[0]), "");
        else if (i == 1) page->Open(titles[1], ResourceText("AgreeData/" + fileNames[1]), ResourceText("AgreeData/agree_use2"));
        else page->Open("", "", "");
    }
}

void Popup_AgreeInfoObj::CheckAllAgree() {
    // One unchecked page keeps the popup open. Hiding it is what ends the wait in
    // TitleViewController::Terms, so the start-up of a player who has to agree goes on only from
    // here.
    for (const auto& page : agreeInfos)
        if (page && !page->IsChecked()) return;
    Hide();
}

void Popup_AgreeCompleteInfo::Awake() {
    ViewController::Awake();
    if (_wired || !_confirmButton) return;
    const engine::Ref<Popup_AgreeCompleteInfo> self(this);
    // Closing by the button is optional: Terms hides this popup after a second in any case.
    _confirmButton->onClick.AddListener([self] {
        if (self) self->gameObject().SetActive(false);
    });
    _wired = true;
}

void Popup_AgreeCompleteInfo::Open(const std::string&, const std::string& explain) {
    if (_explainLabel) _explainLabel->text = explain;
    gameObject().SetActive(true);
    Show();
}

// ---- the page ----

void TitleViewController::Awake() {
    ViewController::Awake();
    if (TitleInfo) TitleInfo->SetActive(false);
    if (_certificationVc) _certificationVc->gameObject().SetActive(false);
}

void TitleViewController::Initialize() {
    // The view model is installed before the page is shown.
    Rivercast::GameIoc::InstallViewModel();
    gameObject().SetActive(true);
    Show();
    auto* ui = Skerry::QX_UiManager::Instance();
    // The master cup banners of an earlier login (a restart) belong to that
    // login's schedule.
    if (auto* banner = NotifyMessage::Of(*ui)) banner->CancelMasterCupNotify();
    // The title can be entered again after a restart, so leftovers are put away here: the top bar
    // and the two update widgets are hidden whatever state they were in.
    if (ui->topInfo) ui->topInfo->SetActive(false);
    if (popupUpdateData) popupUpdateData->SetActive(false);
    if (popupUpdateDataLoadingBar) popupUpdateDataLoadingBar->SetActive(false);
    // Loaded before the requests start, because RequestStatus and RequestClientInit send its
    // version. If it is missing they send an empty name and the code 0.
    projectInformation = QX_ProjectInformation::Load();
    QX_App* app = QX_App::Instance();
    if (projectInformation) app->displayVersion = projectInformation->GetDisplayVersion();
    else engine::Log::Error("The resource ProjectInformation is missing: no version to show");
    if (_versionLbl && projectInformation)
        _versionLbl->text =
            app->isServiceVersionDisplay ? app->displayVersion : projectInformation->GetDisplayBuildVersion();
    StartCoroutine(Terms());
}

engine::Routine TitleViewController::Terms() {
    QX_App* app = QX_App::Instance();
    // Asked only of Korean players who have not agreed yet, and only if the popup exists;
    // everybody else drops to the other branch and goes on at once.
    if (app->IsKorean() && !QX_PlayerPrefs::GetBool(Skerry::QX_Define::KEY_AGREE, false) && agreeInfoObj) {
        const auto task = OpenAgreeInfo2();
        co_await task;
        agreeInfoObj->SetActive(false);
        // Taken after the wait, so the message carries the time of the agreement and not the time
        // at which the popup opened. It is passed to the format first, the application's name
        // second.
        const std::string now = QX_Util::GetNowDateTime(true).ToString();
        const std::string text =
            sys::Format(Text("Option_Popup_PushSelect_On", "Option"), now, Text("Title_AppName", "Title"));
        if (completeAgreeInfo) completeAgreeInfo->Open("", text);
        // Stored only once all pages are checked. Leaving the application before that brings the
        // terms up again at the next start.
        QX_PlayerPrefs::SetBool(Skerry::QX_Define::KEY_AGREE, true);
        co_await engine::WaitForSeconds(1.0f);
        if (completeAgreeInfo) completeAgreeInfo->Hide();
    } else if (agreeInfoObj) {
        agreeInfoObj->SetActive(false);
    }
    if (completeAgreeInfo) completeAgreeInfo->gameObject().SetActive(false);
    // The only way on from the terms: nothing is asked of the server before this point.
    CheckNetwork();
}

std::shared_ptr<Skerry::WaitForTask<int>> TitleViewController::OpenAgreeInfo2() {
    agreeInfoObj->Open();
    return agreeInfoObj->WaitForRun();
}

// Without a connection the popup's button calls this method again, so the player can retry as
// often as needed and the start-up continues from here once the network is back.
void TitleViewController::CheckNetwork() {
    if (QX_Util::CheckConnectNetwork()) {
        CheckServerKind();
        return;
    }
    ShowIndicator(false);
    auto* ui = Skerry::QX_UiManager::Instance();
    const engine::Ref<TitleViewController> self(this);
    if (ui->popupNetworkConnectError)
        ui->popupNetworkConnectError->Open(Skerry::ePopupType::ButtonType1,
                                           Skerry::QX_Localization::Instance().GetProtocolResult(0),
                                           Text("Common_Notify", "Common"),
                                           [self] {
                                               if (self) self->CheckNetwork();
                                           },
                                           false);
}

void TitleViewController::CheckServerKind() {
    // A live server is asked first for the address of the game server; the other kinds skip that
    // step and leave serverUrl as it is.
    if (NetworkService::Instance()->_eServerType == NetworkService::eServerType::Live) RequestStatus();
    else RequestClientInit();
}

void TitleViewController::Message(const std::string& text, std::function<void()> action) {
    if (popupUpdateData) popupUpdateData->OpenPopup(text, std::move(action));
}

void TitleViewController::RequestStatus() {
    // An address from an earlier run is dropped first, so a refused or failed status request
    // leaves none behind.
    QX_App::Instance()->serverUrl.clear();
    auto service = Service::ServiceStatusService::Spawn();
    std::string country = Skerry::QX_DeviceLocale::GetCountry();
    // This request takes the country in lower case, "KR" becoming "kr"; the consent scene compares
    // it in upper case.
    for (char& ch : country) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    service->Context->lang = country;
    service->Context->device = Skerry::PlatformService::GetDeviceTag();
    service->Context->ver_name = projectInformation ? projectInformation->BundleVersion : std::string();
    service->Context->ver_code = projectInformation ? projectInformation->BundleCode : 0;
    const engine::Ref<TitleViewController> self(this);
    service->Request(true)
        ->OnSuccess([self](const Service::ServiceStatusService::ResponseContext& res) {
            if (!self || res.status != 0) return;
            // Host and port are joined with a colon, for example "host" and 7000 to "host:7000".
            // This has to be stored before RequestClientInit is called on the next line.
            QX_App::Instance()->serverUrl = sys::Format("{0}:{1}", res.gs_host.value_or(""), res.gs_port);
            self->RequestClientInit();
        })
        ->OnError([self](const Service::ServiceStatusService::ResponseContext& res) {
            if (!self) return;
            // Both codes end this run of the title: 1091 leads the player to the update, 9999
            // quits after the message.
            if (res.code == 1091)
                self->Message(Text("Update_Go_Market", "Update"), [] { QX_App::Instance()->GoUpdate(); });
            else if (res.code == 9999)
                self->Message(Skerry::QX_Localization::Instance().GetProtocolResult(9999),
                              [] { QX_App::Instance()->GameQuit(); });
        });
}

void TitleViewController::RequestClientInit() {
    auto service = Service::ClientInitService::Spawn();
    service->Context->device = Skerry::PlatformService::GetDeviceTag();
    service->Context->ver_name = projectInformation ? projectInformation->BundleVersion : std::string();
    service->Context->ver_code = projectInformation ? projectInformation->BundleCode : 0;
    const engine::Ref<TitleViewController> self(this);
    service->Request(true)
        ->OnSuccess([self](const Service::ClientInitService::ResponseContext& res) {
            if (!self) return;
            QX_App* app = QX_App::Instance();
            // The content version and base are in place before StartUpdateAndLoading starts the
            // loader and the update check. A refused address arrives as an empty serverCdnUrl.
            app->serverCdnVersionName = res.gd_ver_name.value_or("");
            app->serverCdnVersionCode = res.gd_ver_code;
            app->serverCdnUrl = HttpsContentBase(res.gd_cdn_url.value_or(""));
            self->StartCoroutine(self->StartUpdateAndLoading());
        })
        ->OnError([self](const Service::ClientInitService::ResponseContext& res) {
            if (!self) return;
            const std::string text = Skerry::QX_Localization::Instance().GetProtocolResult(res.code);
            // The code decides what confirming the message does. In the default case it has no
            // action, and the start-up goes no further by itself.
            switch (res.code) {
            case 1091: self->Message(Text("Update_Go_Market", "Update"), [] { QX_App::Instance()->GoUpdate(); }); break;
            case 9999: self->Message(text, [] { QX_App::Instance()->GameQuit(); }); break;
            case 500: self->Message(text, [] { QX_App::Instance()->RestartApp(); }); break;
            default: self->Message(text, nullptr); break;
            }
        });
}

engine::Routine TitleViewController::StartUpdateAndLoading() {
    if (TitleInfo) TitleInfo->SetActive(true);
    if (loadingBar) loadingBar->gameObject().SetActive(false);
    ShowIndicator(true);
    // Gives the info text and the indicator a moment to appear before the loading begins.
    co_await engine::WaitForSeconds(0.1f);
    // Both routines are started without waiting for either. The loader reports to this page as its
    // stepper, while CheckUpdate finds out whether files have to be fetched and records the result
    // in isStartUpdateData.
    StartCoroutine(QX_App::Instance()->LoadDataAsync(AsStepper()));
    StartCoroutine(CheckUpdate());
}

engine::Routine TitleViewController::CheckUpdate() {
    XUpdate* update = XUpdate::Instance();
    QX_App* app = QX_App::Instance();
    // Without the update component the start-up goes on as if there were nothing to download.
    if (!update) {
        engine::Log::Error("The title scene has no content update");
        StartLoading();
        app->isStartUpdateData = true;
        co_return;
    }
    // Stays empty when the title has no download bar; Init is started all the same, since it also
    // has to find out how many files are missing.
    engine::Ref<IXUpdateProgress> progress;
    if (popupUpdateDataLoadingBar)
        progress = engine::Ref<IXUpdateProgress>(popupUpdateDataLoadingBar.get(), *popupUpdateDataLoadingBar);
    StartCoroutine(update->Init(popupUpdateData, progress));
    const int mode = update->Settings.eFileAccess;
    // Only in these two modes is a file count awaited; in any other the loading bar comes up
    // directly.
    if (mode == 2 || mode == 3) {
        // A negative count means that Init has not finished counting. With -1 the loop waits
        // another frame, with 0 the normal loading follows, and with 12 the download bar opens.
        // The Ref ends the wait if the update component disappears meanwhile, and then the normal
        // loading follows too.
        const engine::Ref<XUpdate> watched(update);
        while (watched && watched->totalUpdateDataCount < 0) co_await engine::NextFrame();
        if (watched && watched->totalUpdateDataCount > 0) {
            ShowIndicator(false);
            // Stays false while files are outstanding. The download bar receives the stepper and
            // takes over from here, so this routine ends without calling StartLoading.
            app->isStartUpdateData = false;
            if (!popupUpdateDataLoadingBar) {
                NoDownloadBar(watched->totalUpdateDataCount);
                co_return;
            }
            popupUpdateDataLoadingBar->SetActive(true);
            popupUpdateDataLoadingBar->Open(AsStepper(), nullptr);
            co_return;
        }
    }
    StartLoading();
    app->isStartUpdateData = true;
}

void TitleViewController::NoDownloadBar(int files) {
    // The downloads start only from the bar; without it the start-up would
    // wait for them for good.
    engine::Log::Error("[Title] " + std::to_string(files) +
                       " content files are to be downloaded, but the title has no download bar (the view template "
                       "Popup_UpdateDataLoadingBar is missing)");
    // Without this popup there is no way to offer a retry, so quitting is the only way out of the
    // wait.
    if (!popupUpdateData) {
        engine::Log::Error("[Title] nor an update popup to offer another try: the game ends");
        QX_App::Instance()->GameQuit();
        return;
    }
    // Try again starts the title over, which makes its widgets anew; cancel quits.
    popupUpdateData->OpenPopup(
        sys::Format("{0} Update Data", "The download bar cannot be shown."), [] { QX_App::Instance()->RestartApp(); },
        [] { QX_App::Instance()->GameQuit(); });
}

void TitleViewController::StartLoading() {
    if (loadingBar) loadingBar->gameObject().SetActive(true);
}

// Called by the loader through the stepper; BuildTitle makes the slider with a range from 0 to 1.
void TitleViewController::SetLoadingStep(float value) {
    if (loadingBar) loadingBar->SetValue(value);
}

// Last call of the stepper: the data is loaded, so the login may begin.
void TitleViewController::FinishLoading() { PlatformLogin(); }

void TitleViewController::PlatformLogin() {
    if (auto* facebook = Skerry::PlatformService::Facebook())
        facebook->LogEvent(Skerry::eFacebookEventType::Title, Skerry::eFacebookEventParam::Title_Enter, 0);
    if (TitleInfo) TitleInfo->SetActive(true);
    if (loadingBar) loadingBar->gameObject().SetActive(false);
    ShowIndicator(true);
    // The login's object has been off since the page was made, so it is switched on before Open is
    // called. Without a login view the page stops here with the indicator showing.
    if (_certificationVc) {
        _certificationVc->gameObject().SetActive(true);
        _certificationVc->Open(false);
    }
}

void TitleViewController::OpenGDPR(const std::string& nickname) {
    // Both parts are optional on their own: without the text the panel still opens.
    if (gdprWithDrawIdText) gdprWithDrawIdText->text = "Your Account : " + nickname;
    if (gdprPopObj) gdprPopObj->SetActive(true);
}

void TitleViewController::OpenWeb() {
    const std::string& url = QX_App::Instance()->Settings().termsUrl;
    // With no terms address configured nothing is opened.
    if (!url.empty()) QX_Util::OpenUrl(url);
}

void TitleSceneController::Initialize(const Skerry::ParametersReader& parameters) {
    // A second call would start another WaitForApp, and with it the whole chain of terms, requests
    // and loading a second time.
    if (IsInited) return;
    SceneController::Initialize(parameters);
    StartCoroutine(WaitForApp());
}

engine::Routine TitleSceneController::WaitForApp() {
    // Yields one frame even if the application is ready already, so the page is never initialised
    // from inside the scene controller's own Initialize.
    co_await engine::NextFrame();
    while (!QX_App::Instance()->bInit) co_await engine::WaitForSeconds(0.01f);
    if (_titleViewController) _titleViewController->Initialize();
}

} // namespace Rivercast

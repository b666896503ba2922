#include "protocol/NetworkService.h"

#include "engine/Log.h"
#include "engine/Statics.h"
#include "framework/QX_App.h"
#include "framework/QX_Util.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/LoadingIndicator.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_UiManager.h"
#include "protocol/AES.h"
#include "protocol/ProtocolResultCode.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <cstdint>

namespace Rivercast {

namespace {

using Skerry::QX_App;
using Code = Data::ProtocolResultCode;

// The overlay's shared loading indicator and the one-button system message
// popup "Popup" with the text of the result code.
NetworkService::Screens OverlayScreens() {
    NetworkService::Screens screens;
    screens.setLoading = [](bool visible) { Skerry::QX_UiManager::Instance()->SetLoading(visible); };
    screens.resultPopup = [](int code, std::function<void()> onOk) -> std::shared_ptr<Skerry::WaitForTask<int>> {
        Skerry::BasePopup* popup = Skerry::QX_PopupManager::Open(
            Skerry::ePopupType::ButtonType1, Skerry::QX_Localization::Instance().GetProtocolResult(code), "",
            std::move(onOk), false);
        return popup ? popup->WaitForRun() : nullptr;
    };
    return screens;
}

// Holds counted over an installed switch of the indicator: on at the first,
// off when the last is dropped.
struct CountedIndicator {
    std::function<void(bool)> set;
    int holds = 0;
};

struct Installed {
    NetworkService::Screens screens = OverlayScreens();
    NetworkService::BadgeReceiver badges;
    // Set when the screens replaced the overlay's indicator.
    std::shared_ptr<CountedIndicator> counted;
};

// Never destroyed: a call ended during the process's exit may still look.
Installed& Hooks() {
    static auto* hooks = new Installed();
    static const bool registered = (engine::Statics::Register([] { *hooks = Installed{}; }), true);
    (void)registered;
    return *hooks;
}

// A call's hold on the loading indicator, from its send to its answer. The
// holds count, so one call's answer never hides the indicator of another
// call still out.
std::shared_ptr<void> HoldIndicator() {
    const std::shared_ptr<CountedIndicator> counted = Hooks().counted;
    if (!counted) return Skerry::LoadingIndicator::Hold();
    if (counted->holds++ == 0 && counted->set) counted->set(true);
    return std::shared_ptr<void>(nullptr, [counted](void*) {
        if (--counted->holds == 0 && counted->set) counted->set(false);
    });
}

std::shared_ptr<Skerry::WaitForTask<int>> FinishedTask(int result) {
    auto task = std::make_shared<Skerry::WaitForTask<int>>(false);
    task->Finish(result);
    return task;
}

// How long the offline loop waits when no popup could ask the player.
constexpr float kOfflineRecheckSeconds = 1.0f;

bool IsPipelineCode(int code) {
    return code == static_cast<int>(Code::ErrUnauthorized) ||
           code == static_cast<int>(Code::ErrConnectionRefusedCauseOtherDevice) ||
           code == static_cast<int>(Code::ErrClientRequireUpdate) || code == static_cast<int>(Code::ErrInMaintenance);
}

// The pipeline's own result codes wait for the start-up pool preload.
bool PoolsLoaded() { return Skerry::QX_PoolManager::HasInstance() && Skerry::QX_PoolManager::Instance()->bLoaded; }

// "/cheat" and every path below it.
bool IsDeveloperPath(std::string_view path) {
    constexpr std::string_view cheat = "/cheat";
    return path.substr(0, cheat.size()) == cheat && (path.size() == cheat.size() || path[cheat.size()] == '/');
}

// The two login endpoints are sent without the session token.
bool IsLoginPath(std::string_view path) { return path == "/gameRun" || path == "/cheat/gameRun"; }

std::optional<int> ParseInt32(std::string_view text) {
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

// The scheme ("https://" or "http://") of an address, empty when it has none.
std::string_view SchemeOf(std::string_view url) {
    const auto at = url.find("://");
    return at == std::string_view::npos ? std::string_view{} : url.substr(0, at + 3);
}

} // namespace

void NetworkService::SetScreens(Screens screens) {
    Screens overlay = OverlayScreens();
    Hooks().counted = screens.setLoading ? std::make_shared<CountedIndicator>(CountedIndicator{screens.setLoading, 0})
                                         : nullptr;
    if (!screens.setLoading) screens.setLoading = std::move(overlay.setLoading);
    if (!screens.resultPopup) screens.resultPopup = std::move(overlay.resultPopup);
    Hooks().screens = std::move(screens);
}

void NetworkService::SetBadgeReceiver(BadgeReceiver receiver) { Hooks().badges = std::move(receiver); }

void NetworkService::Awake() {
    const auto& settings = QX_App::Instance()->Settings();
    _eServerType = static_cast<eServerType>(settings.serverKind);
    _serverUrl = settings.serverUrls;
}

void NetworkService::DeleteToken() {
    std::erase_if(_header, [](const auto& entry) { return entry.first == RCT; });
}

void NetworkService::ProcessGame(const engine::HttpResult& response) {
    const BadgeReceiver& badges = Hooks().badges;
    const std::pair<std::string_view, const std::function<void(int)>*> headers[] = {
        {NTF_GB, &badges.SetMailCount},
        {NTF_MS, &badges.SetMissionRewardCount},
        {NTF_CL, &badges.SetFishCollectionRewardCount},
        {NTF_PF, &badges.SetPartnerFishingResultCount},
    };
    for (const auto& [name, setter] : headers) {
        const auto value = response.headers.Get(name);
        if (!value) continue;
        const auto count = ParseInt32(*value);
        if (count && *setter) (*setter)(*count);
    }
}

std::shared_ptr<Skerry::WaitForTask<int>> NetworkService::SetServerResult(int resultCode) {
    SetIndicator(false);
    QX_App* app = QX_App::Instance();
    if (resultCode == static_cast<int>(Code::ErrClientRequireUpdate)) {
        app->PopupAppUpdateNoti();
        return FinishedTask(0);
    }
    std::function<void()> onOk;
    if (resultCode == static_cast<int>(Code::ErrUnauthorized) || resultCode == static_cast<int>(Code::ErrInMaintenance)) {
        // Set without testing it first: the server's restart wins.
        app->isAppRestart = true;
        onOk = [] { QX_App::Instance()->RestartApp(); };
    } else if (resultCode == static_cast<int>(Code::ErrConnectionRefusedCauseOtherDevice)) {
        onOk = [] { QX_App::Instance()->GameQuit(); };
    }
    // A popup that cannot be made (logged by the screens) answers as the back
    // key would: nobody can be asked.
    auto task = Hooks().screens.resultPopup(resultCode, std::move(onOk));
    return task ? task : FinishedTask(1);
}

void NetworkService::DefaultErrorHandler(int resCode, std::function<void()> callBack) {
    Hooks().screens.resultPopup(resCode, std::move(callBack));
}

void NetworkService::FillHeader(engine::HttpRequestOptions& request, bool skipToken) const {
    request.headers.clear();
    request.headers.emplace_back("Content-Type", "application/json");
    for (const auto& entry : _header) {
        if (skipToken && entry.first == RCT) continue;
        request.headers.push_back(entry);
    }
}

std::string NetworkService::GetRequestMsg(const std::string& requestJson, std::string_view) const {
    const QX_App* app = QX_App::Instance();
    if (!app->IsEncrypt) return requestJson;
    return AES::Encode(requestJson, app->CryptoIV, app->CryptoKey);
}

std::string NetworkService::GetResponseMsg(const std::string& text) const {
    const QX_App* app = QX_App::Instance();
    if (!app->IsEncrypt) return text;
    return AES::Decode(text, app->CryptoIV, app->CryptoKey);
}

std::string NetworkService::GetUrl(std::string_view path) const {
    const std::string& configured = _serverUrl[static_cast<std::size_t>(_eServerType)];
    const std::string& learnt = QX_App::Instance()->serverUrl;
    std::string base;
    if (learnt.empty()) {
        base = configured;
    } else if (!SchemeOf(learnt).empty()) {
        base = learnt;
    } else {
        // "/status" gives a host and a port: they are reached the way the
        // configured address is, over HTTPS unless that one says otherwise.
        const std::string_view scheme = SchemeOf(configured);
        base = std::string(scheme.empty() ? std::string_view("https://") : scheme) + learnt;
    }
    return base + std::string(path);
}

void NetworkService::SetIndicator(bool visible) { Hooks().screens.setLoading(visible); }

bool NetworkService::IsInvalidResponse(const engine::HttpRequest& request) {
    const engine::HttpResult& result = request.result();
    if (!result.finished()) return true;
    return !IsValidStatus(result.status);
}

void NetworkService::Start(const std::shared_ptr<Call>& call, const std::string& requestJson) {
    NetworkService* self = Instance();
    const std::string url = self->GetUrl(call->path);
    call->request.method = engine::HttpMethod::Post;
    call->request.url = url;
    call->request.connectTimeout = self->_connectTimeout;
    call->request.readTimeout = self->_readTimeout;
    call->request.caFile = QX_App::Instance()->Settings().caFile;
    // An answer larger than this is cut off as it arrives and takes the
    // invalid-answer path; nothing of it is copied or parsed.
    call->request.maxBodyBytes = QX_App::Instance()->Settings().maxAnswerBytes;
    self->FillHeader(call->request, IsLoginPath(call->path));

    if (IsDeveloperPath(call->path) && self->_eServerType != eServerType::Develop) {
        engine::Log::Error("The developer endpoint " + call->path +
                           " is refused: the server kind is not Develop; nothing was sent");
        self->StartCoroutine(self->CoFailLocally(call));
        return;
    }
    call->request.body = self->GetRequestMsg(requestJson, url);
    if (call->request.body.empty()) {
        // Never the key or IV, nor the body, in the log.
        engine::Log::Error("The request body of " + call->path + " could not be enciphered; nothing was sent");
        self->StartCoroutine(self->CoFailLocally(call));
        return;
    }
    call->resend = 0;
    self->StartCoroutine(self->CoRequest(call));
}

engine::Routine NetworkService::CoFailLocally(std::shared_ptr<Call> call) {
    // A frame later, so the caller has attached its callbacks.
    co_await engine::NextFrame();
    call->EmptyError();
    call->End();
}

engine::Routine NetworkService::CoRequest(std::shared_ptr<Call> call) {
    // Kept while the request is on the wire; a routine stopped meanwhile
    // drops it with its frame.
    std::shared_ptr<void> indicator;
    bool forceSend = false;
    bool warnedOffline = false;
    for (;;) {
        // The send step.
        while (!forceSend && !QX_Util::CheckConnectNetwork()) {
            auto popup = QX_Util::SetNetworkErrorResult(); // state 1
            if (!popup->keepWaiting() && popup->ReturnValue == 0) {
                // Finished before anyone could see it: no popup could be
                // shown. Look at the network again after a pause of real
                // time (it runs while the game is paused), not every frame.
                if (!warnedOffline) {
                    engine::Log::Warning("No network and no popup for " + call->path +
                                         "; the network is checked again every second");
                    warnedOffline = true;
                }
                co_await engine::WaitForSecondsRealtime(kOfflineRecheckSeconds);
                continue;
            }
            co_await popup;
            if (popup->ReturnValue == 1) forceSend = true; // the back key sends at once
        }
        forceSend = false;
        if (call->visibleIndicator) indicator = HoldIndicator();
        call->http = engine::HttpClient::Instance().Send(call->request);
        co_await call->http; // state 2
        indicator.reset();

        const engine::HttpResult& result = call->http->result();
        if (!result.responded) {
            if (call->resend == 0) {
                call->resend = 1;
                continue;
            }
            call->EmptyError();
            call->End();
            co_return;
        }

        // An answer that cannot be deciphered or read as the answer record
        // takes the invalid-answer path.
        const std::string text = GetResponseMsg(result.body);
        const bool readable = call->Read(text);
        if (readable && PoolsLoaded() && IsPipelineCode(call->Code())) {
            SetServerResult(call->Code());
            call->End();
            co_return;
        }
        if (!readable || IsInvalidResponse(*call->http)) {
            auto popup = SetServerResult(0); // state 3
            co_await popup;
            if (popup->ReturnValue == 0) continue; // OK resends
            call->EmptyError();
            call->End();
            co_return;
        }

        if (const auto token = result.headers.Get(RCT)) {
            auto it = std::find_if(_header.begin(), _header.end(), [](const auto& e) { return e.first == RCT; });
            if (it != _header.end()) it->second = *token;
            else _header.emplace_back(std::string(RCT), *token);
        }
        if (call->Code() == static_cast<int>(Code::ErrNone)) {
            ProcessGame(result);
            OnPreSuccess.Invoke(call->Response());
            call->Success();
        } else if (call->HasErrorCallback()) {
            call->Error();
        } else {
            DefaultErrorHandler(call->Code(), nullptr);
        }
        call->End();
        co_return;
    }
}

} // namespace Rivercast

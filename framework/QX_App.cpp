#include "framework/QX_App.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/services/PlatformServices.h"
#include "framework/QX_Define.h"
#include "framework/QX_Util.h"

namespace Skerry {

namespace {

struct Hooks {
    std::function<void()> restartFlow;
    std::function<void()> updateNotice;
};

Hooks& AppHooks() {
    static Hooks hooks;
    static const bool registered = (engine::Statics::Register([] { hooks = Hooks{}; }), true);
    (void)registered;
    return hooks;
}

} // namespace

void QX_App::ApplySettings(const QX_AppSettings& settings) {
    _settings = settings;
    NetworkMode = settings.networkMode;
    IsEncrypt = settings.isEncrypt;
    CryptoKey = settings.cryptoKey;
    CryptoIV = settings.cryptoIV;
}

void QX_App::RestartApp() {
    isAppRestart = false;
    engine::Time::SetTimeScale(1.0f);
    if (const auto& flow = AppHooks().restartFlow) flow();
    else engine::SceneManager::LoadScene("Title");
}

void QX_App::GameQuit() { engine::Engine::Instance().Quit(); }

void QX_App::PopupAppUpdateNoti() {
    if (const auto& notice = AppHooks().updateNotice) notice();
    else engine::Log::Warning("The store-update notice has no popup installed");
}

void QX_App::GoUpdate() { QX_Util::OpenUrl(QX_Define::ANDROID_REVIEW); }

void QX_App::AnalyseTracklet(const std::string& eventName) {
    engine::PlatformServices::Attribution().LogEvent(eventName);
}

void QX_App::SetRestartFlow(std::function<void()> changeToTitle) { AppHooks().restartFlow = std::move(changeToTitle); }

void QX_App::SetUpdateNotice(std::function<void()> openNotice) { AppHooks().updateNotice = std::move(openNotice); }

} // namespace Skerry

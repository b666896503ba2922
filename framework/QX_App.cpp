// The hook recharge after a return from the background (OnAppPauseForHook):
// away = whole seconds since the object went to background; nothing happens
// when away <= 0 or the hooks are full. r = seconds left to the next hook
// minus away. r >= 0 leaves r seconds. Otherwise, with c the charge time of
// one hook, c + (r mod c) seconds are left (1..c) and (-r) / c + 1 hooks
// were earned, at most up to the maximum. Then the status bar restarts its
// countdown. A charge time of 0 or less (a missing table row) earns nothing
// and leaves no time; it is reported, never divided by.
#include "framework/QX_App.h"

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/ScreenCapture.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/services/PlatformServices.h"
#include "framework/PngCodec.h"
#include "framework/QX_AppLanguage.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/QX_PlayerPrefs.h"
#include "framework/QX_Time.h"
#include "framework/QX_Util.h"

#include <cmath>
#include <filesystem>
#include <fstream>

namespace Skerry {

namespace {

// All that the upper layers install into the application object. It lives outside QX_App because
// the setters are static and may be called without an instance.
struct Hooks {
    QX_App::Services services;
    std::function<void()> restartFlow;
    std::function<void()> updateNotice;
    std::function<void(int, std::function<void()>)> guestNotice;
    QX_App::ShareScreens share;
};

// The one Hooks object, built on first use. A statics reset puts an empty Hooks in its place, so
// the callbacks have to be installed again afterwards; each user therefore tests a callback before
// calling it.
Hooks& AppHooks() {
    static Hooks hooks;
    static const bool registered = (engine::Statics::Register([] { hooks = Hooks{}; }), true);
    (void)registered;
    return hooks;
}

// Whole seconds (truncated) from `from` to `to`.
std::int64_t WholeSecondsBetween(const sys::DateTime& from, const sys::DateTime& to) {
    // Integer division drops the fraction: 2.9 seconds count as 2, and a clock set back gives zero
    // or a negative number.
    return (to.Ticks() - from.Ticks()) / sys::TimeSpan::TicksPerSecond;
}

// An empty path means "no such icon" (GetTextureIconPath returns it for types it does not know)
// and gives none without asking the resources.
QX_App::Texture LoadTexture(const std::string& path) {
    if (path.empty()) return nullptr;
    return engine::Resources::Load<engine::Texture2D>(path);
}

} // namespace

// Keeps the whole settings object for Settings() and copies the fields that are read directly. It
// has to run before Start, which reads keepEngineLog.
void QX_App::ApplySettings(const QX_AppSettings& settings) {
    _settings = settings;
    NetworkMode = settings.networkMode;
    IsEncrypt = settings.isEncrypt;
    CryptoKey = settings.cryptoKey;
    CryptoIV = settings.cryptoIV;
    isViewFPS = settings.isViewFPS;
    isObt = settings.isObt;
    isNewFishCatchCamera = settings.isNewFishCatchCamera;
    isLockContentsOpen = settings.isLockContentsOpen;
    CheatUseLocalMissionData = settings.cheatUseLocalMissionData;
    StartMissionStoryMissionIndex = settings.startMissionStoryMissionIndex;
    isTutorialTest = settings.isTutorialTest;
    isServiceVersionDisplay = settings.isServiceVersionDisplay;
    keepEngineLog = settings.keepEngineLog;
    // The four web addresses are overwritten only by non-empty settings, so an absent entry leaves
    // the value QX_Define already holds.
    if (!settings.storeUrl.empty()) QX_Define::ANDROID_REVIEW = settings.storeUrl;
    if (!settings.fanPageUrl.empty()) QX_Define::ZANTREL_FACEBOOK_FAN_PAGE = settings.fanPageUrl;
    if (!settings.supportUrlKr.empty()) QX_Define::ZANTREL_SUPPORT_URL_KR = settings.supportUrlKr;
    if (!settings.supportUrlGl.empty()) QX_Define::ZANTREL_SUPPORT_URL_GL = settings.supportUrlGl;
}

void QX_App::Awake() {
    // Ties the name to the method for the Invoke by name in SetRepeatConnect.
    RegisterMethod("SetRepeatConnect", &QX_App::SetRepeatConnect);
    QX_Singleton_SceneBehaviour<QX_App>::Awake();
    // An object that did not become the singleton stops here and does not install the clock and
    // unit sources.
    if (QX_App::_instance.get() != this) return;
    // The callbacks look up Instance() at each call instead of capturing this object, so they
    // follow whichever object is the singleton then.
    QX_Util::SetServerClockSource({
        [] { return QX_App::Instance()->IsConnectServer(); },
        [] { return QX_App::Instance()->m_serverTime; },
        [] { return static_cast<int>(QX_App::Instance()->m_flowCompareServerTime); },
    });
    QX_Util::SetDistanceUnitSource([] { return QX_DataManager::Instance().distanceUnitType; });
}

void QX_App::Start() {
    // A second call returns at once, so the process set-up and the start screens run once for each
    // object.
    if (_started) return;
    _started = true;
    engine::Engine::Instance().SetTargetFrameRate(45);
    if (!keepEngineLog) engine::Log::SetEnabled(false);
    engine::Device::SetSleepTimeout(-1);
    SetLanguage();
    loadDistanceUnitType();
    // Runs after the language and the distance unit are chosen, because the callback gets this
    // object and may read them. bInit follows last: until it is set, OnApplicationPause ignores
    // its calls.
    if (const auto& start = AppHooks().services.startScreens) start(*this);
    bInit = true;
}

void QX_App::FixedUpdate() {
    const float now = engine::Time::time();
    // Adds one interval at a time: with m_time = 1 the counter grows by 1 when more than a second
    // has passed, however long the gap was. Longer absences are added by OnApplicationPause. The
    // cast drops fractions, so an m_time below 1 would add nothing.
    if (now > m_timer + m_time) {
        m_timer = now;
        if (isCheckFlowCompareServerTime) m_flowCompareServerTime += static_cast<std::int64_t>(m_time);
    }
}

void QX_App::OnApplicationPause(bool paused) {
    if (!bInit) return;
    const engine::Scene active = engine::SceneManager::GetActiveScene();
    // In scenes with a build index below 3 neither branch runs: the pause time is not recorded,
    // and there is no clock correction, restart check or hook recharge.
    if (!active.IsValid() || active.buildIndex() < 3) return;
    const Services& services = AppHooks().services;
    if (paused) {
        suspendTime = QX_Time::GetNowDateTime();
        OnAppPauseForHook(true);
        return;
    }
    const sys::DateTime now = QX_Time::GetNowDateTime();
    // Makes up for the seconds FixedUpdate could not count one by one while the application was
    // away. Without a session the counter stays as it is.
    if (services.hasSession && services.hasSession())
        m_flowCompareServerTime += WholeSecondsBetween(suspendTime, now);
    const std::string scene = active.name();
    if (scene == "Lobby" || scene == "FishTank") {
        if (const auto limitMinutes = FindGlobal(eGlobal::APP_RESTART_TIME_FOR_BACKGROUND)) {
            // The limit is in minutes and may have a fraction; it is rounded to whole seconds
            // before it becomes ticks. A limit of 0.5 gives 30 seconds: an absence of exactly 30
            // seconds is still allowed, a longer one asks for the restart.
            const auto limitTicks = static_cast<std::int64_t>(std::llround(static_cast<double>(*limitMinutes) * 60.0)) *
                                    sys::TimeSpan::TicksPerSecond;
            const bool tooLong = suspendTime.Ticks() < now.Ticks() - limitTicks;
            // The flag keeps a second return from opening another popup over the first; RestartApp
            // clears it.
            if (tooLong && !isAppRestart) {
                isAppRestart = true;
                if (services.openRestartPopup) services.openRestartPopup([] { QX_App::Instance()->RestartApp(); });
                else engine::Log::Warning("The restart popup is not installed");
            }
        } else {
            engine::Log::Warning("The background restart limit (global key 55) is missing: no restart check");
        }
    }
    // Uses the same suspendTime as the checks above, so nothing before this call may change it. It
    // runs even when the restart popup has just been opened.
    OnAppPauseForHook(false);
}

void QX_App::OnAppPauseForHook(bool paused) {
    const sys::DateTime now = QX_Time::GetNowDateTime();
    if (paused) {
        suspendTime = now;
        return;
    }
    const Services& s = AppHooks().services;
    // The six callbacks work as a set: with one missing nothing is changed, so the time left and
    // the hook count cannot get out of step. The status bar refresh is optional and tested on its
    // own.
    if (!s.isMaxHook || !s.hookChargeRemainTime || !s.setHookChargeRemainTime || !s.getHook || !s.maxHook ||
        !s.addHook)
        return;
    const std::int64_t away = WholeSecondsBetween(suspendTime, now);
    if (away <= 0 || s.isMaxHook()) return;
    const std::int64_t r = static_cast<std::int64_t>(s.hookChargeRemainTime()) - away;
    if (r >= 0) {
        s.setHookChargeRemainTime(static_cast<int>(r));
    } else {
        const std::int64_t c = QX_Define::HOOK_CHARGE_TIME;
        if (c <= 0) {
            engine::Log::Warning("The hook charge time is not set: no hooks recharged for the time away");
            s.setHookChargeRemainTime(0);
        } else {
            // r is negative here and % keeps its sign, so the sum lies in 1..c. With c = 300, 100
            // seconds left and 450 away, r = -350: r % c is -50, which leaves 250 seconds, and 350
            // / 300 + 1 = 2 hooks are earned, one after 100 seconds and one after 400.
            s.setHookChargeRemainTime(static_cast<int>(c + (r % c)));
            const std::int64_t earned = (-r) / c + 1;
            const std::int64_t h = s.getHook();
            const std::int64_t m = s.maxHook();
            // Adds only what fits: with 9 of 10 hooks and 2 earned, 1 is added. The sum is made in
            // 64 bits, so a very long absence does not overflow it before the cap.
            s.addHook(static_cast<int>(h + earned > m ? m - h : earned));
        }
    }
    if (s.refreshStatusBarHook) s.refreshStatusBarHook();
}

engine::Routine QX_App::LoadDataAsync(engine::Ref<ILoadingStepper> display) {
    // A copy, not a reference: the coroutine may be suspended for long, and replacing the services
    // meanwhile must not destroy the function it is running.
    const auto sequence = AppHooks().services.loadingSequence;
    if (!sequence) {
        engine::Log::Error("The start-up loading sequence is not installed");
        co_return;
    }
    co_await sequence(*this, std::move(display));
}

std::optional<float> QX_App::FindGlobal(eGlobal key) const {
    const auto& global = AppHooks().services.global;
    // An uninstalled table and a missing row look the same to the caller: nullopt and the warning.
    // GetGlobal turns both into its fallback.
    std::optional<float> value = global ? global(key) : std::nullopt;
    if (!value)
        engine::Log::Warning("The global table has no row " + std::to_string(static_cast<int>(key)));
    return value;
}

float QX_App::GetGlobal(eGlobal key, float fallback) const { return FindGlobal(key).value_or(fallback); }

// Takes a new reference time and counts from zero, so m_flowCompareServerTime is the number of
// seconds since this text arrived. Before the first call FixedUpdate does not advance the counter.
void QX_App::Parsing_server_time(const std::string& text) {
    m_serverTime = text;
    m_flowCompareServerTime = 0;
    isCheckFlowCompareServerTime = true;
}

void QX_App::RestartApp() {
    isAppRestart = false;
    // A lock held by a screen the restart closes (a mission story) would
    // outlive it: the new game flow starts with the back key free.
    isLockBackKey = false;
    engine::Time::SetTimeScale(1.0f);
    if (const auto& flow = AppHooks().restartFlow) flow();
    else engine::SceneManager::LoadScene("Title");
}

void QX_App::GameQuit() { engine::Engine::Instance().Quit(); }

void QX_App::PopupGuestLoginInfo(int type, std::function<void()> didOk) {
    // Without an installed popup didOk is dropped and does not run, so a caller must not rely on
    // it being called.
    if (const auto& notice = AppHooks().guestNotice) notice(type, std::move(didOk));
    else engine::Log::Warning("The guest notice has no popup installed");
}

void QX_App::PopupAppUpdateNoti() {
    if (const auto& notice = AppHooks().updateNotice) notice();
    else engine::Log::Warning("The store-update notice has no popup installed");
}

void QX_App::GoUpdate() { QX_Util::OpenUrl(QX_Define::ANDROID_REVIEW); }

void QX_App::SetPlayerImage(const std::string& address) {
    if (address.empty()) {
        if (const auto& show = AppHooks().services.showPlayerImage) show(nullptr);
        return;
    }
    StartCoroutine(GetTexture(address));
}

// The address is taken by value so that the coroutine owns its text while it waits; the caller's
// string may be gone by then.
engine::Routine QX_App::GetTexture(std::string address) {
    if (address.rfind("https://", 0) != 0 && address.rfind("http://", 0) != 0) co_return;
    const auto request = engine::HttpClient::Instance().Get(address);
    co_await std::static_pointer_cast<engine::AsyncOperation>(request);
    // The reference stays valid because `request`, held by this coroutine, keeps the result alive.
    const engine::HttpResult& result = request->result();
    if (!result.finished() || result.status < 200 || result.status > 299) co_return;
    std::optional<engine::Texture2D> picture = QX_Util::BytesToTexture2d(result.body);
    if (!picture) co_return;
    // The callback is looked up after the download, so the one installed at that moment gets the
    // picture. A body that is no image has already ended the routine, leaving the shown picture
    // alone.
    if (const auto& show = AppHooks().services.showPlayerImage)
        show(std::make_shared<const engine::Texture2D>(std::move(*picture)));
}

void QX_App::SetShareScreens(ShareScreens screens) { AppHooks().share = std::move(screens); }

void QX_App::ActiveShare(int biPosType) {
    // The flag belongs to TakeSSAndShare, which sets it first and clears it once the file has been
    // handled, whether the write worked or not.
    if (_sharing) {
        engine::Log::Info("A screenshot share is under way: the second one is ignored");
        return;
    }
    StartCoroutine(TakeSSAndShare(biPosType));
}

namespace {

// Writes the bytes beside the target and moves them over it, so that a
// reader never sees half a file and an earlier one is replaced whole.
bool WriteReplacing(const std::filesystem::path& target, const std::string& bytes, std::string& error) {
    std::error_code ec;
    // An error here is not tested: if the folder is really missing, opening the file below fails
    // and is reported there.
    std::filesystem::create_directories(target.parent_path(), ec);
    const std::filesystem::path partial = target.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing before the test matters: buffered bytes are written out now, and a failure such
        // as a full disk shows in the stream's state. It also leaves the file closed for the
        // rename.
        out.close();
        if (!out) {
            error = "cannot write " + partial.string();
            std::filesystem::remove(partial, ec);
            return false;
        }
    }
    std::filesystem::rename(partial, target, ec);
    if (ec) {
        // The message is built before the clean-up, because remove reuses ec and would overwrite
        // the reason.
        error = "cannot replace " + target.string() + ": " + ec.message();
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

} // namespace

engine::Routine QX_App::TakeSSAndShare(int biPosType) {
    _sharing = true;
    const ShareScreens& screens = AppHooks().share;
    if (screens.showBrandImage) screens.showBrandImage(biPosType, true);
    // Waiting for the end of the frame lets the brand image just switched on be drawn before the
    // screen is captured.
    co_await engine::WaitForEndOfFrame();
    std::string png = PngCodec::Encode(engine::ScreenCapture::CaptureScreenshotAsTexture(), false);
    const std::filesystem::path file = std::filesystem::path(engine::Device::temporaryCachePath()) / kSharedImageName;
    // Encode gives an empty text when the pixel buffer does not match the size; that case gets its
    // own reason, and WriteReplacing is then not called.
    std::string error = png.empty() ? "the screen has no pixels" : "";
    const bool written = !png.empty() && WriteReplacing(file, png, error);
    png.clear();
    // The brand image is hidden and the flag cleared before the result is looked at, so a failed
    // write leaves neither behind and the next share can start.
    if (screens.showBrandImage) screens.showBrandImage(biPosType, false);
    _sharing = false;
    if (!written) {
        engine::Log::Error("The screenshot could not be saved for sharing: " + error);
        co_return;
    }
    engine::ShareRequest request;
    request.imagePath = file.string();
    request.subject = screens.subject ? screens.subject() : std::string();
    request.text = QX_Util::GetMarketUrl();
    engine::PlatformServices::DeviceServices().Share(request);
}

std::string QX_App::GetAtlasSpriteName(eIconType type, int index) {
    return type == eIconType::FishTankList ? "fishTankList_" + std::to_string(index) : std::string();
}

// The index goes into the path unchecked, so a path does not prove that the icon exists:
// MailSender with 3 gives "Icon/mail/mailSender_3". Types not listed give an empty path.
std::string QX_App::GetTextureIconPath(eIconType type, int index) {
    const std::string n = std::to_string(index);
    switch (type) {
    case eIconType::ItemRarity_Bg: return "Icon/itemRarity/bg/bg_" + n;
    case eIconType::ItemRarity_Frame: return "Icon/itemRarity/frame/frame_" + n;
    case eIconType::ItemRarity_Grade: return "Icon/itemRarity/grade/grade_" + n;
    case eIconType::Lobby_Btn_Partner: return "Icon/partner/btn/Partner_Btn_" + n;
    case eIconType::MissionStageInfo: return "Icon/storyMission/storyCharacter_" + n;
    case eIconType::MailSender: return "Icon/mail/mailSender_" + n;
    default: return {};
    }
}

QX_App::Texture QX_App::GetTextureIcon(eIconType type, int index) { return LoadTexture(GetTextureIconPath(type, index)); }

QX_App::Texture QX_App::GetTextureIconFlag(std::string_view countryCode) {
    if (countryCode.size() < 2 || countryCode.size() > 3) return nullptr;
    // Letters only, so that no separator or dot from the code gets into the resource path. The
    // case is kept: "KR" and "kr" name different paths.
    for (char ch : countryCode)
        if (!((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'))) return nullptr;
    return LoadTexture("Icon/flag/" + std::string(countryCode));
}

QX_App::Texture QX_App::GetTextureEquipItem(QX_Enum::eItemType type, int index) {
    const std::string n = std::to_string(index);
    // Chosen by the numeric value of the item type: 1, 2 and 3 have a texture folder, others give
    // none. Renumbering the enum would silently change the folders.
    switch (static_cast<int>(type)) {
    case 1: return LoadTexture("Texture/rod/rod_" + n);
    case 2: return LoadTexture("Texture/reel/reel_" + n);
    case 3: return LoadTexture("Texture/lure/lure_tx_" + n);
    default: return nullptr;
    }
}

QX_App::Texture QX_App::GetTexturePartnerBodySkin(int index) {
    return LoadTexture("Texture/partner/NPC_Skin_" + std::to_string(index));
}

QX_App::Texture QX_App::GetTexturePartnerBodyDress(int index) {
    return LoadTexture("Texture/partner/NPC_Item_" + std::to_string(index));
}

QX_App::Texture QX_App::GetTextureStoryCharacterFace(int character, int face) {
    return LoadTexture("Icon/storyMission/storyCharacterFace_" + std::to_string(character) + "_" +
                       std::to_string(face));
}

bool QX_App::IsBigScreenHeight() {
    const float height = static_cast<float>(engine::Device::screenHeight());
    // Guards the division below; a screen without a height counts as not tall.
    if (height <= 0.0f) return false;
    // Compares proportions, not pixels: against 720 x 1280 (0.5625), a 1080 x 2400 screen has 0.45
    // and is tall, while 1440 x 2560 has the same 0.5625 and is not.
    return static_cast<float>(engine::Device::screenWidth()) / height <
           static_cast<float>(QX_Define::DEFAULT_RESOLUTION_WIDTH) / static_cast<float>(QX_Define::DEFAULT_RESOLUTION_HEIGHT);
}

void QX_App::SetLanguage() {
    language = QX_AppLanguage::ChooseLanguage(countryCode);
}

// Returns the stored language without touching the `language` field; SetLanguage is what fills
// that, and SaveLanguage writes it out.
int QX_App::LoadLanguage() const { return QX_AppLanguage::LoadLanguage(); }

void QX_App::SaveLanguage() { QX_AppLanguage::SaveLanguage(language); }

bool QX_App::IsKorean() const { return QX_AppLanguage::IsKorean(); }

QX_Enum::eUnitType QX_App::loadDistanceUnitType() {
    const int stored = QX_PlayerPrefs::GetInt(QX_Define::KEY_SETTING_UNIT_TYPE, 0);
    // The stored number is checked before it is used as an enum value: a negative one, or one from
    // Max up, falls back to cm. The result goes to the data manager, where the unit source
    // installed in Awake reads it.
    const auto unit = stored >= 0 && stored < static_cast<int>(QX_Enum::eUnitType::Max)
                          ? static_cast<QX_Enum::eUnitType>(stored)
                          : QX_Enum::eUnitType::cm;
    QX_DataManager::Instance().distanceUnitType = unit;
    return unit;
}

void QX_App::SaveDistanceUnitType() {
    // Stores the enum's number under the key loadDistanceUnitType reads, so reordering the enum
    // would change the meaning of saved settings.
    QX_PlayerPrefs::SetInt(QX_Define::KEY_SETTING_UNIT_TYPE,
                           static_cast<int>(QX_DataManager::Instance().distanceUnitType));
}

void QX_App::AnalyseTracklet(const std::string& eventName) {
    engine::PlatformServices::Attribution().LogEvent(eventName);
}

// Replaces the whole set: a callback left empty in the new one is gone, even if it was installed
// before.
void QX_App::SetServices(Services services) { AppHooks().services = std::move(services); }

const QX_App::Services& QX_App::GetServices() { return AppHooks().services; }

void QX_App::SetRestartFlow(std::function<void()> changeToTitle) { AppHooks().restartFlow = std::move(changeToTitle); }

void QX_App::SetUpdateNotice(std::function<void()> openNotice) { AppHooks().updateNotice = std::move(openNotice); }

void QX_App::SetGuestNotice(std::function<void(int, std::function<void()>)> openNotice) {
    AppHooks().guestNotice = std::move(openNotice);
}

} // namespace Skerry

namespace Skerry {

void QX_App::SetRepeatConnect() {
    const float seconds = GetGlobal(eGlobal::REPEAT_CONNECT_TIME);
    // Each run reads the table again and schedules one more, so the chain ends once the value is
    // zero, negative or missing (the fallback is 0). Invoke finds the method by the name
    // registered in Awake.
    if (seconds > 0.0f) Invoke("SetRepeatConnect", seconds);
}

std::string QX_App::GetConsumeItemName(int currencyItemIndex) {
    const std::string key = "Common_ConsumeItemName_" + std::to_string(currencyItemIndex);
    const auto& text = GetServices().localizedText;
    // Without an installed text source the key itself is shown, for example
    // "Common_ConsumeItemName_3" for index 3.
    return text ? text(key, "Common") : key;
}

} // namespace Skerry

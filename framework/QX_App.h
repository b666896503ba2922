#pragma once
// The one application object of the process: a persistent scene-object
// singleton holding the application's settings (read from the settings file,
// QX_AppSettings) and the cross-scene run-time state that several subsystems
// read: the game-server and content addresses learnt at start-up, the server
// clock, the restart flag, the language and version texts.
//
// At its start it sets up the process (frame rate, log, screen sleep,
// language, distance unit, localization) and declares itself ready (bInit).
// Each physics step it advances the server clock; it reacts to the
// application going to background and coming back (server clock, restart
// after a long absence, hook recharge).
//
// What the object does that reaches above the framework (the start-up
// loading sequence, the global table, the localization start, the player's
// hooks and the status bar, the restart popup, the scene change of a
// restart, the store-update popup) is installed into it by the layers that
// own those things (SetServices, SetRestartFlow, SetUpdateNotice). Without
// them a restart loads the title scene directly, the notices only log, and
// a global value reads as absent.
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Texture2D.h"
#include "framework/DateTime.h"
#include "framework/QX_AppSettings.h"
#include "framework/QX_Enum.h"
#include "framework/QX_Singleton_SceneBehaviour.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct AnimatorController;
} // namespace engine

namespace Skerry {

class ILoadingStepper;

class QX_App : public QX_Singleton_SceneBehaviour<QX_App> {
public:
    using eNetworkMode = QX_Enum::eNetworkMode;
    using eGlobal = QX_Enum::eGlobal;
    using eIconType = QX_Enum::eIconType;
    using Texture = std::shared_ptr<const engine::Texture2D>;

    // What the layers above the framework do for the object.
    struct Services {
        // The start-up loading sequence that LoadDataAsync runs.
        std::function<engine::Routine(QX_App& app, engine::Ref<ILoadingStepper> display)> loadingSequence;
        // The tuning value of a global-table key, nullopt when the row is missing.
        std::function<std::optional<float>(eGlobal key)> global;
        // The start's screen steps: the chosen language made current, the
        // localization started.
        std::function<void(QX_App& app)> startScreens;
        // The data manager has its player record and the overlay its top bar.
        std::function<bool()> hasSession;
        // The one-button message popup with the text of result code 401, the
        // back key locked; its OK runs onOk.
        std::function<void(std::function<void()> onOk)> openRestartPopup;
        // The player's hooks (the player view model) and the status bar.
        std::function<bool()> isMaxHook;
        std::function<int()> getHook;
        std::function<int()> maxHook;
        std::function<void(int count)> addHook;
        std::function<int()> hookChargeRemainTime;
        std::function<void(int seconds)> setHookChargeRemainTime;
        std::function<void()> refreshStatusBarHook;
        // The player picture download's end: stores the texture in the
        // profile (none when the address was empty) and shows it on the top bar.
        std::function<void(Texture picture)> showPlayerImage;
        // The localized text of a key in its category; without it a text
        // reads as its key.
        std::function<std::string(const std::string& key, const std::string& category)> localizedText;
    };

    // ---- settings (from the settings file, never written by the program) ----
    eNetworkMode NetworkMode = eNetworkMode::Off_Line;
    bool isViewFPS = false;
    bool isObt = false;
    std::string makeNewAccount;
    bool isNewFishCatchCamera = false;
    bool isLockContentsOpen = false;
    bool CheatUseLocalMissionData = false;
    int StartMissionStoryMissionIndex = 0;
    int cheatFishTankFishIndex = 0;
    bool isTutorialTest = false;
    int startTutorialChapter = 0;
    bool isStopBackground = false;
    bool isNetworkConnectForEditor = true;
    bool isServiceVersionDisplay = false;
    bool useObb = false;
    // Developer switch: the engine log stays on after the start (a build
    // with diagnostics); otherwise the start switches it off.
    bool keepEngineLog = false;
    // The fish models' animator controllers by the Fish row's FishType; the
    // fishing scene sets them.
    std::vector<std::shared_ptr<const engine::AnimatorController>> fishAniList;

    // ---- state ----
    inline static bool isMoregame = false;
    bool isplay = false;
    bool isSecession = false;
    bool isSecondJoin = false;
    bool isMoreGameClose = false;
    bool viewGdprFromOption = false;
    int selectLanguage = -1;
    int language = -1;
    bool bInit = false;
    sys::DateTime suspendTime;
    bool isLockBackKey = false;
    // The player agreed to download the content update.
    bool isStartUpdateData = false;
    std::string userID, deviceOS, platform, platformID;
    std::string countryCode;
    std::string displayVersion;

    // Request and answer bodies are enciphered with CryptoKey and CryptoIV
    // (Base64 texts; secrets, never logged).
    bool IsEncrypt = false;
    std::string CryptoIV;
    std::string CryptoKey;

    std::string serverCdnVersionName;
    int serverCdnVersionCode = 0;
    // The content-server base from the "/ci" answer.
    std::string serverCdnUrl;
    // The game-server address "{host}:{port}" from the "/status" answer;
    // empty means the configured address of the server kind.
    std::string serverUrl;
    std::string m_serverTime;
    std::int64_t m_flowCompareServerTime = 0;
    bool isCheckFlowCompareServerTime = false;
    // A restart popup is open; RestartApp clears it.
    bool isAppRestart = false;
    bool isAdRewardAddCallback = false;
    float m_time = 1.0f;
    float m_timer = 0.0f;

    // Takes the settings: the fields above and the rest kept for the layers
    // that read them (server kind and addresses, CA file, file-access mode,
    // content base, store and web addresses).
    void ApplySettings(const QX_AppSettings& settings);
    const QX_AppSettings& Settings() const { return _settings; }

    void Awake() override;
    // The process set-up, once: frame rate 45, engine log off, screen never
    // sleeps, the language, the distance unit, the localization; then bInit.
    void Start() override;
    // The server clock's seconds counter.
    void FixedUpdate() override;
    // Background (true) and return (false); see the top of this file.
    void OnApplicationPause(bool paused) override;

    bool IsOffLine() const { return NetworkMode == eNetworkMode::Off_Line; }
    bool IsConnectServer() const {
        return NetworkMode == eNetworkMode::Only_Server || NetworkMode == eNetworkMode::All_Connect;
    }
    bool IsConnectPlatform() const {
        return NetworkMode == eNetworkMode::Only_Platform || NetworkMode == eNetworkMode::All_Connect;
    }

    // The start-up loading sequence with the title's loading display; the
    // caller runs it. Without an installed sequence it logs an error and ends.
    engine::Routine LoadDataAsync(engine::Ref<ILoadingStepper> display);

    // The tuning value of the global table (its percent rows divided by 100).
    // A missing row is reported in the log and reads as `fallback`.
    float GetGlobal(eGlobal key, float fallback = 0.0f) const;
    // The value, or nullopt (with a warning) when the row is missing.
    std::optional<float> FindGlobal(eGlobal key) const;

    // ---- server clock ----
    void Parsing_server_time(const std::string& text);
    const std::string& ServerTime() const { return m_serverTime; }
    void SetServerTime(std::string text) { m_serverTime = std::move(text); }
    std::int64_t FlowCompareServerTime() const { return m_flowCompareServerTime; }
    void SetFlowCompareServerTime(std::int64_t value) { m_flowCompareServerTime = value; }

    // The hook recharge for the time away: see the top of QX_App.cpp.
    void OnAppPauseForHook(bool paused);

    // Restart of the game flow: the flag is cleared, the time scale set to 1
    // and the title scene opened.
    void RestartApp();
    // Quits the application.
    void GameQuit();
    // The two-button guest notice: type 0 "Popup_Guest_Login", 1
    // "Popup_Guest_Buy", any other an empty text; OK runs the callback.
    void PopupGuestLoginInfo(int type, std::function<void()> didOk);
    // The one-button store-update notice ("Update_Go_Market", back key
    // locked); its OK calls GoUpdate.
    void PopupAppUpdateNoti();
    // Opens the store page (the settings' store address) in the browser.
    void GoUpdate();
    // Sends an install-attribution event of that name, without values.
    static void AnalyseTracklet(const std::string& eventName);
    // The store billing's connection result; nothing is done with it.
    void CallBackConnectBilling(bool success) { (void)success; }
    // Schedules itself again after REPEAT_CONNECT_TIME seconds of the global
    // table when that value is positive, and does nothing else; nothing in
    // the game starts it.
    void SetRepeatConnect();
    // The localized name of a currency item: "Common_ConsumeItemName_<index>"
    // of the category Common.
    static std::string GetConsumeItemName(int currencyItemIndex);

    // The player picture: an empty address shows the stored one at once;
    // otherwise the download runs and, when it succeeds, the picture is
    // stored in the profile and shown. A failure changes nothing.
    void SetPlayerImage(const std::string& address);
    engine::Routine GetTexture(std::string address);

    // ---- screenshot share ----
    // What the screens do for the share: show or hide the overlay's brand
    // image of a position, and the sheet's subject (the application's
    // localized name).
    struct ShareScreens {
        std::function<void(int position, bool shown)> showBrandImage;
        std::function<std::string()> subject;
    };
    static void SetShareScreens(ShareScreens screens);
    // The capture's file in the temporary cache folder.
    static constexpr const char* kSharedImageName = "rcSharedImg.png";
    // Starts TakeSSAndShare; a share still under way takes no second one.
    void ActiveShare(int biPosType);
    // The brand image of the position is shown; at the end of the frame the
    // screen is captured (24-bit RGB, the screen's size) and written as PNG
    // to kSharedImageName in the temporary cache folder, replacing an
    // earlier one; the brand image is hidden again and the device's share
    // sheet opens with the file, the subject and the store page address. A
    // capture that cannot be written is logged and opens no sheet.
    engine::Routine TakeSSAndShare(int biPosType);
    bool IsSharing() const { return _sharing; }

    // ---- icons and textures (from the application's resources) ----
    static std::string GetAtlasSpriteName(eIconType type, int index);
    // The resource path of an icon type and index, "" for a type without one.
    static std::string GetTextureIconPath(eIconType type, int index);
    static Texture GetTextureIcon(eIconType type, int index);
    // A country flag; only two or three ASCII letters name one (the code
    // comes from the server), anything else gives none.
    static Texture GetTextureIconFlag(std::string_view countryCode);
    static Texture GetTextureEquipItem(QX_Enum::eItemType type, int index);
    static Texture GetTexturePartnerBodySkin(int index);
    static Texture GetTexturePartnerBodyDress(int index);
    static Texture GetTextureStoryCharacterFace(int character, int face);
    // The screen is taller than 720 x 1280.
    static bool IsBigScreenHeight();

    // ---- language and distance unit ----
    // Chooses the language (the saved one, else from the device and the
    // network country) and keeps its index in `language`.
    void SetLanguage();
    int LoadLanguage() const;
    void SaveLanguage();
    bool IsKorean() const;
    QX_Enum::eUnitType loadDistanceUnitType();
    void SaveDistanceUnitType();


    // ---- hooks of the layers above ----
    static void SetServices(Services services);
    static const Services& GetServices();
    // The scene change to the title (the navigation's ChangeScene).
    static void SetRestartFlow(std::function<void()> changeToTitle);
    // Opens the store-update notice, whose OK must call GoUpdate.
    static void SetUpdateNotice(std::function<void()> openNotice);
    // Opens the guest notice (type, OK action).
    static void SetGuestNotice(std::function<void(int type, std::function<void()> didOk)> openNotice);

private:
    QX_AppSettings _settings;
    bool _started = false;
    bool _sharing = false;
};

} // namespace Skerry

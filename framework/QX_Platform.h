#pragma once
// The framework's older front of the platform services (sign-in,
// leaderboards, achievements, cloud save, billing, multiplayer, full-screen
// adverts, social posts, toasts, push). In this game its service operations
// do nothing (the real services go through the platform layer's
// PlatformService); they are the interface a port to another platform would
// fill. What it does do: it is initialised during the start-up loading, keeps
// the push switch that the option screens read and write, holds the
// full-screen advert's loaded flag, and makes screen captures that are posted
// nowhere.
#include "engine/Event.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Texture2D.h"
#include "framework/QX_Singleton_SceneBehaviour.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Skerry {

class QX_Platform : public QX_Singleton_SceneBehaviour<QX_Platform> {
public:
    using Texture = std::shared_ptr<const engine::Texture2D>;

    bool bInit = false;
    std::function<void()> didLogin, didLogout;
    std::function<void()> didSuccess; // kept by SubmitCommon
    std::function<void()> didFail;    // not read
    // The five shared callbacks are multicast events: Add combines a
    // callback with the others (its token removes it again), Invoke calls
    // them all. They start empty, which calls nothing. Engine::Reset
    // (Statics::ResetAll) empties them.
    inline static engine::Event<const std::string&> didFail_string;
    bool isInterstitialADLoaded = false;
    std::function<void(bool)> didResultCloudSave; // not read
    inline static engine::Event<const std::string&> didCloudLoad_string;
    inline static engine::Event<bool> didConnectBilling_bool;
    std::function<void()> didPurchaseSuccess; // not read
    std::string inviteId;                     // not read
    std::function<void()> didConnectedMulti, didDisconnectedMulti; // not read
    inline static engine::Event<bool> didMatchMulti;
    inline static engine::Event<const std::string&, const std::string&> didSendMultiData;
    std::function<void()> didSetMultiPlayersInfo; // peers joined, left or disconnected
    std::function<void()> didStartMultiGame, didExitMultiRoom; // not read
    bool isActivePush = true;

    // Once: no advert loaded, then bInit.
    void Init();
    // The stored push switch (on when absent), kept in isActivePush.
    bool LoadPushOnOff();
    void SavePushOnOff(bool on);
    bool IsActivePush() const { return isActivePush; }

    // ---- full-screen adverts: only the loaded flag
    void InitAdvertise() { isInterstitialADLoaded = false; }
    void InitializeActions() { isInterstitialADLoaded = false; }
    void LoadInterstitialAd() { isInterstitialADLoaded = false; }
    void HandleOnInterstitialLoaded() { isInterstitialADLoaded = true; }
    void HandleOnInterstitialClosed() { isInterstitialADLoaded = false; }
    void HandleOnInterstitialLoadFail() { isInterstitialADLoaded = false; }
    void StartInterstitialAd() {}
    void LoadAndShowInterstitialAd();
    // Ends once an advert is loaded (tested at once, then every 0.1 s); shows nothing.
    engine::Routine ShowInterstitial();

    // ---- sign-in: the callbacks are not stored
    void Login(std::function<void()>) {}
    void Logout(std::function<void()>) {}
    void OnConnected() {
        if (didLogin) didLogin();
    }
    void OnDisconnected() {
        if (didLogout) didLogout();
    }
    std::string GetPlayerName() const { return {}; }
    Texture GetPlayerPhoto() const { return nullptr; }

    // ---- multiplayer room notices
    void OnActionPeerJoined(const std::vector<std::string>&) { PlayersChanged(); }
    void OnActionPeerLeft(const std::vector<std::string>&) { PlayersChanged(); }
    void OnActionPeersDisconnected(const std::vector<std::string>&) { PlayersChanged(); }
    void OnActionPeersConnected(const std::vector<std::string>&) {}
    void OnActionRoomAutomatching() {}
    void OnActionRoomConnecting() {}

    // ---- leaderboards and achievements: nothing is sent
    void ShowLeaderboard() {}
    void ShowLeaderboardByID(const std::string&) {}
    void ShowAchievement() {}
    void ResetAchievement() {}
    void UnlockAchievement(const std::string&) {}
    void IncrementAchievement(const std::string&, int) {}
    // SubmitCommon with the two callbacks; no score is sent.
    void SubmitScore(const std::string& id, std::int64_t score, std::function<void()> onSuccess,
                     std::function<void(const std::string&)> onFail);
    // Keeps `onSuccess` when given; a given `onFail` replaces every callback
    // of didFail_string.
    void SubmitCommon(std::function<void()> onSuccess, std::function<void(const std::string&)> onFail);

    // ---- notices and social posts: nothing is shown or posted
    void ShowNotificationPoup(const std::string&, const std::string&) {}
    void Toast(const std::string&, int) {}
    void PostTwitter(const std::string&) {}
    void PostFB(const std::string&) {}
    void PostFBWithTexture(const std::string&, const Texture&) {}
    // At the end of the frame the screen is captured and the capture let go.
    void PostTwitterWithScreenShot();
    void PostFBWithScreenShot();
    // The same capture, then the callback (when given).
    void PostWithScreenShot(std::function<void()> callback);
    engine::Routine PostScreenshot(std::function<void()> callback);

    // A T read from JSON (fields by name, engine::json); nullopt, with a
    // warning in the log, when the text is not JSON of a T.
    template <class T>
    static std::optional<T> UnPacking(std::string_view text) {
        T value{};
        if (const auto read = engine::json::FromJson(text, value); !read) {
            engine::Log::Warning("QX_Platform: the packed text does not read: " + read.error);
            return std::nullopt;
        }
        return value;
    }
    // The same from UTF-8 bytes.
    template <class T>
    static std::optional<T> UnPacking(const std::vector<std::uint8_t>& bytes) {
        return UnPacking<T>(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

private:
    void PlayersChanged() {
        if (didSetMultiPlayersInfo) didSetMultiPlayersInfo();
    }
    engine::Routine CaptureOnly();
    // A picture of the whole screen (nothing is rendered, so it is the size
    // of the screen and blank).
    static engine::Texture2D CaptureScreen();
    static bool RegisterReset();
    inline static const bool registeredReset_ = RegisterReset();
};

} // namespace Skerry

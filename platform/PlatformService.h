#pragma once
// The one front through which the game reaches the platform's services: the
// game sign-in service, the store purchaser, the analytics start and the two
// event wrappers. It also owns the login's account id, kept under "UID" in
// the sign-in services' encrypted store (EncryptedPlayerPrefs).
#include "engine/services/IAnalytics.h"
#include "framework/SceneBehaviourSingleton.h"
#include "platform/IGameService.h"
#include "platform/IInAppPurchaser.h"

#include <memory>
#include <string>

namespace Skerry {

class FacebookWrapper;
class AdbrixWrapper;
class PushNotificationService;

class PlatformService : public SceneBehaviourSingleton<PlatformService> {
public:
    static constexpr const char* KEY_UID = "UID";
    // The analytics session ends after this long without activity.
    static constexpr double ANALYTICS_SESSION_TIMEOUT_SECONDS = 30 * 60;

    engine::AnalyticsDependencyStatus dependencyStatus = engine::AnalyticsDependencyStatus::UnavailableOther;
    bool firebaseInitialized = false;

    // Adds the two event wrappers to its own object, makes the sign-in service
    // and the purchaser, and reads the account id.
    void Awake() override;

    // The wrapper components of the singleton; Push is always null.
    static FacebookWrapper* Facebook();
    static AdbrixWrapper* Adbrix();
    static PushNotificationService* Push();

    IGameService& Game() const { return *_gameService; }
    IInAppPurchaser& Iap() const { return *_iap; }
    const std::string& UID() const { return _uid; }

    // Once per process: the Google Play sign-in service with every option
    // off, then the analytics readiness check.
    void Initialize();
    // Keeps the id, stores it and writes the preferences to disk.
    void SetNewUID(const std::string& uid);
    // Stores the empty id, writes to disk and reads it back.
    void DeleteUID();
    // Forgets the account id and the guest flag, written to disk at once.
    void DeleteAccountForGDPR();
    // Sent as `device` in the handshake and login requests.
    static std::string GetDeviceTag() { return "a"; }

    std::shared_ptr<IGameService> CreateGameService();
    std::shared_ptr<IInAppPurchaser> CreateInAppPurchaser();

private:
    void FireBaseInit();
    void InitializeFirebase();

    engine::Ref<FacebookWrapper> _facebook;
    engine::Ref<AdbrixWrapper> _adbrix;
    engine::Ref<PushNotificationService> _push; // nothing fills it
    std::shared_ptr<IGameService> _gameService;
    std::shared_ptr<IInAppPurchaser> _iap;
    std::string _uid;
    bool _isInited = false;
};

} // namespace Skerry

/*
 * Awake builds the services and loads the account id, and Initialize later starts sign-in and the
 * analytics check. Analytics is configured only when that check answers that it is available. The
 * account id lives both in memory and in the encrypted preferences, and the methods that change it
 * update both and save at once.
 */
#include "platform/PlatformService.h"

#include "engine/GameObject.h"
#include "engine/services/PlatformServices.h"
#include "framework/EncryptedPlayerPrefs.h"
#include "platform/AdbrixWrapper.h"
#include "platform/FacebookWrapper.h"
#include "platform/GooglePlayGameService.h"
#include "platform/PlaykitInAppPurchaser.h"
#include "platform/PushNotificationService.h"

namespace Skerry {

void PlatformService::Awake() {
    SceneBehaviourSingleton<PlatformService>::Awake();
    // The base call settles which object is the singleton. A copy stops here with no services
    // made, so it must not be used.
    if (_instance.get() != this) return; // a later copy, removing itself
    _facebook = gameObject().AddComponent<FacebookWrapper>();
    _adbrix = gameObject().AddComponent<AdbrixWrapper>();
    _gameService = CreateGameService();
    _iap = CreateInAppPurchaser();
    _uid = EncryptedPlayerPrefs::GetString(KEY_UID);
}

FacebookWrapper* PlatformService::Facebook() { return Instance()->_facebook.get(); }
AdbrixWrapper* PlatformService::Adbrix() { return Instance()->_adbrix.get(); }
PushNotificationService* PlatformService::Push() { return Instance()->_push.get(); }

std::shared_ptr<IGameService> PlatformService::CreateGameService() { return std::make_shared<GooglePlayGameService>(); }

std::shared_ptr<IInAppPurchaser> PlatformService::CreateInAppPurchaser() {
    return std::make_shared<PlaykitInAppPurchaser>();
}

void PlatformService::Initialize() {
    if (_isInited) return;
    // Set before the work starts, so a nested or repeated call does nothing.
    _isInited = true;
    // The cast gives null for any other sign-in service, which then skips this step while
    // analytics still starts.
    if (auto google = std::dynamic_pointer_cast<GooglePlayGameService>(_gameService))
        google->Initialize(false, false, false, false, nullptr, nullptr);
    FireBaseInit();
}

void PlatformService::SetNewUID(const std::string& uid) {
    _uid = uid;
    EncryptedPlayerPrefs::SetString(KEY_UID, uid);
    EncryptedPlayerPrefs::Save();
}

void PlatformService::DeleteUID() {
    EncryptedPlayerPrefs::SetString(KEY_UID, "");
    EncryptedPlayerPrefs::Save();
    // Read back so that the member matches what the store now returns for the key.
    _uid = EncryptedPlayerPrefs::GetString(KEY_UID);
}

void PlatformService::DeleteAccountForGDPR() {
    // Removes the keys themselves, where DeleteUID keeps its key with an empty text.
    EncryptedPlayerPrefs::DeleteKey(KEY_UID);
    EncryptedPlayerPrefs::DeleteKey(GameSignInBase::KEY_GUEST_LOGIN);
    // The player asked for the account to go: that must hold even if the
    // process ends right after.
    EncryptedPlayerPrefs::Save();
    _uid = EncryptedPlayerPrefs::GetString(KEY_UID);
}

void PlatformService::FireBaseInit() {
    // The answer may come after this object is gone, so the callback holds a weak handle and
    // checks it.
    engine::Ref<PlatformService> self(this);
    engine::PlatformServices::Analytics().CheckDependencies([self](engine::AnalyticsDependencyStatus status) {
        PlatformService* service = self.get();
        if (!service) return;
        service->dependencyStatus = status;
        if (status == engine::AnalyticsDependencyStatus::Available) service->InitializeFirebase();
    });
}

void PlatformService::InitializeFirebase() {
    auto& analytics = engine::PlatformServices::Analytics();
    analytics.SetCollectionEnabled(true);
    // Passes the id held when the check answers, which may be newer than the one Awake read.
    analytics.SetUserId(_uid);
    // 30 * 60 gives 1800 seconds.
    analytics.SetSessionTimeout(ANALYTICS_SESSION_TIMEOUT_SECONDS);
    firebaseInitialized = true;
}

} // namespace Skerry

/*
 * Forwards the operations common to the sign-in services to the platform's service, adapting
 * callbacks and filling in defaults on the way. The guest flag is the one state it keeps in step
 * with the encrypted store, and every change to it goes through SetGuestUser.
 */
#include "platform/GameSignInBase.h"

#include "engine/Resources.h"
#include "engine/services/PlatformServices.h"
#include "framework/EncryptedPlayerPrefs.h"
#include "platform/PlatformService.h"

namespace Skerry {

engine::IGameSignIn& GameSignInBase::SignIn() { return engine::PlatformServices::GameSignIn(); }

std::string GameSignInBase::PlayerId() const { return SignIn().LocalUser().id; }

std::string GameSignInBase::PlayerName() const { return SignIn().LocalUser().userName; }

std::shared_ptr<const engine::Texture2D> GameSignInBase::PlayerImage() const {
    const std::string image = SignIn().LocalUser().imageName;
    // No image name means no picture, so null is returned without asking the resources; callers
    // must allow for it.
    return image.empty() ? nullptr : engine::Resources::Load<engine::Texture2D>(image);
}

void GameSignInBase::LoginGuest(const std::string& uid) {
    SetGuestUser(true);
    PlatformService::Instance()->SetNewUID(uid);
}

void GameSignInBase::Login(std::function<void(bool)> callback) {
    // The platform answers with a flag and a text. This overload drops the text and accepts an
    // empty callback, while the one below hands its callback on unwrapped.
    SignIn().Authenticate([callback = std::move(callback)](bool ok, const std::string&) {
        if (callback) callback(ok);
    });
}

void GameSignInBase::Login(std::function<void(bool, const std::string&)> callback) {
    SignIn().Authenticate(std::move(callback));
}

void GameSignInBase::SetGuestUser(bool isGuest) {
    _isGuestUser = isGuest;
    // Written under the same key that the derived services read in Initialize, so the guest state
    // survives a restart. Save follows at once instead of waiting for a later write.
    EncryptedPlayerPrefs::SetBool(KEY_GUEST_LOGIN, isGuest);
    EncryptedPlayerPrefs::Save();
}

void GameSignInBase::ShowAchievementsUi() { SignIn().ShowAchievementsUI(); }

void GameSignInBase::UnlockAchievement(const std::string& achievementId, std::function<void(bool)> callback) {
    // 100.0 reports full progress in a single call, so no steps are counted.
    SignIn().ReportAchievementProgress(achievementId, 100.0, std::move(callback));
}

void GameSignInBase::PostScore(std::int64_t score, std::function<void(bool)> callback,
                               std::optional<std::string> leaderboardId) {
    // Only an absent id selects the default board; an id that is present but empty is passed on as
    // it is.
    SignIn().ReportScore(score, leaderboardId ? *leaderboardId : _defaultLeaderboardId, std::move(callback));
}

void GameSignInBase::ShowLeaderboardUi() { SignIn().ShowLeaderboardUI(""); }

void GameSignInBase::LoadFriends(std::function<void(bool, const std::vector<UserProfile>&)> callback) {
    SignIn().LoadFriends(std::move(callback));
}

} // namespace Skerry

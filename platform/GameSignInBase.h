#pragma once
// What the Google Play and Game Center sign-in services share: both reach the
// platform's sign-in service (engine::PlatformServices::GameSignIn) for the
// local user, sign-in, achievements, scores and friends, and both keep the
// guest flag "GUEST_LOGIN" in the sign-in services' encrypted store.
#include "platform/IGameService.h"

#include <string>

namespace Skerry {

class GameSignInBase : public IGameService {
public:
    static constexpr const char* KEY_GUEST_LOGIN = "GUEST_LOGIN";

    std::string PlayerId() const override;
    std::string PlayerName() const override;
    std::shared_ptr<const engine::Texture2D> PlayerImage() const override;
    bool IsGuestUser() const override { return _isGuestUser; }
    // Guest flag on, stored and saved; then the account id is kept.
    void LoginGuest(const std::string& uid) override;
    void Login(std::function<void(bool)> callback) override;
    void Login(std::function<void(bool, const std::string&)> callback) override;
    void SetGuestUser(bool isGuest) override;
    void ShowAchievementsUi() override;
    void UnlockAchievement(const std::string& achievementId, std::function<void(bool)> callback) override;
    void SetDefaultLeaderboard(const std::string& leaderboardId) override { _defaultLeaderboardId = leaderboardId; }
    void PostScore(std::int64_t score, std::function<void(bool)> callback,
                   std::optional<std::string> leaderboardId = std::nullopt) override;
    void ShowLeaderboardUi() override;
    void LoadFriends(std::function<void(bool, const std::vector<UserProfile>&)> callback) override;

protected:
    static engine::IGameSignIn& SignIn();
    // The platform's tag, or "" for a guest.
    std::string TagUnlessGuest(const char* tag) const { return _isGuestUser ? std::string() : std::string(tag); }

    std::string _defaultLeaderboardId;
    bool _isInited = false;
    bool _isGuestUser = false;
};

} // namespace Skerry

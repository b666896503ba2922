#pragma once
// The game sign-in service as the game sees it: player identity, achievements,
// leaderboards, one cloud save slot and friends. PlatformService holds one.
#include "engine/Texture2D.h"
#include "engine/services/IGameSignIn.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Skerry {

// A friend's profile at the platform.
using UserProfile = engine::GameSignInFriend;

class IGameService {
public:
    virtual ~IGameService() = default;

    virtual std::string PlayerId() const = 0;
    virtual std::string PlayerName() const = 0;
    // Null when the platform has no picture of the player.
    virtual std::shared_ptr<const engine::Texture2D> PlayerImage() const = 0;
    virtual std::string PlayerImageUrl() const = 0;
    virtual bool IsLoggedIn() const = 0;
    // Sent to the server as `platform` (login, account creation, linking)
    // and as `store` (payment validation).
    virtual std::string PlatformTag() const = 0;
    // The platform's tag whether or not the player is a guest: what an
    // account link sends for the account being bound.
    virtual std::string AccountTag() const = 0;
    virtual bool IsGuestUser() const = 0;
    virtual void LoginGuest(const std::string& uid) = 0;
    virtual void Login(std::function<void(bool)> callback) = 0;
    virtual void Login(std::function<void(bool, const std::string&)> callback) = 0;
    virtual void SetGuestUser(bool isGuest) = 0;
    virtual void Logout() = 0;
    virtual void ShowAchievementsUi() = 0;
    virtual void UnlockAchievement(const std::string& achievementId, std::function<void(bool)> callback) = 0;
    virtual void SetDefaultLeaderboard(const std::string& leaderboardId) = 0;
    // No board id (absent, not merely empty) means the default board.
    virtual void PostScore(std::int64_t score, std::function<void(bool)> callback,
                           std::optional<std::string> leaderboardId = std::nullopt) = 0;
    virtual void ShowLeaderboardUi() = 0;
    virtual void ShowLeaderboardUi(const std::string& leaderboardId) = 0;
    virtual void SavedGameData(const std::vector<std::uint8_t>& data, std::function<void(bool)> callback) = 0;
    virtual void LoadGameData(std::function<void(bool, const std::vector<std::uint8_t>&)> callback) = 0;
    virtual void DeleteGameData(std::function<void(bool)> callback) = 0;
    virtual void LoadFriends(std::function<void(bool, const std::vector<UserProfile>&)> callback) = 0;
};

} // namespace Skerry

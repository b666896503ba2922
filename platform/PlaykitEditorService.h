#pragma once
// The sign-in service of a run on a development desk: no platform behind it.
// Its identity is what its properties are set to; sign-in never answers and
// the platform screens, achievements, scores and the cloud save do nothing.
#include "platform/IGameService.h"

namespace Skerry {

class PlaykitEditorService final : public IGameService {
public:
    std::string PlayerId() const override { return std::string(); }
    std::string PlayerName() const override { return _playerName; }
    void SetPlayerName(std::string name) { _playerName = std::move(name); }
    std::shared_ptr<const engine::Texture2D> PlayerImage() const override { return _playerImage; }
    void SetPlayerImage(std::shared_ptr<const engine::Texture2D> image) { _playerImage = std::move(image); }
    std::string PlayerImageUrl() const override { return _playerImageUrl; }
    void SetPlayerImageUrl(std::string url) { _playerImageUrl = std::move(url); }
    bool IsLoggedIn() const override { return _isLoggedIn; }
    void SetIsLoggedIn(bool loggedIn) { _isLoggedIn = loggedIn; }
    std::string PlatformTag() const override { return "n"; }
    std::string AccountTag() const override { return "n"; }
    bool IsGuestUser() const override { return _isGuestUser; }
    void SetIsGuestUser(bool isGuest) { _isGuestUser = isGuest; }

    // Guest on (not stored), then the account id is kept.
    void LoginGuest(const std::string& uid) override;
    void Login(std::function<void(bool)>) override {}
    void Login(std::function<void(bool, const std::string&)>) override {}
    void SetGuestUser(bool isGuest) override { _isGuestUser = isGuest; }
    void Logout() override { _isGuestUser = false; }
    void ShowAchievementsUi() override {}
    void UnlockAchievement(const std::string&, std::function<void(bool)>) override {}
    void SetDefaultLeaderboard(const std::string&) override {}
    void PostScore(std::int64_t, std::function<void(bool)>, std::optional<std::string> = std::nullopt) override {}
    void ShowLeaderboardUi() override {}
    void ShowLeaderboardUi(const std::string&) override {}
    void SavedGameData(const std::vector<std::uint8_t>&, std::function<void(bool)>) override {}
    void LoadGameData(std::function<void(bool, const std::vector<std::uint8_t>&)>) override {}
    void DeleteGameData(std::function<void(bool)>) override {}
    void LoadFriends(std::function<void(bool, const std::vector<UserProfile>&)>) override {}

private:
    std::string _playerName;
    std::shared_ptr<const engine::Texture2D> _playerImage;
    std::string _playerImageUrl;
    bool _isLoggedIn = false;
    bool _isGuestUser = false;
};

} // namespace Skerry

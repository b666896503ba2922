#pragma once
// The Game Center sign-in service (the iOS client's), over the platform's
// sign-in service. Nothing creates it in this client.
#include "platform/GameSignInBase.h"

namespace Skerry {

class AppleGameCenterService final : public GameSignInBase {
public:
    // Once: reads the guest flag.
    void Initialize();

    // Game Center gives no picture address.
    std::string PlayerImageUrl() const override { return std::string(); }
    // Its own flag, which nothing sets.
    bool IsLoggedIn() const override { return _isLoggedIn; }
    void SetIsLoggedIn(bool loggedIn) { _isLoggedIn = loggedIn; }
    std::string PlatformTag() const override { return TagUnlessGuest("a"); }
    std::string AccountTag() const override { return "a"; }
    // Leaves the guest state (stored and saved); Game Center has no sign-out.
    void Logout() override { SetGuestUser(false); }

    // Not implemented for Game Center: each throws std::logic_error.
    void ShowLeaderboardUi(const std::string& leaderboardId) override;
    using GameSignInBase::ShowLeaderboardUi;
    void SavedGameData(const std::vector<std::uint8_t>& data, std::function<void(bool)> callback) override;
    void LoadGameData(std::function<void(bool, const std::vector<std::uint8_t>&)> callback) override;
    void DeleteGameData(std::function<void(bool)> callback) override;

private:
    bool _isLoggedIn = false;
};

} // namespace Skerry

#pragma once
// The Google Play Games sign-in service, over the platform's sign-in service.
#include "platform/GameSignInBase.h"

#include <functional>
#include <string>

namespace Skerry {

class GooglePlayGameService final : public GameSignInBase {
public:
    // Handlers of multiplayer invitations and matches; the platform layer
    // has neither, so they are taken and never called.
    using InvitationReceivedDelegate = std::function<void(const std::string& invitationId, bool shouldAutoAccept)>;
    using MatchDelegate = std::function<void(const std::string& matchId, bool shouldAutoLaunch)>;

    // Once (later calls do nothing): configures the platform with the options
    // asked for, names the cloud save slot and reads the guest flag.
    void Initialize(bool isEnableSavedGames, bool isRequestEmail, bool isRequestServerAuthCode, bool isRequestIdToken,
                    InvitationReceivedDelegate invitationReceivedCallback, MatchDelegate matchCallback);

    std::string PlayerImageUrl() const override;
    bool IsLoggedIn() const override;
    std::string PlatformTag() const override { return TagUnlessGuest("g"); }
    std::string AccountTag() const override { return "g"; }
    // Leaves the guest state, then signs out of Play Games.
    void Logout() override;
    void ShowLeaderboardUi(const std::string& leaderboardId) override;
    using GameSignInBase::ShowLeaderboardUi;
    void SavedGameData(const std::vector<std::uint8_t>& data, std::function<void(bool)> callback) override;
    void LoadGameData(std::function<void(bool, const std::vector<std::uint8_t>&)> callback) override;
    void DeleteGameData(std::function<void(bool)> callback) override;

    // Outside the interface.
    std::string IdToken() const;
    std::string AccessCode() const;
    void IncrementAchievement(const std::string& achievementId, int steps, std::function<void(bool)> callback);
    // The callback runs only when the platform answers with the days since
    // the last play.
    void RequestPlayerStats(std::function<void(int daysSinceLastPlayed)> callback);
    using ScoresLoaded = engine::IGameSignIn::ScoresLoaded;
    // No board id (absent, not merely empty) means the default board.
    void LoadScores(ScoresLoaded callback, engine::LeaderboardStart start, engine::LeaderboardCollection collection,
                    engine::LeaderboardTimeSpan timeSpan, int rowCount,
                    std::optional<std::string> leaderboardId = std::nullopt);
    void GetNextScorePage(const std::string& token, ScoresLoaded callback, int rowCount);

    const std::string& savedDataFilename() const { return _savedDataFilename; }

private:
    std::string _savedDataFilename;
};

} // namespace Skerry

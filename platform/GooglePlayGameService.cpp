/*
 * Adds to the shared sign-in base what Play Games offers beyond it: cloud saves, tokens, player
 * statistics and score pages. Initialize must come first, since it configures the platform, names
 * the save slot and restores the guest flag. After that nearly every method is a direct call to
 * the platform's service, with callbacks moved along.
 */
#include "platform/GooglePlayGameService.h"

#include "engine/Device.h"
#include "framework/EncryptedPlayerPrefs.h"

namespace Skerry {

void GooglePlayGameService::Initialize(bool isEnableSavedGames, bool isRequestEmail, bool isRequestServerAuthCode,
                                       bool isRequestIdToken, InvitationReceivedDelegate, MatchDelegate) {
    if (_isInited) return;
    // Set before the work, so a repeated call returns early even with different options; the first
    // set of options stays in force.
    _isInited = true;
    engine::GameSignInConfig config;
    config.enableSavedGames = isEnableSavedGames;
    config.requestEmail = isRequestEmail;
    config.requestServerAuthCode = isRequestServerAuthCode;
    config.requestIdToken = isRequestIdToken;
    SignIn().Initialize(config);
    // The save, load and delete methods below all use this name, so they reach the same slot. An
    // application id of "com.example.game" gives "com.example.game_cloud_savegame". Changing the
    // suffix would leave existing saves under the old name.
    _savedDataFilename = engine::Device::applicationIdentifier() + "_cloud_savegame";
    _isGuestUser = EncryptedPlayerPrefs::GetBool(KEY_GUEST_LOGIN, false);
}

std::string GooglePlayGameService::PlayerImageUrl() const { return SignIn().LocalUser().imageUrl; }

// Asks the platform each time and keeps no flag, so a session that ends outside this class shows
// up here.
bool GooglePlayGameService::IsLoggedIn() const { return SignIn().IsAuthenticated(); }

void GooglePlayGameService::Logout() {
    // With the guest flag cleared, PlatformTag gives "g" again, even though the user is now signed
    // out.
    SetGuestUser(false);
    SignIn().SignOut();
}

void GooglePlayGameService::ShowLeaderboardUi(const std::string& leaderboardId) {
    SignIn().ShowLeaderboardUI(leaderboardId);
}

void GooglePlayGameService::SavedGameData(const std::vector<std::uint8_t>& data, std::function<void(bool)> callback) {
    SignIn().WriteSavedGame(_savedDataFilename, data, std::move(callback));
}

void GooglePlayGameService::LoadGameData(std::function<void(bool, const std::vector<std::uint8_t>&)> callback) {
    SignIn().ReadSavedGame(_savedDataFilename, std::move(callback));
}

void GooglePlayGameService::DeleteGameData(std::function<void(bool)> callback) {
    SignIn().DeleteSavedGame(_savedDataFilename, std::move(callback));
}

std::string GooglePlayGameService::IdToken() const { return SignIn().LocalUser().idToken; }

std::string GooglePlayGameService::AccessCode() const { return SignIn().LocalUser().serverAuthCode; }

void GooglePlayGameService::IncrementAchievement(const std::string& achievementId, int steps,
                                                 std::function<void(bool)> callback) {
    SignIn().IncrementAchievement(achievementId, steps, std::move(callback));
}

void GooglePlayGameService::RequestPlayerStats(std::function<void(int)> callback) {
    SignIn().LoadPlayerStats([callback = std::move(callback)](bool ok, std::optional<int> days) {
        // Tests whether a number of days is present, not its value, so an answer of 0 still
        // reaches the callback. A failed request or a missing number ends silently, so callers
        // must not wait for a reply.
        if (ok && days && callback) callback(*days);
    });
}

void GooglePlayGameService::LoadScores(ScoresLoaded callback, engine::LeaderboardStart start,
                                       engine::LeaderboardCollection collection, engine::LeaderboardTimeSpan timeSpan,
                                       int rowCount, std::optional<std::string> leaderboardId) {
    // The platform takes the row count before the collection and time span, unlike this method's
    // own parameter order; keep this in mind when editing either list.
    SignIn().LoadScores(leaderboardId ? *leaderboardId : _defaultLeaderboardId, start, rowCount, collection, timeSpan,
                        std::move(callback));
}

void GooglePlayGameService::GetNextScorePage(const std::string& token, ScoresLoaded callback, int rowCount) {
    // The token alone says where to continue; no board id or time span is passed here.
    SignIn().LoadMoreScores(token, rowCount, std::move(callback));
}

} // namespace Skerry

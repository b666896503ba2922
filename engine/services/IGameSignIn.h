#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct GameSignInConfig {
    bool enableSavedGames = false;
    bool requestEmail = false;
    bool requestServerAuthCode = false;
    bool requestIdToken = false;
};

// The signed-in player as the platform knows them.
struct GameSignInUser {
    std::string id;
    std::string userName;
    std::string imageUrl;
    std::string imageName; // the picture, as a texture name of the engine
    std::string idToken;
    std::string serverAuthCode;
};

struct GameSignInFriend {
    std::string id;
    std::string userName;
};

// One row of a leaderboard, best first.
struct LeaderboardScore {
    std::string playerId;
    std::int64_t value = 0;
    int rank = 0; // 1 for the best
};

// A page of rows; an empty token: no page after it.
struct LeaderboardScorePage {
    std::string leaderboardId;
    std::vector<LeaderboardScore> scores;
    std::string nextPageToken;
};

enum class LeaderboardStart { TopScores = 1, PlayerCentered = 2 };
enum class LeaderboardCollection { Public = 1, Social = 2 };
enum class LeaderboardTimeSpan { Daily = 1, Weekly = 2, AllTime = 3 };

// The game sign-in service: player identity, achievements, leaderboards and
// a saved game kept by name. Every callback comes later on the main thread
// (PlatformCallbacks).
class IGameSignIn {
public:
    using Done = std::function<void(bool ok)>;

    virtual ~IGameSignIn() = default;
    virtual void Initialize(const GameSignInConfig& config) = 0;
    // The callback gets success and the platform's message.
    virtual void Authenticate(std::function<void(bool ok, const std::string& message)> callback) = 0;
    virtual bool IsAuthenticated() const = 0;
    // Empty fields while nobody is signed in.
    virtual GameSignInUser LocalUser() const = 0;
    virtual void SignOut() = 0;

    virtual void ShowAchievementsUI() = 0;
    // Progress in percent; 100 unlocks.
    virtual void ReportAchievementProgress(const std::string& achievementId, double progress, Done callback) = 0;
    virtual void IncrementAchievement(const std::string& achievementId, int steps, Done callback) = 0;

    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, Done callback) = 0;
    using ScoresLoaded = std::function<void(bool ok, const LeaderboardScorePage& page)>;
    // Up to rowCount rows of the board from its top, or from the page holding
    // the signed-in player.
    virtual void LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                            LeaderboardCollection collection, LeaderboardTimeSpan timeSpan, ScoresLoaded callback) = 0;
    // The page after the one that gave the token.
    virtual void LoadMoreScores(const std::string& nextPageToken, int rowCount, ScoresLoaded callback) = 0;
    // The signed-in player's statistics: the days since the last play, when
    // the platform knows them.
    virtual void LoadPlayerStats(std::function<void(bool ok, std::optional<int> daysSinceLastPlayed)> callback) = 0;
    // An empty id shows every board.
    virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;

    virtual void LoadFriends(std::function<void(bool ok, const std::vector<GameSignInFriend>& friends)> callback) = 0;

    // The saved game: written whole, read whole, deleted.
    virtual void WriteSavedGame(const std::string& name, const std::vector<std::uint8_t>& data, Done callback) = 0;
    virtual void ReadSavedGame(const std::string& name,
                               std::function<void(bool ok, const std::vector<std::uint8_t>& data)> callback) = 0;
    virtual void DeleteSavedGame(const std::string& name, Done callback) = 0;
};

} // namespace engine

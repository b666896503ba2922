#pragma once
#include <cstdint>
#include <functional>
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

#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/IGameSignIn.h"
#include "engine/services/PlatformCallbacks.h"
#include "engine/services/ScriptQueue.h"

namespace engine {

// The sign-in stand-in. Sign-in outcomes are scripted (success with the
// scripted user, failure with a message, or held until FinishHeldSignIn);
// achievements, scores and interface calls are recorded; the saved games
// live in memory, and a scripted failure makes the next saved-game call fail
// as a platform that cannot open its slot does.
class HeadlessGameSignIn final : public IGameSignIn {
public:
    struct SignInScript {
        enum class Outcome { Succeed, Fail, Hold } outcome = Outcome::Succeed;
        std::string message;
        static SignInScript Succeed() { return {}; }
        static SignInScript Fail(std::string why) { return {Outcome::Fail, std::move(why)}; }
        static SignInScript Hold() { return {Outcome::Hold, {}}; }
    };

    void Initialize(const GameSignInConfig& config) override { initializeCalls_.push_back(config); }
    void Authenticate(std::function<void(bool, const std::string&)> callback) override;
    bool IsAuthenticated() const override { return signedIn_; }
    GameSignInUser LocalUser() const override { return signedIn_ ? user_ : GameSignInUser{}; }
    void SignOut() override;
    void ShowAchievementsUI() override { uiShown_.push_back("achievements"); }
    void ReportAchievementProgress(const std::string& id, double progress, Done callback) override;
    void IncrementAchievement(const std::string& id, int steps, Done callback) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, Done callback) override;
    void ShowLeaderboardUI(const std::string& leaderboardId) override {
        uiShown_.push_back(leaderboardId.empty() ? "leaderboards" : "leaderboard:" + leaderboardId);
    }
    // Every player's best reported score per board ranks the board; scores
    // come from ReportScore (the signed-in player) and AddBoardScore. The
    // time span and collection do not filter.
    void LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                    LeaderboardCollection collection, LeaderboardTimeSpan timeSpan, ScoresLoaded callback) override;
    void LoadMoreScores(const std::string& nextPageToken, int rowCount, ScoresLoaded callback) override;
    void LoadPlayerStats(std::function<void(bool, std::optional<int>)> callback) override;
    void LoadFriends(std::function<void(bool, const std::vector<GameSignInFriend>&)> callback) override;
    void WriteSavedGame(const std::string& name, const std::vector<std::uint8_t>& data, Done callback) override;
    void ReadSavedGame(const std::string& name,
                       std::function<void(bool, const std::vector<std::uint8_t>&)> callback) override;
    void DeleteSavedGame(const std::string& name, Done callback) override;

    // --- script
    void SetUser(GameSignInUser user) { user_ = std::move(user); }
    void ScriptSignIn(SignInScript s) { signInScript_.Push(std::move(s)); }
    bool FinishHeldSignIn(bool ok, const std::string& message = {});
    void SetFriends(std::vector<GameSignInFriend> friends) { friends_ = std::move(friends); }
    // Another player's score on a board.
    void AddBoardScore(const std::string& leaderboardId, const std::string& playerId, std::int64_t value);
    // The days since the last play that the statistics report (none by default).
    void SetDaysSinceLastPlayed(std::optional<int> days) { daysSinceLastPlayed_ = days; }
    // The next saved-game call (write, read or delete) fails.
    void FailNextSavedGameCall() { savedGameScript_.Push(false); }

    // --- record
    const std::vector<GameSignInConfig>& initializeCalls() const { return initializeCalls_; }
    int signInRequests() const { return signInRequests_; }
    int signOuts() const { return signOuts_; }
    // Highest progress reported per achievement (percent).
    const std::map<std::string, double>& achievements() const { return achievements_; }
    const std::map<std::string, int>& achievementSteps() const { return steps_; }
    struct Score {
        std::int64_t score;
        std::string leaderboardId;
    };
    const std::vector<Score>& scores() const { return scores_; }
    const std::vector<std::string>& uiShown() const { return uiShown_; }
    const std::map<std::string, std::vector<std::uint8_t>>& savedGames() const { return saved_; }

private:
    // The ranked board from row `offset`, at most rowCount rows.
    LeaderboardScorePage Page(const std::string& leaderboardId, int offset, int rowCount) const;
    std::vector<LeaderboardScore> Ranked(const std::string& leaderboardId) const;
    void AnswerScores(ScoresLoaded callback, bool ok, LeaderboardScorePage page);
    // Signed-in calls fail while nobody is signed in, as the platform's do.
    void Answer(Done callback, bool ok);

    GameSignInUser user_{"headless-player", "Headless Player", "", "", "", ""};
    std::vector<GameSignInFriend> friends_;
    bool signedIn_ = false;
    ScriptQueue<SignInScript> signInScript_{SignInScript::Succeed()};
    ScriptQueue<bool> savedGameScript_{true};
    std::vector<std::function<void(bool, const std::string&)>> heldSignIns_;
    std::vector<GameSignInConfig> initializeCalls_;
    int signInRequests_ = 0;
    int signOuts_ = 0;
    std::map<std::string, double> achievements_;
    std::map<std::string, int> steps_;
    std::vector<Score> scores_;
    std::map<std::string, std::map<std::string, std::int64_t>> boards_; // board -> player -> best
    std::optional<int> daysSinceLastPlayed_;
    std::vector<std::string> uiShown_;
    std::map<std::string, std::vector<std::uint8_t>> saved_;
    PlatformCallbacks::Scope callbacks_;
};

} // namespace engine

/*
 * Scripts sign-ins, makes requests and turns frames, then compares what the callbacks brought with
 * what the service itself reports. The pump is never handed the service; calling pump.Frame() is
 * enough for waiting answers to arrive. Callbacks write into locals of the test, so those must
 * live until the frame has run. Tests that need a player call SignIn() of the shared fixture, and
 * requests made before it must answer false.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/HeadlessGameSignIn.h"
#include "testing/FramePump.h"

namespace {

using engine::HeadlessGameSignIn;

class GameSignInTest : public testing::Test {
protected:
    // Sets no script, so the tests rely on an unscripted sign-in succeeding. The frame belongs
    // here because the answer to Authenticate arrives on it, and tests go straight on to calls
    // that need a player.
    void SignIn() {
        service.Authenticate(nullptr);
        pump.Frame();
    }
    testing::FramePump pump;
    HeadlessGameSignIn service;
};

// Each row: the scripted sign-in and what the caller and the service show
// after the next frame.
struct SignInCase {
    const char* name;
    HeadlessGameSignIn::SignInScript script;
    bool called;
    bool ok;
    std::string message;
};

class SignInPaths : public GameSignInTest, public testing::WithParamInterface<SignInCase> {};

TEST_P(SignInPaths, CallbackAndIdentityFollowTheScript) {
    const auto& row = GetParam();
    // The user is set in all three rows, so an empty id at the end shows that the service hides it
    // until a sign-in succeeds.
    service.SetUser({"g123", "Fisher", "https://img/1", "", "", ""});
    service.ScriptSignIn(row.script);
    // These start as the held row expects them to end, since its callback never runs.
    bool called = false, ok = false;
    std::string message;
    service.Authenticate([&](bool success, const std::string& m) {
        called = true;
        ok = success;
        message = m;
    });
    EXPECT_FALSE(called);
    pump.Frame();
    EXPECT_EQ(called, row.called);
    EXPECT_EQ(ok, row.ok);
    EXPECT_EQ(message, row.message);
    EXPECT_EQ(service.IsAuthenticated(), row.ok);
    EXPECT_EQ(service.LocalUser().id, row.ok ? "g123" : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, SignInPaths,
                         testing::Values(SignInCase{"success", HeadlessGameSignIn::SignInScript::Succeed(), true, true, ""},
                                         SignInCase{"failure", HeadlessGameSignIn::SignInScript::Fail("Canceled"), true,
                                                    false, "Canceled"},
                                         SignInCase{"held", HeadlessGameSignIn::SignInScript::Hold(), false, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameSignInTest, AchievementsAndScoresNeedASignedInPlayer) {
    std::vector<bool> answers;
    auto record = [&](bool ok) { answers.push_back(ok); };
    // Asked before the sign-in, this gives the false at the front of answers; the same call after
    // it gives the first true.
    service.ReportAchievementProgress("first_fish", 100.0, record);
    SignIn();
    service.ReportAchievementProgress("first_fish", 100.0, record);
    service.IncrementAchievement("hundred_fish", 3, record);
    service.ReportScore(4200, "board_length", record);
    service.ShowAchievementsUI();
    service.ShowLeaderboardUI("");
    pump.Frame();
    EXPECT_EQ(answers, (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(service.achievements().at("first_fish"), 100.0);
    EXPECT_EQ(service.achievementSteps().at("hundred_fish"), 3);
    ASSERT_EQ(service.scores().size(), 1u);
    EXPECT_EQ(service.scores()[0].leaderboardId, "board_length");
    EXPECT_EQ(service.uiShown(), (std::vector<std::string>{"achievements", "leaderboards"}));
}

TEST_F(GameSignInTest, SavedGameWriteReadDeleteAndAFailedOpen) {
    SignIn();
    const std::vector<std::uint8_t> data{1, 2, 3};
    std::vector<std::string> log;
    // All four calls are made before one frame, so the log checks that they are answered in call
    // order and that the read already sees the bytes just written.
    service.WriteSavedGame("slot", data, [&](bool ok) { log.push_back(ok ? "written" : "write failed"); });
    service.ReadSavedGame("slot", [&](bool ok, const std::vector<std::uint8_t>& d) {
        log.push_back(ok && d == data ? "read back" : "read wrong");
    });
    // Covers one call: the read after it fails with empty data, and the delete that follows
    // succeeds again.
    service.FailNextSavedGameCall();
    service.ReadSavedGame("slot", [&](bool ok, const std::vector<std::uint8_t>& d) {
        log.push_back(!ok && d.empty() ? "open failed" : "open passed");
    });
    service.DeleteSavedGame("slot", [&](bool ok) { log.push_back(ok ? "deleted" : "delete failed"); });
    pump.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"written", "read back", "open failed", "deleted"}));
    EXPECT_TRUE(service.savedGames().empty());
}

TEST_F(GameSignInTest, SignOutForgetsThePlayer) {
    SignIn();
    ASSERT_TRUE(service.IsAuthenticated());
    service.SignOut();
    EXPECT_FALSE(service.IsAuthenticated());
    EXPECT_EQ(service.LocalUser().id, "");
    // Starts as true so that the final false can only come from the callback.
    bool friendsOk = true;
    service.LoadFriends([&](bool ok, const std::vector<engine::GameSignInFriend>&) { friendsOk = ok; });
    pump.Frame();
    EXPECT_FALSE(friendsOk);
}

} // namespace

namespace {

TEST_F(GameSignInTest, BoardsRankTheBestScoresAndComeInPages) {
    std::vector<std::string> log;
    // Flattens a page into one line of player, rank and value, then the token for the next page. A
    // page without rows or token leaves just "next:" after the result word.
    auto keep = [&](bool ok, const engine::LeaderboardScorePage& page) {
        std::string rows;
        for (const auto& s : page.scores) rows += s.playerId + "#" + std::to_string(s.rank) + "=" + std::to_string(s.value) + " ";
        log.push_back((ok ? "ok " : "fail ") + rows + "next:" + page.nextPageToken);
    };
    service.LoadScores("main", engine::LeaderboardStart::TopScores, 2, engine::LeaderboardCollection::Public,
                       engine::LeaderboardTimeSpan::AllTime, keep);
    pump.Frame();
    EXPECT_EQ(log.back(), "fail next:"); // nobody signed in
    SignIn();
    service.AddBoardScore("main", "p1", 50);
    service.AddBoardScore("main", "p2", 90);
    service.AddBoardScore("main", "p2", 10); // only the best counts
    service.AddBoardScore("main", "p3", 70);
    service.ReportScore(60, "main", nullptr);
    // The best scores are p2 90, p3 70, the local player 60 and p1 50. With two rows a page, this
    // call gives ranks 1 and 2, and its token makes the next page start at rank 3.
    service.LoadScores("main", engine::LeaderboardStart::TopScores, 2, engine::LeaderboardCollection::Public,
                       engine::LeaderboardTimeSpan::AllTime, keep);
    pump.Frame();
    EXPECT_EQ(log.back(), "ok p2#1=90 p3#2=70 next:2:main");
    service.LoadMoreScores("2:main", 2, keep);
    service.LoadMoreScores("garbage", 2, keep);
    // The page starts at the player's own rank 3 and ends with p1 at rank 4, the same rows as the
    // second page of top scores.
    service.LoadScores("main", engine::LeaderboardStart::PlayerCentered, 2, engine::LeaderboardCollection::Social,
                       engine::LeaderboardTimeSpan::Daily, keep);
    pump.Frame();
    EXPECT_EQ(log[2], "ok headless-player#3=60 p1#4=50 next:");
    EXPECT_EQ(log[3], "fail next:");
    EXPECT_EQ(log[4], "ok headless-player#3=60 p1#4=50 next:");
}

TEST_F(GameSignInTest, PlayerStatsReportTheDaysSinceTheLastPlayWhenKnown) {
    std::vector<std::string> log;
    auto keep = [&](bool ok, std::optional<int> days) {
        log.push_back(std::string(ok ? "ok " : "fail ") + (days ? std::to_string(*days) : "-"));
    };
    service.SetDaysSinceLastPlayed(4);
    service.LoadPlayerStats(keep);
    SignIn();
    service.LoadPlayerStats(keep);
    // Cleared before the frame, yet the load above must still answer 4: a request keeps the value
    // that held when it was made.
    service.SetDaysSinceLastPlayed(std::nullopt);
    service.LoadPlayerStats(keep);
    pump.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"fail -", "ok 4", "ok -"}));
}

} // namespace

// The platform front and the three sign-in services over the scripted
// sign-in and analytics stand-ins.
#include "PlatformFixture.h"

#include "framework/EncryptedPlayerPrefs.h"
#include "platform/AdbrixWrapper.h"
#include "platform/AppleGameCenterService.h"
#include "platform/FacebookWrapper.h"
#include "platform/GooglePlayGameService.h"
#include "platform/PlatformService.h"
#include "platform/PlaykitEditorService.h"
#include "platform/QX_SystemInformation.h"

#include <sys/wait.h>

using Skerry::EncryptedPlayerPrefs;
using Skerry::PlatformService;

namespace {

using Script = engine::HeadlessGameSignIn::SignInScript;

class SignInTest : public PlatformTest {
protected:
    PlatformService& Front() { return *PlatformService::Instance(); }
    // A new process: a fresh engine and stand-ins over the same preferences file.
    void Restart() {
        // Resetting the engine ends the old front, so a reference taken earlier must not be used
        // afterwards; call Front() again.
        engine::Engine::Reset(std::make_unique<engine::VirtualClock>());
        InstallStandins();
        ReopenPrefs();
    }
};

TEST_F(SignInTest, CreationAddsTheWrappersAndReadsTheStoredAccountId) {
    // Stored before the front exists, because creation is the moment it is read.
    EncryptedPlayerPrefs::SetString("UID", "acc-7");
    auto& front = Front();
    EXPECT_EQ(front.UID(), "acc-7");
    ASSERT_NE(PlatformService::Facebook(), nullptr);
    ASSERT_NE(PlatformService::Adbrix(), nullptr);
    // The wrapper sits on the front's own game object and not on one of its own.
    EXPECT_EQ(PlatformService::Facebook()->gameObject().name(), "PlatformService");
    EXPECT_EQ(PlatformService::Push(), nullptr);
    EXPECT_NE(dynamic_cast<Skerry::GooglePlayGameService*>(&front.Game()), nullptr);
    EXPECT_EQ(PlatformService::GetDeviceTag(), "a");
}

TEST_F(SignInTest, InitializeRunsOnceAndStartsAnalyticsWithTheIdOfThatMoment) {
    auto& front = Front(); // first run: no account id yet
    front.Initialize();
    // Repeated on purpose: the counts below stay at one sign-in setup and one dependency check.
    front.Initialize();
    ASSERT_EQ(signIn->initializeCalls().size(), 1u);
    const auto& config = signIn->initializeCalls()[0];
    // All four options are joined, so turning on a single one fails the test.
    EXPECT_FALSE(config.enableSavedGames || config.requestEmail || config.requestServerAuthCode ||
                 config.requestIdToken);
    EXPECT_EQ(analytics->dependencyChecks(), 1);
    EXPECT_FALSE(front.firebaseInitialized); // the check answers later
    front.SetNewUID("acc-1");                // the login comes later still
    pump.Frame();
    EXPECT_EQ(front.dependencyStatus, engine::AnalyticsDependencyStatus::Available);
    EXPECT_TRUE(front.firebaseInitialized);
    EXPECT_TRUE(analytics->collectionEnabled());
    // The id was set after Initialize() and before the frame, so it is read when the check
    // answers. Read earlier, it would still be empty.
    EXPECT_EQ(analytics->userId(), "acc-1");
    EXPECT_EQ(analytics->sessionTimeout(), 1800.0);
}

TEST_F(SignInTest, AnalyticsStaysOffWhenTheCheckFails) {
    // Scripted before Initialize(), which is the call that starts the check.
    analytics->SetDependencyStatus(engine::AnalyticsDependencyStatus::UnavailableUpdateRequired);
    auto& front = Front();
    front.Initialize();
    // Several frames, so that a retry would have time to show up in the count.
    pump.Frames(3);
    EXPECT_EQ(front.dependencyStatus, engine::AnalyticsDependencyStatus::UnavailableUpdateRequired);
    EXPECT_FALSE(front.firebaseInitialized);
    EXPECT_FALSE(analytics->collectionEnabled());
    EXPECT_EQ(analytics->dependencyChecks(), 1); // nothing retries
}

TEST_F(SignInTest, SignInSuccessAndFailureReachTheCaller) {
    signIn->SetUser({"g-42", "Rin", "https://img/42", "", "", ""});
    auto& front = Front();
    front.Initialize();
    auto& game = front.Game();

    std::vector<std::string> answers;
    // Uses the form of Login that also passes a message; success leaves it empty, hence the bare
    // "ok:".
    game.Login([&](bool ok, const std::string& message) { answers.push_back((ok ? "ok:" : "fail:") + message); });
    EXPECT_TRUE(answers.empty()); // never inside the call
    pump.Frame();
    ASSERT_EQ(answers, (std::vector<std::string>{"ok:"}));
    // The login page: a signed-in player plays on the device's id.
    game.SetGuestUser(false);
    front.SetNewUID(Skerry::QX_SystemInformation::USER_ID());
    EXPECT_TRUE(game.IsLoggedIn());
    EXPECT_EQ(game.PlatformTag(), "g");
    EXPECT_EQ(game.PlayerId(), "g-42");
    EXPECT_EQ(game.PlayerName(), "Rin");
    EXPECT_EQ(game.PlayerImageUrl(), "https://img/42");

    // A later start whose sign-in fails forgets the id, on disk too.
    signIn->ScriptSignIn(Script::Fail("canceled"));
    // Starts as true, so that false proves the callback ran.
    bool result = true;
    game.Login([&](bool ok) { result = ok; });
    pump.Frame();
    EXPECT_FALSE(result);
    // Forgetting the account is the caller's step after a failed sign-in, as setting it was after
    // a successful one.
    front.DeleteUID();
    EXPECT_EQ(front.UID(), "");
    ReopenPrefs();
    // The default tells a removed key from one that was stored empty.
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("UID", "missing"), "missing");
}

TEST_F(SignInTest, GuestLoginIsKeptAcrossStarts) {
    auto& front = Front();
    front.Initialize();
    // No frame is needed: flag, tag and account id are all in place when the call returns.
    front.Game().LoginGuest("GUEST0000001");
    EXPECT_TRUE(front.Game().IsGuestUser());
    EXPECT_EQ(front.Game().PlatformTag(), "");
    EXPECT_EQ(front.UID(), "GUEST0000001");

    Restart();
    auto& next = Front();
    next.Initialize();
    EXPECT_EQ(next.UID(), "GUEST0000001");
    EXPECT_TRUE(next.Game().IsGuestUser());
    next.Game().Logout();
    EXPECT_FALSE(next.Game().IsGuestUser());
    EXPECT_EQ(signIn->signOuts(), 1);
    // With true as the default, false shows that the flag was written as false and not just
    // removed.
    EXPECT_FALSE(EncryptedPlayerPrefs::GetBool("GUEST_LOGIN", true));
}

TEST_F(SignInTest, AccountDeletionIsOnDiskAtOnce) {
    auto& front = Front();
    front.Initialize();
    front.Game().LoginGuest("GUEST0000002");
    // Closed before the fork, because an open SQLite database must not be carried into a child
    // process.
    engine::PlayerPrefs::Close();

    // A process that deletes the account and ends at once, without closing
    // its preferences.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child opens its own connection and leaves through _exit, so no destructor or TearDown
    // runs to save the preferences or delete the shared folder. Its exit code is 0 if the account
    // id is empty in memory and 3 if not.
    if (child == 0) {
        engine::PlayerPrefs::Open(prefsFile);
        PlatformService::Instance()->DeleteAccountForGDPR();
        const bool emptied = PlatformService::Instance()->UID().empty();
        ::_exit(emptied ? 0 : 3);
    }
    int status = 0;
    // Waits for the child to end before the file is opened here, so that the parent sees its final
    // state.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    engine::PlayerPrefs::Open(prefsFile);
    // Both keys are gone from the file itself, not merely emptied, although the child never closed
    // it.
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("UID", "missing"), "missing");
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("GUEST_LOGIN", "missing"), "missing");
}

TEST_F(SignInTest, PlatformTagsOfTheThreeServices) {
    Front(); // the front the guest logins report to
    Skerry::GooglePlayGameService google;
    Skerry::AppleGameCenterService apple;
    Skerry::PlaykitEditorService desk;
    // Expected tags when signed in and as a guest. The two platform services lose their tag for a
    // guest; the desk service answers "n" both times.
    struct Case {
        Skerry::IGameService* service;
        std::string signedIn, guest;
    } cases[] = {{&google, "g", ""}, {&apple, "a", ""}, {&desk, "n", "n"}};
    for (auto& c : cases) {
        // The row before ended in a guest login, so each row first returns to the signed-in state.
        c.service->SetGuestUser(false);
        EXPECT_EQ(c.service->PlatformTag(), c.signedIn);
        c.service->LoginGuest("GUEST0000003");
        EXPECT_TRUE(c.service->IsGuestUser());
        EXPECT_EQ(c.service->PlatformTag(), c.guest);
        // The account tag names the platform even to a guest (the link sends it).
        EXPECT_EQ(c.service->AccountTag(), c.signedIn);
        EXPECT_EQ(PlatformService::Instance()->UID(), "GUEST0000003");
    }
    // Only the two platform services store the guest flag.
    apple.SetGuestUser(false);
    // The order matters: had the desk service stored its flag, it would have overwritten the false
    // from the line above.
    desk.SetGuestUser(true);
    EXPECT_FALSE(EncryptedPlayerPrefs::GetBool("GUEST_LOGIN", true));
}

TEST_F(SignInTest, GameCenterAndDeskVariantsDifferAsTheirPlatformsDo) {
    Skerry::AppleGameCenterService apple;
    apple.Initialize();
    bool answered = false;
    // The sign-in succeeds and the caller is told so, yet IsLoggedIn() stays false. Code for Game
    // Center has to go by the callback.
    apple.Login([&](bool ok) { answered = ok; });
    pump.Frame();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(apple.IsLoggedIn()); // its own flag, which nothing sets
    EXPECT_EQ(apple.PlayerImageUrl(), "");
    // These calls throw at once and do not report failure through a callback, so a caller has to
    // know the platform first.
    EXPECT_THROW(apple.ShowLeaderboardUi("board"), std::logic_error);
    EXPECT_THROW(apple.SavedGameData({1}, nullptr), std::logic_error);
    EXPECT_THROW(apple.LoadGameData(nullptr), std::logic_error);
    EXPECT_THROW(apple.DeleteGameData(nullptr), std::logic_error);

    Skerry::PlaykitEditorService desk;
    bool called = false;
    // The desk service drops the callback without answering. Code that waits for a login result
    // would wait forever on it.
    desk.Login([&](bool) { called = true; });
    desk.UnlockAchievement("ach", [&](bool) { called = true; });
    pump.Frames(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(signIn->signInRequests(), 1); // only the Game Center one
    EXPECT_EQ(desk.PlayerId(), "");
}

TEST_F(SignInTest, AchievementsScoresAndTheCloudSlotOfGooglePlay) {
    auto& front = Front();
    front.Initialize();
    auto& game = front.Game();
    // Signed in first, with the frame that answers it, before the calls that need a player.
    game.Login([](bool) {});
    pump.Frame();

    // Null callbacks are accepted here and for the scores. Unlocking reports the achievement at
    // its full 100.0.
    game.UnlockAchievement("ach_first_fish", nullptr);
    game.SetDefaultLeaderboard("board_main");
    game.PostScore(120, nullptr);
    game.PostScore(130, nullptr, std::string("board_cup"));
    game.PostScore(140, nullptr, std::string(""));
    game.ShowAchievementsUi();
    // Without an id this opens the list of boards and not the default one, unlike PostScore above.
    game.ShowLeaderboardUi();
    game.ShowLeaderboardUi("board_cup");
    EXPECT_EQ(signIn->achievements().at("ach_first_fish"), 100.0);
    ASSERT_EQ(signIn->scores().size(), 3u);
    EXPECT_EQ(signIn->scores()[0].leaderboardId, "board_main"); // no id: the default board
    EXPECT_EQ(signIn->scores()[1].leaderboardId, "board_cup");
    EXPECT_EQ(signIn->scores()[2].leaderboardId, "");           // an empty id is an id
    EXPECT_EQ(signIn->uiShown(), (std::vector<std::string>{"achievements", "leaderboards", "leaderboard:board_cup"}));

    std::vector<std::string> log;
    game.SavedGameData({7, 8, 9}, [&](bool ok) { log.push_back(ok ? "saved" : "save failed"); });
    // The save has to finish before the load below can find three bytes in the slot.
    pump.Frame();
    // The slot name is fixed inside the service. Changing it would leave earlier saves unread
    // under the old name.
    EXPECT_TRUE(signIn->savedGames().count("com.velmora.rivercast_cloud_savegame"));
    game.LoadGameData([&](bool ok, const std::vector<std::uint8_t>& data) {
        log.push_back((ok ? "loaded " : "load failed ") + std::to_string(data.size()));
    });
    // Placed between the two calls so that it hits the deletion alone: the load was already made,
    // though both are answered in the same frame.
    signIn->FailNextSavedGameCall();
    game.DeleteGameData([&](bool ok) { log.push_back(ok ? "deleted" : "delete failed"); });
    pump.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"saved", "loaded 3", "delete failed"}));
}

TEST_F(SignInTest, ScoresAndStatisticsOutsideTheInterface) {
    auto& front = Front();
    front.Initialize();
    // The score pages and player statistics are not part of the common interface, so the concrete
    // service is needed.
    auto* google = dynamic_cast<Skerry::GooglePlayGameService*>(&front.Game());
    ASSERT_NE(google, nullptr);
    google->Login([](bool) {});
    pump.Frame();
    google->SetDefaultLeaderboard("board_main");
    signIn->AddBoardScore("board_main", "p1", 10);
    signIn->AddBoardScore("board_main", "p2", 20);
    signIn->AddBoardScore("board_cup", "p3", 30);
    std::vector<std::string> pages;
    // Writes a page as board, number of scores and next token: "board_main:1 1:board_main" is one
    // score with more to come. A trailing space means there is no further page.
    auto keep = [&](bool ok, const engine::LeaderboardScorePage& page) {
        pages.push_back((ok ? "" : "fail ") + page.leaderboardId + ":" + std::to_string(page.scores.size()) + " " +
                        page.nextPageToken);
    };
    // One score per page on a board with two, so a token for the second is left over. The other
    // board has one score and a limit of five, hence no token.
    google->LoadScores(keep, engine::LeaderboardStart::TopScores, engine::LeaderboardCollection::Public,
                       engine::LeaderboardTimeSpan::AllTime, 1);
    google->LoadScores(keep, engine::LeaderboardStart::TopScores, engine::LeaderboardCollection::Public,
                       engine::LeaderboardTimeSpan::AllTime, 5, std::string("board_cup"));
    pump.Frame();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], "board_main:1 1:board_main"); // no id: the default board
    EXPECT_EQ(pages[1], "board_cup:1 ");
    // The token carries the board, so none is passed. It returns the one remaining score and no
    // further token.
    google->GetNextScorePage("1:board_main", keep, 5);
    pump.Frame();
    EXPECT_EQ(pages.back(), "board_main:1 ");

    std::vector<int> days;
    // Asked before the value is set. Both requests are answered by the same frame, yet only the
    // second reports 3, so the value is taken at the request.
    google->RequestPlayerStats([&](int d) { days.push_back(d); });
    signIn->SetDaysSinceLastPlayed(3);
    google->RequestPlayerStats([&](int d) { days.push_back(d); });
    pump.Frame();
    EXPECT_EQ(days, (std::vector<int>{3})); // without the value the callback does not run
}

} // namespace

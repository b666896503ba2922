// The application object: background and return (the restart limit, the
// hook recharge for the time away), the server clock, the global values and
// the icon paths from outside input.
#include "data/TableData.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/QX_Util.h"
#include "player/PlayerData.h"
#include "tests/lobby/LobbyFixture.h"

namespace {

using lobby_test::LobbyTest;
using Skerry::QX_App;

// Drives the application object through pauses, returns and pumped frames, and checks what it does
// to the restart popup, the hook count and the server clock. This fixture swaps some of the app's
// services for lambdas that read or write its own fields, so a test sets the optional values
// before it calls Away and reads the counters afterwards. Time passes only through the frame pump,
// which makes the second limits exact. The clock and global table tests further down use the plain
// lobby fixture instead, and the icon tests need no fixture.
class BackgroundTest : public LobbyTest {
protected:
    void SetUp() override {
        Skerry::QX_Define::HOOK_CHARGE_TIME = 600;
        app = QX_App::Instance();
        pump.Frame(1.0); // whole seconds from here on: the limits below are exact
        CatchLog();
        // Start from the current services and replace a few, so that the ones not assigned here
        // keep their present handlers.
        QX_App::Services services = QX_App::GetServices();
        services.global = [this](Skerry::QX_Enum::eGlobal key) -> std::optional<float> {
            // The test is on presence, not on value: a repeat interval of 0 or -3 still reaches
            // the app as a number, while an empty optional falls through to nullopt.
            if (key == Skerry::QX_Enum::eGlobal::APP_RESTART_TIME_FOR_BACKGROUND && restartMinutes) return restartMinutes;
            if (key == Skerry::QX_Enum::eGlobal::REPEAT_CONNECT_TIME && repeatSeconds) return repeatSeconds;
            return std::nullopt;
        };
        services.hasSession = [] { return true; };
        // Nobody presses OK here. The callback is kept so that a test can check the state while
        // the popup is open and then confirm it.
        services.openRestartPopup = [this](std::function<void()> onOk) {
            ++restartPopups;
            restartOk = std::move(onOk);
        };
        services.refreshStatusBarHook = [this] { ++refreshes; };
        QX_App::SetServices(services);
        player = Rivercast::GameIoc::PlayerViewModel();
    }
    // The charge time is a static and outlives the fixture object, so the 600 from SetUp has to be
    // taken back here.
    void TearDown() override { Skerry::QX_Define::HOOK_CHARGE_TIME = 0; }

    void EnterScene(const char* name) {
        engine::SceneManager::LoadScene(name);
        pump.Frame(1.0);
    }
    // Goes to background, lets `seconds` pass and comes back.
    void Away(double seconds) {
        // The whole absence is one long frame between the two pause calls, so the app sees exactly
        // the given seconds pass.
        app->OnApplicationPause(true);
        pump.Frame(seconds);
        app->OnApplicationPause(false);
    }

    QX_App* app = nullptr;
    std::shared_ptr<PlayerViewModel> player;
    // In minutes, while Away takes seconds: 30 here is a limit of 1800 seconds. Resetting it
    // stands for a missing table entry.
    std::optional<float> restartMinutes = 30.0f;
    std::optional<float> repeatSeconds;
    int restartPopups = 0;
    int refreshes = 0;
    std::function<void()> restartOk;
};

TEST_F(BackgroundTest, TheRestartPopupNeedsMoreThanTheLimitAwayAndOpensOnce) {
    EnterScene("Lobby");
    Away(30 * 60);
    EXPECT_EQ(restartPopups, 0) << "exactly the limit is not longer than it";
    EXPECT_FALSE(app->isAppRestart);

    // One second over: 1801 is more than 1800, so the popup opens and isAppRestart is set until
    // its OK callback runs.
    Away(30 * 60 + 1);
    EXPECT_EQ(restartPopups, 1);
    EXPECT_TRUE(app->isAppRestart);

    Away(2 * 60 * 60);
    EXPECT_EQ(restartPopups, 1) << "a second return while the popup is open shows nothing more";

    restartOk();
    EXPECT_FALSE(app->isAppRestart);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// The repeated connection check only schedules itself, and only with a
// positive interval in the global table.
TEST_F(BackgroundTest, TheRepeatedConnectionCheckReschedulesOnlyWithAPositiveInterval) {
    // Missing, zero and negative all have to leave nothing scheduled. The 99 in the message only
    // marks the missing case when a check fails.
    for (const std::optional<float> none : {std::optional<float>{}, std::optional<float>{0.0f}, std::optional<float>{-3.0f}}) {
        repeatSeconds = none;
        app->SetRepeatConnect();
        EXPECT_FALSE(app->IsInvoking("SetRepeatConnect")) << none.value_or(99.0f);
    }
    repeatSeconds = 5.0f;
    app->SetRepeatConnect();
    EXPECT_TRUE(app->IsInvoking("SetRepeatConnect"));
    pump.Seconds(5.5);
    EXPECT_TRUE(app->IsInvoking("SetRepeatConnect")) << "it ran and scheduled itself again";
    // The call already pending is not cancelled. It was set at about 5 seconds for about 10, runs
    // within this second stretch of 5.5, reads 0 and does not schedule another.
    repeatSeconds = 0.0f;
    pump.Seconds(5.5);
    EXPECT_FALSE(app->IsInvoking("SetRepeatConnect")) << "the interval gone, it stops";
}

TEST_F(BackgroundTest, TheCurrencyNamesAreLocalized) {
    EXPECT_EQ(QX_App::GetConsumeItemName(6001), "Hook");
    EXPECT_EQ(QX_App::GetConsumeItemName(6301), "Pearl");
    EXPECT_EQ(QX_App::GetConsumeItemName(12), "Common_ConsumeItemName_12") << "an unknown index reads as its key";
}

TEST_F(BackgroundTest, TheFishTankHasTheSameLimitAndTheFishingSceneNone) {
    EnterScene("FishTank");
    Away(31 * 60);
    EXPECT_EQ(restartPopups, 1);
    // The flag is cleared by hand because the first popup was never confirmed. Left set, it would
    // itself hold back a second popup, and the InGame check would prove nothing.
    app->isAppRestart = false;
    EnterScene("InGame");
    Away(31 * 60);
    EXPECT_EQ(restartPopups, 1) << "the fishing scene handles its own background";
}

TEST_F(BackgroundTest, TheFirstThreeScenesIgnoreTheBackground) {
    EnterScene("Title");
    // One hook of ten and 100 seconds remaining would recharge over such an absence in the Lobby,
    // so unchanged values show that the return was skipped as a whole.
    player->MaxHook.SetValue(10);
    player->SetHook(1);
    player->hookChargeRemainTime = 100;
    app->SetFlowCompareServerTime(0);
    Away(5 * 60 * 60);
    EXPECT_EQ(restartPopups, 0);
    EXPECT_EQ(player->GetHook(), 1);
    EXPECT_EQ(player->hookChargeRemainTime, 100);
    EXPECT_EQ(app->FlowCompareServerTime(), 0);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(BackgroundTest, TheServerClockGainsTheWholeSecondsAway) {
    EnterScene("Lobby");
    app->SetFlowCompareServerTime(7);
    // The fraction is dropped, not rounded: 125.75 seconds add 125, which takes the counter from 7
    // to 132.
    Away(125.75);
    EXPECT_EQ(app->FlowCompareServerTime(), 7 + 125);
}

TEST_F(BackgroundTest, AMissingRestartLimitIsReportedAndNoPopupOpens) {
    restartMinutes.reset();
    EnterScene("Lobby");
    player->MaxHook.SetValue(10);
    player->SetHook(3);
    player->hookChargeRemainTime = 100;
    // 86400 seconds away would earn far more than the seven hooks that are missing, so the count
    // ends at the maximum of 10.
    Away(24 * 60 * 60);
    EXPECT_EQ(restartPopups, 0);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "55"));
    EXPECT_EQ(player->GetHook(), 10) << "the hook recharge still runs";
}

// Starting state, seconds away and expected result of one return. The remainders are in seconds
// and belong to the charge time of 600 from SetUp.
struct RechargeCase {
    const char* name;
    int remain, away, hooks, maxHooks;
    int remainAfter, hooksAfter, refreshesAfter;
};

// BackgroundTest is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class HookRechargeTest : public BackgroundTest, public ::testing::WithParamInterface<RechargeCase> {};

TEST_P(HookRechargeTest, RechargesForTheTimeAway) {
    const RechargeCase& c = GetParam();
    EnterScene("Lobby");
    player->MaxHook.SetValue(c.maxHooks);
    player->SetHook(c.hooks);
    // The starting values are set after the scene's own frame, so that only the absence lies
    // between them and the checks.
    player->hookChargeRemainTime = c.remain;
    Away(c.away);
    EXPECT_EQ(player->hookChargeRemainTime, c.remainAfter);
    EXPECT_EQ(player->GetHook(), c.hooksAfter);
    EXPECT_EQ(refreshes, c.refreshesAfter);
}

// Time beyond the remainder earns one hook plus one per full 600 seconds. For TwoHooksEarned, 1200
// - 100 = 1100 gives 1 + 1 hooks, and 500 seconds into the next charge leave 100. An absence equal
// to the remainder leaves 0 and earns nothing yet. At the cap the remainder is still worked out,
// but with hooks already full or above the maximum neither the values nor the status bar are
// touched.
INSTANTIATE_TEST_SUITE_P(
    Cases, HookRechargeTest,
    ::testing::Values(RechargeCase{"ShortAbsence", 100, 60, 5, 10, 40, 5, 1},
                      RechargeCase{"OneHookEarned", 100, 250, 5, 10, 450, 6, 1},
                      RechargeCase{"TwoHooksEarned", 100, 1200, 5, 10, 100, 7, 1},
                      RechargeCase{"CappedAtTheMaximum", 100, 1200, 9, 10, 100, 10, 1},
                      RechargeCase{"ExactlyTheRemainingTime", 100, 100, 5, 10, 0, 5, 1},
                      RechargeCase{"FullHooksChangeNothing", 100, 5000, 10, 10, 100, 10, 0},
                      RechargeCase{"MoreThanTheMaximumChangeNothing", 100, 5000, 12, 10, 100, 12, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackgroundTest, AChargeTimeOfZeroIsReportedWithoutDividing) {
    // Overrides the 600 from SetUp. The absence outlasts the remaining 100 seconds, so the path
    // that needs the charge time as divisor is reached; the remainder drops to 0 and no hook is
    // added.
    Skerry::QX_Define::HOOK_CHARGE_TIME = 0;
    EnterScene("Lobby");
    player->MaxHook.SetValue(10);
    player->SetHook(2);
    player->hookChargeRemainTime = 100;
    Away(1000);
    EXPECT_EQ(player->GetHook(), 2);
    EXPECT_EQ(player->hookChargeRemainTime, 0);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "hook charge time"));
}

class ServerClockTest : public LobbyTest {};

TEST_F(ServerClockTest, CountsWholeSecondsOfGameTimeFromTheServerTime) {
    QX_App* app = StartApp();
    app->NetworkMode = Skerry::QX_Enum::eNetworkMode::All_Connect;
    pump.Seconds(3.0);
    EXPECT_EQ(app->FlowCompareServerTime(), 0) << "the counter starts with the first server time";

    app->Parsing_server_time("2026-03-01 10:00:00");
    // The counter is still 0 at this point, so the current time equals the server time just
    // parsed.
    EXPECT_EQ(QX_Util::GetNowDateTime(true), *sys::DateTime::TryParse("2026-03-01 10:00:00"));
    // One count at the first physics step after each full second since the
    // last count (the steps are 0.02 s apart).
    ASSERT_TRUE(pump.Until([&] { return app->FlowCompareServerTime() == 1; }, 200));
    // Two more full seconds, with 0.1 to spare because a count waits for the next physics step;
    // the spare is too short for a third.
    pump.Seconds(2.1);
    EXPECT_EQ(app->FlowCompareServerTime(), 3);

    engine::Time::SetTimeScale(0.0f);
    pump.Seconds(5.0);
    EXPECT_EQ(app->FlowCompareServerTime(), 3) << "stands still while the time scale is 0";
    engine::Time::SetTimeScale(1.0f);

    // A new server time starts the count again from 0 rather than adding to the 3 already counted.
    app->Parsing_server_time("2026-03-01 11:00:00");
    EXPECT_EQ(app->FlowCompareServerTime(), 0);
}

TEST_F(ServerClockTest, StartsTheProcessAndDeclaresItselfReady) {
    QX_App* app = QX_App::Instance();
    EXPECT_FALSE(app->bInit);
    // Creating the instance is not enough: bInit turns true only once a frame has run.
    pump.Frame();
    EXPECT_TRUE(app->bInit);
    EXPECT_EQ(engine::Engine::Instance().targetFrameRate(), 45);
    EXPECT_GE(app->language, 0);
}

TEST_F(ServerClockTest, GlobalValuesComeFromTheTableAndAMissingOneIsReported) {
    QX_App* app = StartApp();
    // Loading is asynchronous and needs frames to advance, so the test pumps until the tables
    // report loaded before it reads a value.
    TableData::Instance().LoadAsync();
    ASSERT_TRUE(pump.Until([] { return TableData::Instance().IsLoaded(); }, 2000));
    EXPECT_FLOAT_EQ(app->GetGlobal(Skerry::QX_Enum::eGlobal::APP_RESTART_TIME_FOR_BACKGROUND), 30.0f);
    EXPECT_FALSE(app->FindGlobal(static_cast<Skerry::QX_Enum::eGlobal>(9999)).has_value());
    // FindGlobal reports absence through an empty optional, while GetGlobal hands back the
    // caller's fallback, here -1.
    EXPECT_FLOAT_EQ(app->GetGlobal(static_cast<Skerry::QX_Enum::eGlobal>(9999), -1.0f), -1.0f);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "9999"));
}

TEST(IconPathTest, FlagsOnlyForTwoOrThreeLetters) {
    engine::Resources::RegisterImage("Icon/flag/KR", engine::Texture2D{"flag_kr", 1, 1, {0, 0, 0, 255}});
    engine::Resources::RegisterImage("Icon/flag/kor", engine::Texture2D{"flag_kor", 1, 1, {0, 0, 0, 255}});
    EXPECT_NE(QX_App::GetTextureIconFlag("KR"), nullptr);
    EXPECT_NE(QX_App::GetTextureIconFlag("kor"), nullptr);
    // Wrong lengths, path characters, a digit and white space. The last entry is three bytes long
    // but begins with a two-byte UTF-8 letter, so length alone would let it pass.
    for (const char* code : {"", "K", "KORE", "../KR", "K/", "1R", "kr\n", "k r", "\xc3\xa9t"})
        EXPECT_EQ(QX_App::GetTextureIconFlag(code), nullptr) << code;
    // This test has no fixture to tear down, so it drops the registered images itself.
    engine::Statics::ResetAll();
}

TEST(IconPathTest, IconPathsByType) {
    using eIconType = Skerry::QX_Enum::eIconType;
    EXPECT_EQ(QX_App::GetTextureIconPath(eIconType::ItemRarity_Bg, 3), "Icon/itemRarity/bg/bg_3");
    EXPECT_EQ(QX_App::GetTextureIconPath(eIconType::MailSender, 12), "Icon/mail/mailSender_12");
    // A type has either an icon path or an atlas sprite name, as these two show: FishTankList
    // gives only the sprite name and MailSender only the path. The other lookup returns an empty
    // string.
    EXPECT_EQ(QX_App::GetTextureIconPath(eIconType::FishTankList, 1), "");
    EXPECT_EQ(QX_App::GetTextureIconPath(static_cast<eIconType>(7), 1), "");
    EXPECT_EQ(QX_App::GetAtlasSpriteName(eIconType::FishTankList, 12), "fishTankList_12");
    EXPECT_EQ(QX_App::GetAtlasSpriteName(eIconType::MailSender, 12), "");
}

} // namespace

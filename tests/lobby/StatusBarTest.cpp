// The status bar of the top bar as the start-up leaves it: bound at the end
// of the loading, shown by the lobby page's change, fed by the server's
// player records. The currency count-ups and the hook countdown, frame by
// frame on the virtual clock.
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/screens/ILoadingStepper.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/RC_TopInfo.h"
#include "lobby/StatusBarViewController.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "protocol/records/Player.h"
#include "tests/lobby/LobbyFixture.h"

#include <string>

namespace {

using Rivercast::StatusBarViewController;
using Skerry::QX_Define;

class StatusBarTest : public lobby_test::LobbyTest {
protected:
    void SetUp() override {
        Skerry::QX_App* app = StartApp();
        done = false;
        app->StartCoroutine(Load(*app));
        ASSERT_TRUE(pump.Until([&] { return done; }, 3000));
        auto* ui = Skerry::QX_UiManager::Instance();
        ASSERT_TRUE(ui->topInfo);
        bar = StatusBarViewController::Of(*ui->topInfo);
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(QX_Define::HOOK_CHARGE_TIME, 600);
        record.level = 1;
        record.hook_charge_remain = 125;
        Apply(); // the level's maximum hooks
        ASSERT_GT(MaxHook(), 2);
    }
    engine::Routine Load(Skerry::QX_App& app) {
        co_await app.LoadDataAsync(engine::Ref<Skerry::ILoadingStepper>());
        done = true;
    }
    // The lobby page came on top: the top bar shows, in the lobby layout.
    static void ShowLobby() { Skerry::QX_UiManager::Instance()->PostChangeUI(Rivercast::ePageUi::Lobby_Ui, nullptr); }
    // A player record from the server.
    void Apply() { Rivercast::GameIoc::PlayerViewModel()->UpdatePlayer(record); }
    void Coins(int coins) {
        record.coin = coins;
        Apply();
    }
    int MaxHook() const { return Rivercast::GameIoc::PlayerViewModel()->MaxHook.Value(); }
    const std::string& CoinShown() const { return bar->_coinLabel->text; }
    const std::string& CountdownShown() const { return bar->_hookTimeLabel->text; }

    StatusBarViewController* bar = nullptr;
    Rivercast::Service::Param::Player record;
    bool done = false;
};

TEST_F(StatusBarTest, ARiseOfMoreThanSixtyCountsUpOverASecondAnythingElseJumps) {
    ShowLobby();
    struct Case {
        const char* name;
        int from, to;
        bool counts;
    };
    const Case cases[] = {
        {"a rise of 60", 100, 160, false},
        {"a rise of 61", 100, 161, true},
        {"a large rise", 100, 5100, true},
        {"a fall", 5000, 10, false},
        {"to zero", 900, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Coins(c.from);
        pump.Seconds(1.5);
        ASSERT_EQ(CoinShown(), std::to_string(c.from));
        Coins(c.to);
        pump.Frames(2);
        if (c.counts) {
            const int shown = std::stoi(CoinShown());
            EXPECT_GT(shown, c.from);
            EXPECT_LT(shown, c.to);
            pump.Seconds(0.8);
            EXPECT_NE(CoinShown(), std::to_string(c.to)) << "still counting before the second is over";
            pump.Seconds(0.3);
        }
        EXPECT_EQ(CoinShown(), std::to_string(c.to));
    }
}

// A new value while a count-up runs ends the running one: the label ends at
// the latest value, whether the new change counts up itself or jumps.
TEST_F(StatusBarTest, ANewValueDuringACountUpEndsAtTheLatestValue) {
    ShowLobby();
    struct Case {
        const char* name;
        int second;
    };
    for (const Case& c : {Case{"a small change within the count", 1105}, Case{"a second large rise", 3100},
                          Case{"a fall within the count", 40}}) {
        SCOPED_TRACE(c.name);
        Coins(100);
        pump.Seconds(1.5);
        Coins(1100);
        pump.Seconds(0.3);
        ASSERT_NE(CoinShown(), "1100") << "the first count-up is running";
        Coins(c.second);
        pump.Seconds(2.0);
        EXPECT_EQ(CoinShown(), std::to_string(c.second));
    }
}

TEST_F(StatusBarTest, WhileTheBarIsHiddenValuesAreSetAtOnce) {
    Coins(100);
    Coins(5000);
    EXPECT_EQ(CoinShown(), "5000") << "no frame has passed";
    // A count-up that the hiding cut short does not come back either.
    ShowLobby();
    Coins(9000);
    pump.Frames(2);
    Skerry::QX_UiManager::Instance()->PostChangeUI(Rivercast::ePageUi::Title_Ui, nullptr);
    Coins(20);
    EXPECT_EQ(CoinShown(), "20");
    ShowLobby();
    pump.Seconds(1.5);
    EXPECT_EQ(CoinShown(), "20");
}

TEST_F(StatusBarTest, TheCountdownShowsMinutesAndTwoDigitSecondsAndMaxWhenFull) {
    ShowLobby();
    record.hook = MaxHook() - 1;
    record.hook_charge_remain = 125;
    Apply();
    EXPECT_EQ(CountdownShown(), "2:05");
    pump.Seconds(1.0);
    EXPECT_EQ(CountdownShown(), "2:04");
    pump.Seconds(64.0);
    EXPECT_EQ(CountdownShown(), "1:00");
    pump.Seconds(1.0);
    EXPECT_EQ(CountdownShown(), "0:59");

    record.hook = MaxHook();
    Apply();
    EXPECT_EQ(CountdownShown(), "MAX");
    EXPECT_EQ(bar->_hookMeLabel->text, std::to_string(MaxHook()));
    EXPECT_EQ(bar->_hookLimitLabel->text, "/" + std::to_string(MaxHook()));
}

// The hook countdown at zero: a hook is added and the next one starts one
// second short of the charge time; the next tick shows the charge time - 2.
TEST_F(StatusBarTest, AtZeroAHookArrivesAndTheNextCountdownStartsAtChargeTimeLessOne) {
    ShowLobby();
    record.hook = MaxHook() - 2;
    record.hook_charge_remain = 2;
    Apply();
    auto player = Rivercast::GameIoc::PlayerViewModel();
    EXPECT_EQ(CountdownShown(), "0:02");
    pump.Seconds(1.0);
    EXPECT_EQ(CountdownShown(), "0:01");
    pump.Seconds(1.0);
    EXPECT_EQ(player->GetHook(), MaxHook() - 1);
    EXPECT_EQ(bar->_hookMeLabel->text, std::to_string(MaxHook() - 1));
    EXPECT_EQ(player->hookChargeRemainTime, QX_Define::HOOK_CHARGE_TIME - 1);
    EXPECT_EQ(CountdownShown(), "9:59");
    pump.Seconds(1.0);
    EXPECT_EQ(CountdownShown(), "9:58");
    EXPECT_EQ(player->hookChargeRemainTime, QX_Define::HOOK_CHARGE_TIME - 2);

    // A record with the same hook count and maximum but another remaining
    // time leaves the shown countdown on its own seconds.
    record.hook = MaxHook() - 1;
    record.hook_charge_remain = 300;
    Apply();
    EXPECT_EQ(CountdownShown(), "9:58");
    pump.Seconds(1.0);
    EXPECT_EQ(CountdownShown(), "9:57");
    EXPECT_EQ(player->hookChargeRemainTime, 299);
}

TEST_F(StatusBarTest, HooksFilledWhileCountingAddNoHookAtZeroAndShowMax) {
    ShowLobby();
    record.hook = MaxHook() - 1;
    record.hook_charge_remain = 3;
    Apply();
    EXPECT_EQ(CountdownShown(), "0:03");
    // A purchase fills the hooks while the countdown runs.
    auto player = Rivercast::GameIoc::PlayerViewModel();
    player->SetHook(MaxHook());
    EXPECT_EQ(CountdownShown(), "MAX");
    pump.Seconds(3.0);
    EXPECT_EQ(player->GetHook(), MaxHook()) << "no hook beyond the maximum";
    EXPECT_EQ(CountdownShown(), "MAX");
    EXPECT_EQ(player->hookChargeRemainTime, QX_Define::HOOK_CHARGE_TIME - 1);
    pump.Seconds(2.0);
    EXPECT_EQ(CountdownShown(), "MAX") << "the timer ended at zero";
    EXPECT_EQ(player->hookChargeRemainTime, QX_Define::HOOK_CHARGE_TIME - 1);
}

} // namespace

namespace lobby_test {
namespace {

// The experience gauge within the level's span: a record whose total lies
// below the level's start (level 12 with 0 experience) or past its end
// shows an empty or a full gauge, never a negative or overflowing share.
TEST_F(StatusBarTest, TheExperienceGaugeStaysWithinItsLevel) {
    ShowLobby();
    const struct {
        int level;
        int exp;
        const char* shown;
    } cases[] = {
        {12, 0, "0.0%"},           // below level 12's start (16720)
        {1, 60, "50.0%"},          // half of level 1's 120
        {1, 1000000, "100.0%"},    // far past level 1's end
    };
    for (const auto& c : cases) {
        record.level = c.level;
        record.exp = c.exp;
        Apply();
        EXPECT_EQ(bar->_expLabel->text, c.shown) << c.level << " " << c.exp;
    }
}

} // namespace
} // namespace lobby_test

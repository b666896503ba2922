// The player's view model and record, and the start-up loading sequence that
// brings the services up and binds the status bar to them.
#include "data/TableData.h"
#include "engine/GameObject.h"
#include "engine/services/DeviceClock.h"
#include "framework/DateTime.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/QX_PlayerPrefs.h"
#include "framework/screens/ILoadingStepper.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/QX_UiManager.h"
#include "player/PlayerData.h"
#include "lobby/StatusBarViewController.h"
#include "tests/lobby/LobbyFixture.h"

#include <chrono>

namespace {

using lobby_test::LobbyTest;
using Skerry::QX_App;
using Skerry::QX_Enum;

// A loading display that keeps what it was told.
class RecordingStepper : public engine::Component, public Skerry::ILoadingStepper {
public:
    void StartLoading() override { ++starts; }
    // Values are kept in call order and without filtering, so a test can slice the trace by
    // position and notice repeated or falling steps.
    void SetLoadingStep(float value) override { steps.push_back(value); }
    void FinishLoading() override { ++finishes; }
    std::vector<float> steps;
    int starts = 0, finishes = 0;
};

// The fields are read as UTC through sys_days, so the result does not move when a test sets a
// fixed local offset. The parts are not range-checked here.
std::chrono::system_clock::time_point Utc(int y, int mo, int d, int h, int mi) {
    return std::chrono::sys_days{std::chrono::year{y} / mo / d} + std::chrono::hours{h} + std::chrono::minutes{mi};
}

class PlayerViewModelTest : public LobbyTest {};

TEST_F(PlayerViewModelTest, CurrenciesAreTheSevenCodesOnly) {
    PlayerViewModel model;
    int notified = 0;
    auto coin = model.GetConsumeItemReactive(QX_Enum::eConsumeItem::Coin);
    ASSERT_TRUE(coin);
    // Subscribing calls the handler once with the current value, which is why the count starts at
    // 1. The two AddCoin calls then take the value from 0 to 25 to 20, two real changes, giving 3.
    coin->Subscribe([&](const int&) { ++notified; });
    EXPECT_EQ(notified, 1) << "the current value at once";
    model.SetCoin(0);
    EXPECT_EQ(notified, 1) << "the same value notifies nobody";
    model.AddCoin(25);
    model.AddCoin(-5);
    EXPECT_EQ(model.GetCoin(), 20);
    EXPECT_EQ(notified, 3);
    // None of these codes stands for a currency. Had one been stored, setting 99 and adding 1
    // would read back as 100. The coin check after the loop shows that no stray code landed on the
    // coins either.
    for (int code : {0, 6000, 6102, -1}) {
        model.SetConsumeItem(code, 99);
        model.AddConsumeItem(code, 1);
        EXPECT_EQ(model.GetConsumeItemCount(code), 0) << code;
        EXPECT_FALSE(model.GetConsumeItemReactive(static_cast<QX_Enum::eConsumeItem>(code))) << code;
    }
    EXPECT_EQ(model.GetCoin(), 20);
    // The maximum does not clamp what SetHook stores: 11 stays 11 over a maximum of 10, and
    // IsMaxHook still holds. The comparison that follows means "at least", so holding 11 satisfies
    // 11 but not 12.
    model.MaxHook.SetValue(10);
    model.SetHook(11);
    EXPECT_TRUE(model.IsMaxHook()) << "more than the maximum after a purchase";
    EXPECT_TRUE(model.CompareConsumeItemCount(6001, 11));
    EXPECT_FALSE(model.CompareConsumeItemCount(6001, 12));
}

// The claim time of a daily ad travels as a server text; at UTC+9 a text in
// UTC ("...Z") read as local time used to shift the day by nine hours.
TEST_F(PlayerViewModelTest, DailyAdChecksCountADayInUtcAtAnyOffset) {
    // The offset outlives this model, so it is dropped again at the end of the test. The checks in
    // between are EXPECTs, which let a failing run still reach that reset.
    sys::LocalTimeZone::SetFixedOffset(sys::TimeSpan(9, 0, 0));
    PlayerViewModel model;
    EXPECT_TRUE(model.IsDaily1AdCheck()) << "never claimed";
    EXPECT_TRUE(model.IsDaily2AdCheck());

    engine::DeviceClock::Set(Utc(2026, 3, 1, 0, 0));
    // One text carries the Z and the other is plain local time. At UTC+9, 09:00 local is 00:00
    // UTC, so both claims name one instant and must give the same answer at each clock value
    // below.
    model.SetDaily1ADRemainTime(std::string("2026-03-01T00:00:00Z"));
    model.SetDaily2ADRemainTime(std::string("2026-03-01 09:00:00")); // the same instant in local time
    // 15:00 UTC is already midnight of 2 March at UTC+9, so a check that counted local days would
    // pass there. The answer has to stay false through 23:59 UTC and turn true at 00:00 UTC.
    for (auto [at, passed] : {std::pair{Utc(2026, 3, 1, 0, 0), false}, std::pair{Utc(2026, 3, 1, 15, 0), false},
                              std::pair{Utc(2026, 3, 1, 23, 59), false}, std::pair{Utc(2026, 3, 2, 0, 0), true},
                              std::pair{Utc(2026, 3, 3, 8, 0), true}}) {
        engine::DeviceClock::Set(at);
        EXPECT_EQ(model.IsDaily1AdCheck(), passed);
        EXPECT_EQ(model.IsDaily2AdCheck(), passed);
    }
    model.SetDaily1ADRemainTime(std::nullopt);
    EXPECT_TRUE(model.IsDaily1AdCheck()) << "an absent time is the earliest one";
    sys::LocalTimeZone::SetFixedOffset(std::nullopt);
}

class LoadingTest : public LobbyTest {
protected:
    // The app must be running before the display object is created. The stepper is a component of
    // that object, and the fixture keeps a plain pointer to it.
    void SetUp() override {
        app = StartApp();
        stepper = engine::GameObject::Create("Display")->AddComponent<RecordingStepper>();
    }
    // The flag is cleared first, so a second call in one test waits for its own run and not for
    // the earlier one. A failed ASSERT leaves this helper only; the calling test carries on.
    void RunLoading() {
        done = false;
        app->StartCoroutine(Run());
        ASSERT_TRUE(pump.Until([&] { return done; }, 3000));
    }
    // The flag is set after the awaited load returns, so done means the whole sequence has ended,
    // not merely started.
    engine::Routine Run() {
        co_await app->LoadDataAsync(engine::Ref<Skerry::ILoadingStepper>(stepper, *stepper));
        done = true;
    }
    QX_App* app = nullptr;
    RecordingStepper* stepper = nullptr;
    bool done = false;
};

TEST_F(LoadingTest, TheProgressTraceAndTheServicesInOrder) {
    RunLoading();
    const std::vector<float>& s = stepper->steps;
    // Eight is the smallest full trace: the opening 0.1, at least one pool step, and the six
    // closing steps. The slices below rely on this size.
    ASSERT_GE(s.size(), 8u);
    EXPECT_FLOAT_EQ(s.front(), 0.1f);
    const std::vector<float> tail{0.82f, 0.84f, 0.88f, 0.92f, 0.96f, 1.0f};
    const std::vector<float> last(s.end() - 6, s.end());
    for (std::size_t i = 0; i < tail.size(); ++i) EXPECT_FLOAT_EQ(last[i], tail[i]) << i;
    // What remains between the first value and the last six belongs to the pool preload. Its
    // length varies with the pools, so range and order are checked instead of exact values.
    const std::vector<float> pools(s.begin() + 1, s.end() - 6);
    ASSERT_FALSE(pools.empty());
    for (std::size_t i = 0; i < pools.size(); ++i) {
        // The small margin absorbs float rounding at both ends of the 0.2 to 0.8 band.
        // Neighbouring steps may be equal but may not go back.
        EXPECT_GT(pools[i], 0.2f - 1e-6f);
        EXPECT_LE(pools[i], 0.8f + 1e-6f);
        if (i) {
            EXPECT_GE(pools[i], pools[i - 1]);
        }
    }
    EXPECT_FLOAT_EQ(pools.back(), 0.8f);
    for (float v : s) EXPECT_NE(v, 0.0f) << "nothing sets the progress to 0";
    EXPECT_EQ(stepper->finishes, 1);

    EXPECT_TRUE(TableData::Instance().IsLoaded());
    EXPECT_TRUE(Skerry::QX_PoolManager::Instance()->bLoaded);
    EXPECT_TRUE(Skerry::QX_DataManager::Instance().bInit);
    ASSERT_TRUE(Skerry::QX_DataManager::Instance().playerData);
    // The radar list must have as many entries as the stage list, so the player record has to be
    // filled after the tables are loaded.
    EXPECT_EQ(Skerry::QX_DataManager::Instance().playerData->predatorRadarDataList.size(),
              TableData::Instance().GetStageToList().size());
    EXPECT_EQ(Skerry::QX_Define::HOOK_CHARGE_TIME, 600);
    for (const char* name : {"QX_SoundDesk", "MissionStageStoryManager", "TutorialManager"})
        EXPECT_NE(engine::GameObject::Find(name), nullptr) << name;
    EXPECT_FALSE(app->isViewFPS);
}

TEST_F(LoadingTest, ASecondRunDoesNotLoadAgainAndBindsTheStatusBarAnew) {
    RunLoading();
    auto* ui = Skerry::QX_UiManager::Instance();
    ASSERT_TRUE(ui->topInfo);
    auto* bar = Rivercast::StatusBarViewController::Of(*ui->topInfo);
    ASSERT_NE(bar, nullptr);
    // The label is read straight after the set with no frame in between, so the binding has to
    // update it synchronously.
    Rivercast::GameIoc::PlayerViewModel()->SetCoin(140);
    EXPECT_EQ(bar->_coinLabel->text, "140");

    // A restart installs new, empty view models; the new binding shows them.
    Rivercast::GameIoc::InstallViewModel();
    // Clearing the trace makes the second run count alone: the opening 0.1 plus the six closing
    // steps gives the 7 expected below.
    stepper->steps.clear();
    RunLoading();
    EXPECT_FLOAT_EQ(stepper->steps.front(), 0.1f);
    EXPECT_EQ(stepper->steps.size(), 7u) << "no pool preload the second time";
    // The bar pointer dates from the first run, so this shows the same controller following the
    // new model. The old model's 140 must be gone.
    EXPECT_EQ(bar->_coinLabel->text, "0");
    Rivercast::GameIoc::PlayerViewModel()->SetCoin(30);
    EXPECT_EQ(bar->_coinLabel->text, "30");
}

TEST_F(LoadingTest, ProductIdsLeaveOutEmptyAndZero) {
    RunLoading();
    // The bundled list's store ids, in table order; its other rows have "0".
    EXPECT_EQ(Rivercast::AppServices::BillingProductIds(),
              (std::vector<std::string>{"rivercast.pearl.100", "rivercast.pearl.600", "rivercast.growth.1",
                                        "rivercast.daily.1", "rivercast.daily.15168", "rivercast.daily.15169",
                                        "rivercast.coin.15268", "rivercast.special.15269", "rivercast.special.15270",
                                        "rivercast.special.15271", "rivercast.special.15272", "rivercast.pearl.120"}));
    // Each row with an empty or "0" id adds one. Without such rows the list above would match even
    // if nothing were filtered.
    int left = 0;
    for (const auto& row : TableData::Instance().GetProductListRaw().Objects())
        left += row->InappId.empty() || row->InappId == "0";
    EXPECT_GT(left, 0) << "the bundled product list holds rows that are left out";
}

} // namespace

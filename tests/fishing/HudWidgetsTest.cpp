// The fishing page's small widgets: the cast gauge's judgement, the brake's
// draw, the bite timer, the damage number's cap, the touch mark's fade and
// the strike banner's real-time end.
#include "FishingFixture.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "fishing/hud/RC_InGameBiteTime.h"
#include "fishing/hud/RC_InGameBrake.h"
#include "fishing/hud/RC_InGameCast.h"
#include "fishing/hud/RC_InGameNotice_CastResult.h"
#include "fishing/hud/RC_InGameNotice_Strike.h"
#include "fishing/hud/RC_InGameTouch.h"
#include "fishing/hud/RC_InGame_EffectDamage.h"
#include "framework/QX_DataManager.h"

namespace fishing_test {
namespace {

using Rivercast::eBrakeResult;
using Rivercast::eCastResult;
using Rivercast::eInGameStatus;
using Rivercast::RC_InGameCast;

// Table test of the judgement by the gap between the two pins, in degrees the short way round the
// circle. A gap under 10 is Perfect, 10 to 30 is Good with both ends included, and 31 or more is
// Miss. The gap must wrap at 360: 355 and 5 are 10 apart and so Good, while 356 and 5 are 9 apart
// and so Perfect.
TEST(CastGaugeTest, ThePinsGapJudgesTheCast) {
    struct Case {
        float inside, outside;
        eCastResult result;
    };
    for (const Case& c : {Case{0, 9, eCastResult::Perfect}, Case{100, 110, eCastResult::Good},
                          Case{40, 10, eCastResult::Good}, Case{41, 10, eCastResult::Miss},
                          Case{355, 5, eCastResult::Good}, Case{356, 5, eCastResult::Perfect},
                          Case{0, 180, eCastResult::Miss}, Case{359, 0, eCastResult::Perfect}})
        EXPECT_EQ(RC_InGameCast::AreaResult(c.inside, c.outside), c.result) << c.inside << " / " << c.outside;
}

class CastGaugeSceneTest : public FishingTest {};

TEST_F(CastGaugeSceneTest, ThePinsTurnAgainstEachOtherBothWaysByTheOuterPinsParity) {
    Skerry::QX_DataManager::Instance().isInGameStartSunglasses = false;
    auto* page = EnterFishing();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->castBar);
    RC_InGameCast& cast = *page->castBar;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        // The seed has to go in before SetActive, since the start values read next are the ones
        // the activation leaves behind. Six seeds give several start positions that repeat from
        // run to run.
        engine::Random::InitState(seed);
        cast.SetActive(true);
        const float inside = cast.insidePinValue, outside = cast.outsidePinValue;
        // The cast to int drops the fraction before the parity test: an outer pin at 37.8 counts
        // as 37, which is odd, so the sense is -1 and the inner value falls while the outer one
        // rises.
        const int sense = static_cast<int>(outside) % 2 == 0 ? 1 : -1;
        EXPECT_EQ(cast.pinMoveDirect, sense);
        pump->Frame();
        pump->Frame();
        // Multiplying by the sense folds both directions into one check: a move of -3 with sense
        // -1 gives 3, which passes, and a pin that stands still gives 0 and fails.
        EXPECT_GT((cast.insidePinValue - inside) * static_cast<float>(sense), 0.0f);
        EXPECT_NEAR(cast.insidePinValue - inside, -(cast.outsidePinValue - outside), 1e-3f);
        cast.SetActive(false);
    }
}

TEST_F(CastGaugeSceneTest, StoppingThePinStoresTheResultAndCastsAfterwardsTheGaugeHides) {
    Skerry::QX_DataManager::Instance().isInGameStartSunglasses = false;
    auto* page = EnterFishing();
    ASSERT_NE(page, nullptr);
    page->SetStatus(eInGameStatus::Cast_pinMove);
    page->castBar->SetActive(true);
    // The pins are placed by hand 5 apart, inside the Perfect band. No frame runs between here and
    // StopMovePin, so pin movement cannot change the gap before it is judged.
    page->castBar->insidePinValue = 20.0f;
    page->castBar->outsidePinValue = 25.0f;
    page->castBar->isPinMove = false;
    page->castBar->SetPin();
    page->castBar->StopMovePin();
    EXPECT_EQ(Skerry::QX_DataManager::Instance().castResult, static_cast<int>(eCastResult::Perfect));
    EXPECT_EQ(page->nowStatus, eInGameStatus::Casting);
    ASSERT_TRUE(page->noticeCastResult);
    EXPECT_TRUE(page->noticeCastResult->gameObject().activeSelf());
    // The status and the result notice change at once, but the gauge stays up for a while. The two
    // waits bracket its hiding between 0.9 and 1.1 seconds after the stop.
    pump->Seconds(0.9);
    EXPECT_TRUE(page->castBar->gameObject().activeSelf());
    pump->Seconds(0.2);
    EXPECT_FALSE(page->castBar->gameObject().activeSelf());
}

TEST(BrakeTest, EveryDrawIsPerfectOrGoodAndPerfectIsTheMiddleBand) {
    engine::Random::InitState(7);
    auto* brake = engine::GameObject::Create("brake")->AddComponent<Rivercast::RC_InGameBrake>();
    int perfect = 0;
    for (int i = 0; i < 2000; ++i) {
        // Each call draws anew and leaves the pin in pinValue, so the checks below read the very
        // value that this result was judged from.
        const eBrakeResult result = brake->GetAreaResult();
        ASSERT_NE(result, eBrakeResult::Miss);
        // Comparing two booleans tests both directions: a Perfect outside the band fails, and so
        // does a Good inside it. Both ends belong to the band, so 20 is Perfect and 21 is Good.
        EXPECT_EQ(result == eBrakeResult::Perfect, brake->pinValue >= -20 && brake->pinValue <= 20) << brake->pinValue;
        EXPECT_GE(brake->pinValue, -50.0f);
        EXPECT_LE(brake->pinValue, 49.0f);
        // The bool adds 0 or 1. Over 2000 draws the share of Perfect has a standard deviation of
        // about 0.011, so the tolerance of 0.04 below is more than three of them wide.
        perfect += result == eBrakeResult::Perfect;
    }
    // 41 of the 100 values are in the middle band.
    EXPECT_NEAR(perfect / 2000.0, 0.41, 0.04);
}

class BiteTimerTest : public FishingTest {};

TEST_F(BiteTimerTest, OneMarkASecondOnPhysicsStepsAndTheLastMarkKeepsCounting) {
    auto* bite = engine::GameObject::Create("bite")->AddComponent<Rivercast::RC_InGameBiteTime>();
    for (int i = 0; i < 3; ++i) {
        auto* mark = engine::GameObject::Create("mark");
        // The marks start hidden, so the count of active ones is exactly the count the timer has
        // shown.
        mark->SetActive(false);
        bite->checkCount.emplace_back(mark);
    }
    pump->Frame();
    bite->StartTime();
    auto shown = [&] {
        int n = 0;
        for (auto& m : bite->checkCount) n += m->activeSelf();
        return n;
    };
    // The waits add up from StartTime: nothing at 0.95 s, the first mark by 1.05 s and all three
    // by 3.05 s.
    pump->Seconds(0.95);
    EXPECT_EQ(shown(), 0);
    pump->Seconds(0.1);
    EXPECT_EQ(shown(), 1);
    pump->Seconds(2.0);
    EXPECT_EQ(shown(), 3);
    // cnt is an index into the marks, so 2 is the third and last. It must not run past the list,
    // although flowTime goes on growing.
    EXPECT_EQ(bite->cnt, 2) << "stays on the last mark";
    // At a tenth of the speed the physics steps come ten times slower.
    engine::Time::SetTimeScale(0.1f);
    const float before = bite->flowTime;
    // The pump's second is not scaled, so at a tenth of the speed it adds only about 0.1 to
    // flowTime. The tolerance leaves room for time that advances in whole physics steps.
    pump->Seconds(1.0);
    EXPECT_NEAR(bite->flowTime, before + 0.1f, 0.03f);
    engine::Time::SetTimeScale(1.0f);
}

TEST(DamageNumberTest, AHitAtTheCapShowsTheCapWithTheMaximumMarkAndNoAddNumber) {
    using Rivercast::RC_InGame_EffectDamage;
    struct Case {
        float damage, add, cap;
        int shown, shownAdd;
        bool isMax;
    };
    // The sum of damage and add is held against the cap, and reaching it is enough: 80 + 20 = 100
    // is already the maximum. 79.9 + 20 = 99.9 stays below, so the two numbers are shown apart,
    // with 79.9 cut to 79 and not rounded. A fractional cap is cut too: 99.7 shows as 99.
    for (const Case& c : {Case{90, 20, 100, 100, 0, true}, Case{80, 20, 100, 100, 0, true},
                          Case{79.9f, 20, 100, 79, 20, false}, Case{150, 0, 99.7f, 99, 0, true}}) {
        const auto shown = RC_InGame_EffectDamage::Capped(c.damage, c.add, c.cap);
        EXPECT_EQ(shown.damage, c.shown) << c.damage;
        EXPECT_EQ(shown.addDamage, c.shownAdd) << c.damage;
        EXPECT_EQ(shown.isMax, c.isMax) << c.damage;
    }
}

class TouchMarkTest : public FishingTest {};

TEST_F(TouchMarkTest, TheMarkFadesOutWithinAFifthOfASecondAfterTheRelease) {
    auto* go = engine::GameObject::Create("touch");
    auto* group = go->AddComponent<engine::CanvasGroup>();
    auto* touch = go->AddComponent<Rivercast::RC_InGameTouch>();
    // This holds as soon as the component is added, before any frame has run: the mark must not
    // catch the touches meant for what lies under it.
    EXPECT_FALSE(group->blocksRaycasts);
    touch->SetActive(true);
    pump->Frames(5);
    EXPECT_EQ(group->alpha, 1.0f);
    touch->SetActive(false);
    // Halfway through the fade the alpha must lie strictly between the ends, which rules out a
    // mark that vanishes at once. After 0.22 s in all it must be exactly 0, not merely close.
    pump->Seconds(0.1);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    pump->Seconds(0.12);
    EXPECT_EQ(group->alpha, 0.0f);
}

class StrikeBannerTest : public FishingTest {};

TEST_F(StrikeBannerTest, TheStrikeHoldsTheGameAtATenthUntilItsRealTimeWaitEnds) {
    Skerry::QX_DataManager::Instance().isInGameStartSunglasses = false;
    auto* page = EnterFishing();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->noticeStrike);
    page->noticeStrike->showDuration = 1.5f;
    page->nowStatus = eInGameStatus::Bite_action;
    // The step task is due after 0.3 s, so the 0.32 s pumped next just passes it and the status
    // moves from Bite_action to Biting.
    page->SetStepTask(Rivercast::eStepTaskType::InvokeSetBiting, 0.3f);
    pump->Seconds(0.32);
    EXPECT_EQ(page->nowStatus, eInGameStatus::Biting);
    ASSERT_TRUE(pump->Until([&] { return page->noticeStrike->gameObject().activeSelf(); }));
    // Taken from the real-time clock in the frame the banner is first seen. The slowed game clock
    // could not tell a real 1.5 s wait from a scaled one.
    const double shownAt = engine::Time::realtimeSinceStartup();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    EXPECT_EQ(page->noticeStrike->fishName->text, "???");
    ASSERT_TRUE(pump->Until([&] { return page->nowStatus == eInGameStatus::Fighting; }));
    // 1.5 s of real time (15 s would be 1.5 s of game time at a tenth).
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - shownAt, 1.5, testing::FramePump::kFrame + 1e-6);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(page->noticeStrike->gameObject().activeSelf());
}

} // namespace
} // namespace fishing_test

#include <sstream>

#include "engine/ui/ConsoleFront.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenStack.h"

namespace fishing_test {
namespace {

class ConsoleGaugeTest : public FishingTest {};

TEST_F(ConsoleGaugeTest, TheConsoleFrontPrintsAFilledImagesFillAsAPercentage) {
    auto* screen = engine::GameObject::Create("Gauges");
    screen->AddComponent<engine::ScreenMarker>()->layer = "page";
    auto child = [screen](const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetParent(&screen->transform(), false);
        return go->AddComponent<engine::Image>();
    };
    auto* tension = child("tensionFill");
    // The Filled type is what earns an image its percentage; the icon further down keeps the
    // default type and prints none.
    tension->type = engine::Image::Type::Filled;
    tension->SetFillAmount(0.374f);
    auto* hp = child("hpBar");
    hp->type = engine::Image::Type::Filled;
    // With a sprite set, the front prints the sprite's name in place of the object's, so hpBar
    // appears as hp_bar. The tension image has no sprite and falls back to its object name.
    hp->sprite = "hp_bar";
    hp->SetFillAmount(1.0f);
    auto* plain = child("icon");
    plain->sprite = "fish_icon";
    std::ostringstream out;
    engine::ConsoleFront front(out);
    const std::string shown = front.Render();
    EXPECT_NE(shown.find("image tensionFill 37%"), std::string::npos) << shown;
    EXPECT_NE(shown.find("image hp_bar 100%"), std::string::npos) << shown;
    EXPECT_NE(shown.find("image fish_icon"), std::string::npos) << shown;
    // A percentage would follow the name after a space, so the missing trailing space proves that
    // the plain image has none.
    EXPECT_EQ(shown.find("image fish_icon "), std::string::npos) << shown;
}

} // namespace
} // namespace fishing_test

// The line-tension gauge: rise and fall by reel, strength and fish event, the
// two ways of losing the fish, the warning zones, the normal shake, the fever
// gauge, and bars that never divide by a zero maximum.
#include <cmath>
#include <iterator>

#include <gtest/gtest.h>

#include "tests/fishing/GaugeFixture.h"

namespace fishing_test {
namespace {

using Rivercast::RC_InGameTension;
using Rivercast::eInGameStatus;
using eFish = QX_Enum::eFishAbilityType;
using ePlayer = QX_Enum::eAbilityType;

TEST(TensionRules, RiseSpeedFollowsTheStrengthDifferenceWithinItsBounds) {
    struct Case {
        float fishStr, playerStr, expected;
    };
    // Default 400, bounds 100 and 1000.
    const Case cases[] = {
        {100, 0, 800},   // fish 100 stronger: doubled
        {0, 0, 400},     // equal: the default
        {0, 100, 100},   // player 100 stronger: 0, raised to the minimum
        {0, 50, 200},    // halved, above the minimum
        {300, 0, 1000},  // four times, capped
        {0, 400, 100},   // negative, raised to the minimum
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(RC_InGameTension::ReelRiseSpeed(400, c.fishStr, c.playerStr, 100, 1000), c.expected)
            << c.fishStr << " vs " << c.playerStr;
}

TEST(TensionRules, BarsNeverDivideByAZeroMaximum) {
    EXPECT_EQ(RC_InGameTension::SafeFill(500, 0), 0.0f);
    EXPECT_EQ(RC_InGameTension::SafeFill(0, 0), 0.0f);
    EXPECT_EQ(RC_InGameTension::SafeFill(-5, 10), 0.0f);
    EXPECT_EQ(RC_InGameTension::SafeFill(15, 10), 1.0f);
    EXPECT_FLOAT_EQ(RC_InGameTension::SafeFill(2.5f, 10), 0.25f);
}

class TensionGaugeTest : public GaugeFixture {};

TEST_F(TensionGaugeTest, ShowingStartsAtHalfScaleReleased) {
    EXPECT_FLOAT_EQ(gauge->nowTensionValue, 500.0f);
    EXPECT_EQ(gauge->barMoveDirect, -1);
    EXPECT_FLOAT_EQ(gauge->GetTensionBarFillAmount(), 0.5f);
    EXPECT_FALSE(gauge->tensionFail);
    EXPECT_EQ(page->checkedTensionDamageArr, -1);
    // Lines at 20 % and 60 %: one line at or below half the scale.
    EXPECT_EQ(page->nextTensionDamageArr, 1);
}

TEST_F(TensionGaugeTest, ReelingRaisesByTheSpeedAndRecordsTheLastRise) {
    // 400/s; the normal shake's clock passes 0.1 s in this frame, so it adds 2.
    Run(true, 1, 0.25f);
    EXPECT_FLOAT_EQ(gauge->addTensionUpValue, 100.0f);
    EXPECT_FLOAT_EQ(gauge->nowTensionValue, 500.0f + 2.0f + 100.0f);
    // Released, the last rise is still what the fish reads.
    Run(false, 1, 0.25f);
    EXPECT_FLOAT_EQ(gauge->addTensionUpValue, 100.0f);
    EXPECT_FLOAT_EQ(gauge->nowTensionValue, 602.0f - 50.0f);
}

TEST_F(TensionGaugeTest, TheNormalShakeMovesTheTensionByTwoEveryFrame) {
    // No rise at all (the player 100 stronger, the minimum 0): only the shake.
    globals[eGlobal::MIN_TENSION_UP_SPEED] = 0.0f;
    gauge->Init(page);
    SetPlayerAbility(ePlayer::Str, 100.0f);
    // Frames of 1/32 s: the sign flips on every fourth frame.
    const float expected[] = {498, 496, 494, 496, 498, 500, 502, 500, 498};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        Run(true, 1, 0.03125f);
        EXPECT_FLOAT_EQ(gauge->nowTensionValue, expected[i]) << "frame " << i + 1;
    }
}

TEST_F(TensionGaugeTest, HeldAtTheUpperLimitForTheDelayLosesTheFish) {
    // The limit is 1000 x 1.25; held there, each frame of 0.25 s counts.
    gauge->nowTensionValue = 1250.0f;
    Run(true, 3, 0.25f);
    EXPECT_FLOAT_EQ(gauge->nowTensionValue, 1250.0f);
    EXPECT_FLOAT_EQ(gauge->tensionHighFlowTime, 0.75f);
    EXPECT_FALSE(gauge->tensionFail);
    Run(true, 1, 0.25f);
    EXPECT_TRUE(gauge->tensionFail);
    EXPECT_FLOAT_EQ(gauge->nowTensionValue, kMax);
    EXPECT_EQ(page->nowStatus, eInGameStatus::Fish_escape);
    EXPECT_FALSE(warning->activeSelf());
}

TEST_F(TensionGaugeTest, AFrameBelowTheUpperLimitRestartsItsDelay) {
    for (const bool heldBelow : {true, false}) {
        gauge->SetActive(true, false);
        gauge->nowTensionValue = 1250.0f;
        Run(true, 3, 0.25f);
        if (heldBelow) gauge->nowTensionValue = 900.0f; // 900 + 250 + shake stays below
        Run(heldBelow, 1, 0.25f);
        EXPECT_EQ(gauge->tensionHighFlowTime, 0.0f) << heldBelow;
        gauge->nowTensionValue = 1250.0f;
        Run(true, 3, 0.25f);
        EXPECT_FALSE(gauge->tensionFail) << heldBelow;
    }
}

// A frame that ends exactly on the limit, unclamped, counts toward the delay:
// with a rise of 2 a frame, every other frame's shake (-2) is cancelled and
// the tension sits on 1250 itself.
TEST_F(TensionGaugeTest, FramesEndingExactlyOnTheUpperLimitCountTowardItsDelay) {
    globals[eGlobal::MIN_TENSION_UP_SPEED] = 8.0f; // 2 per 0.25 s frame
    gauge->Init(page);
    SetPlayerAbility(ePlayer::Str, 100.0f); // the rise falls to its minimum
    gauge->nowTensionValue = 1250.0f;
    Run(true, 2, 0.25f); // over and clamped, then exactly on the limit
    EXPECT_FLOAT_EQ(gauge->nowTensionValue, 1250.0f);
    EXPECT_FLOAT_EQ(gauge->tensionHighFlowTime, 0.5f);
    Run(true, 1, 0.25f);
    EXPECT_FALSE(gauge->tensionFail);
    Run(true, 1, 0.25f);
    EXPECT_TRUE(gauge->tensionFail);
    EXPECT_EQ(page->nowStatus, eInGameStatus::Fish_escape);
}

// One frame above zero restarts the lower delay: 1.75 s, a frame above, 1.75 s
// again keep the fish; a further quarter second at zero then loses it.
TEST_F(TensionGaugeTest, AFrameAboveZeroRestartsTheLowerDelay) {
    gauge->nowTensionValue = 0.0f;
    Run(false, 7, 0.25f);
    EXPECT_FLOAT_EQ(gauge->tensionLowFlowTime, 1.75f);
    Run(true, 1, 0.25f);
    ASSERT_GT(gauge->nowTensionValue, 0.0f);
    EXPECT_EQ(gauge->tensionLowFlowTime, 0.0f);
    gauge->nowTensionValue = 0.0f;
    Run(false, 7, 0.25f);
    EXPECT_FALSE(gauge->tensionFail);
    EXPECT_EQ(page->nowStatus, eInGameStatus::Fighting);
    Run(false, 1, 0.25f);
    EXPECT_TRUE(gauge->tensionFail);
}

TEST_F(TensionGaugeTest, HeldAtZeroForTheDelayLosesTheFish) {
    gauge->nowTensionValue = 0.0f;
    Run(false, 7, 0.25f);
    EXPECT_EQ(gauge->nowTensionValue, 0.0f);
    EXPECT_FALSE(gauge->tensionFail);
    Run(false, 1, 0.25f); // 2 s at zero
    EXPECT_TRUE(gauge->tensionFail);
    EXPECT_EQ(page->nowStatus, eInGameStatus::Fish_escape);
    EXPECT_FLOAT_EQ(gauge->nowTensionValue, -1.0f);
    // The bar at the failing value does not switch the warning on again.
    EXPECT_FALSE(warning->activeSelf());
}

TEST_F(TensionGaugeTest, FishEventsBendTheTension) {
    struct Case {
        eFishEventType event;
        bool held;
        float expected; // after one frame of 0.25 s from 500
    };
    const Case cases[] = {
        // Held: the shake flips to plus in this frame (2, or 200/s for Hold).
        {eFishEventType::None, true, 500 + 2 + 100},
        {eFishEventType::Jumping, true, 500 + 2 + 200},  // x (1 + 1)
        {eFishEventType::Reverse, true, 500 + 2 - 100},  // reeling lowers
        {eFishEventType::Runaway, true, 500 + 2 + 50},   // minus half
        {eFishEventType::Hold, true, 500 + 50 + 12.5f},  // the hold speed 50
        {eFishEventType::None, false, 500 - 50},
        {eFishEventType::Reverse, false, 500 + 50},      // releasing raises
        {eFishEventType::Hold, false, 500 - 100},        // x (1 + 1)
        {eFishEventType::Jumping, false, 500 + 50},      // no fall: only the hold shake
        {eFishEventType::Runaway, false, 500 + 50},
    };
    for (const auto& c : cases) {
        gauge->SetActive(true, false);
        gauge->tensionBarShakeTime = 0.0f;
        gauge->isTensionBarPlusShake = false;
        StartEvent(c.event);
        Run(c.held, 1, 0.25f);
        EXPECT_FLOAT_EQ(gauge->nowTensionValue, c.expected) << engine::EnumName(c.event) << " held " << c.held;
    }
}

TEST_F(TensionGaugeTest, ADeadFishDoesNotRaiseTheTensionAndFallsSlower) {
    KillFish();
    Run(true, 1, 0.25f);
    EXPECT_FLOAT_EQ(gauge->nowTensionValue, 500.0f + 50.0f); // only the die shake
    EXPECT_EQ(gauge->addTensionUpValue, 0.0f);                // nothing risen since the show
    gauge->SetActive(true, false);
    Run(false, 1, 0.25f);
    EXPECT_FLOAT_EQ(gauge->nowTensionValue, 500.0f - 200.0f * 0.7f * 0.25f);
}

TEST_F(TensionGaugeTest, WarningZonesIncludeTheirEdgesButNotAFullBar) {
    struct Case {
        float tension;
        bool warning;
    };
    const Case cases[] = {{0, true},   {100, true},  {200, true},  {201, false}, {500, false},
                          {799, false}, {800, true}, {999, true},  {1000, false}, {1200, false}};
    for (const auto& c : cases) {
        gauge->nowTensionValue = c.tension;
        gauge->SetTensionBar();
        EXPECT_EQ(warning->activeSelf(), c.warning) << c.tension;
    }
    EXPECT_TRUE(RC_InGameTension::IsWarningFill(0.2f));
    EXPECT_TRUE(RC_InGameTension::IsWarningFill(0.8f));
    EXPECT_FALSE(RC_InGameTension::IsWarningFill(1.0f));
}

TEST_F(TensionGaugeTest, ZoneMarksTakeTheirColourOnlyInsideTheirZone) {
    const engine::Color low = gauge->imageLow->color;
    EXPECT_EQ(low.a, 0.0f); // cleared at every show
    gauge->nowTensionValue = 100.0f;
    gauge->SetTensionBar();
    EXPECT_EQ(gauge->imageLow->color.a, 1.0f);
    EXPECT_EQ(gauge->imageHigh->color.a, 0.0f);
}

TEST_F(TensionGaugeTest, AZeroMaximumGivesAnEmptyBar) {
    globals[eGlobal::MAX_TENSION] = 0.0f;
    // Read once at the first set-up: a fresh gauge sees the zero.
    auto* other = engine::GameObject::Create("Tension2")->AddComponent<RC_InGameTension>();
    other->tensionBar = engine::GameObject::Create("bar2")->AddComponent<engine::Image>();
    other->Init(page);
    other->SetActive(true, true);
    other->nowTensionValue = 10.0f;
    other->SetTensionBar();
    EXPECT_EQ(other->GetTensionBarFillAmount(), 0.0f);
    EXPECT_FALSE(std::isnan(other->tensionBar->fillAmount()));
}

TEST_F(TensionGaugeTest, TheTutorialNeverLosesByTensionButInChapterThree) {
    Skerry::QX_DataManager::Instance().inGameType = QX_Enum::eInGameType::Tutorial;
    TutorialManager::Instance()->nowChapterIndex = 1;
    gauge->SetFail(kMax);
    EXPECT_FALSE(gauge->tensionFail);
    EXPECT_FLOAT_EQ(gauge->nowTensionValue, 500.0f);
    EXPECT_EQ(page->nowStatus, eInGameStatus::Fighting);
    TutorialManager::Instance()->nowChapterIndex = 3;
    gauge->SetFail(kMax);
    EXPECT_TRUE(gauge->tensionFail);
    EXPECT_EQ(page->nowStatus, eInGameStatus::Fish_escape);
}

// ---- fever

class FeverTest : public GaugeFixture {};

TEST_F(FeverTest, NormalAndHighStepsApplyTheirFactors) {
    SetPlayerAbility(ePlayer::NormalFeverInc, 0.5f);
    SetFishAbility(eFish::NormalFeverDec, 0.25f);
    SetPlayerAbility(ePlayer::HighFeverInc, 1.0f);
    SetFishAbility(eFish::HighFeverDec, 0.5f);
    // At or below 750 the normal total; 100 of rise is one step of 10 x 1.25.
    gauge->nowTensionValue = 700.0f;
    gauge->CheckTotalTensionValueForFever(true, 100.0f);
    EXPECT_FLOAT_EQ(gauge->GetFeverValue(), 12.5f);
    EXPECT_EQ(gauge->totalNormalTensionUpValue, 0.0f);
    // Above it the high total; both factors: 20 x 1.25 x 1.5.
    gauge->nowTensionValue = 800.0f;
    gauge->CheckTotalTensionValueForFever(true, 60.0f);
    EXPECT_FLOAT_EQ(gauge->GetFeverValue(), 12.5f);
    gauge->CheckTotalTensionValueForFever(true, 40.0f);
    EXPECT_FLOAT_EQ(gauge->GetFeverValue(), 12.5f + 37.5f);
    // A fall fills nothing.
    gauge->CheckTotalTensionValueForFever(false, 500.0f);
    EXPECT_FLOAT_EQ(gauge->GetFeverValue(), 50.0f);
}

TEST_F(FeverTest, TheGaugeStopsAtItsMaximumAndSpendsToZero) {
    gauge->AddFeverValue(990.0f);
    gauge->isFeverReady = true;
    gauge->AddFeverValue(20.0f);
    EXPECT_FLOAT_EQ(gauge->GetFeverValue(), 1000.0f);
    EXPECT_TRUE(gauge->isFeverReady); // stays at the maximum
    gauge->AddFeverValue(5.0f);       // ignored at the maximum
    EXPECT_FLOAT_EQ(gauge->GetFeverValue(), 1000.0f);
    gauge->AddFeverValue(-1000.0f);
    EXPECT_EQ(gauge->GetFeverValue(), 0.0f);
    EXPECT_FALSE(gauge->isFeverReady);
    gauge->AddFeverValue(-5.0f);
    EXPECT_EQ(gauge->GetFeverValue(), 0.0f);
}

TEST_F(FeverTest, NoFeverForADeadFishOrAfterAFail) {
    KillFish();
    gauge->AddFeverValue(100.0f);
    EXPECT_EQ(gauge->GetFeverValue(), 0.0f);
    fish->nowHp = 10.0f;
    gauge->tensionFail = true;
    gauge->AddFeverValue(100.0f);
    EXPECT_EQ(gauge->GetFeverValue(), 0.0f);
}

TEST_F(FeverTest, AHideWithoutResetKeepsTheFever) {
    gauge->AddFeverValue(300.0f);
    gauge->SetActive(false, false);
    gauge->SetActive(true, false);
    EXPECT_FLOAT_EQ(gauge->GetFeverValue(), 300.0f);
    gauge->SetActive(false, true);
    EXPECT_EQ(gauge->GetFeverValue(), 0.0f);
}

} // namespace
} // namespace fishing_test

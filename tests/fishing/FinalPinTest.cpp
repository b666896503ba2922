// The final pin: the band a release falls in, its cool-down, its damage with
// the combo and the stack boost, the combo cap, the damage lines that follow
// the combo, and the table faults that must not stop the fight.
#include <algorithm>

#include <gtest/gtest.h>

#include "tests/fishing/GaugeFixture.h"

namespace fishing_test {
namespace {

using eFish = QX_Enum::eFishAbilityType;
using ePlayer = QX_Enum::eAbilityType;
using eResult = QX_Enum::eFinalPinResult;

// Damage is read as HP lost from a full 1000, and combo, stack and HP carry over from one release
// to the next within a test. A test that releases several times must therefore put back whatever
// it wants to measure afresh.
class FinalPinTest : public GaugeFixture {
protected:
    void SetUp() override {
        GaugeFixture::SetUp();
        // With 100 as the base, expected damage reads straight off the multipliers: x 0.5 is 50, x
        // 2 x 1.5 is 300.
        SetPlayerAbility(ePlayer::Atk, 100.0f); // one hit: 100
    }
    // A release at that tension once the cool-down is over.
    void ReleaseAt(float tension) {
        // Without this a second release in the same test would be ignored, as the first one starts
        // a cool-down of 1. Tension is written directly too, because the previous release has cut
        // it.
        gauge->finalPinCoolTime = 0.0f;
        gauge->nowTensionValue = tension;
        gauge->CheckFinalPin();
    }
    // Holds only if the fish stood at 1000 before the release; after several hits it gives their
    // sum.
    float Damage() const { return 1000.0f - fish->nowHp; }
    bool ResultShown(eResult result) const {
        // The enum's numeric value is the index, so the result objects must be laid out in enum
        // order.
        return gauge->finalPinResultObj[static_cast<std::size_t>(result)]->activeSelf();
    }
};

// One release per band. Both the lowest and the highest band are a Miss, so too much tension fails
// just as too little does. The cut is a share of the current tension: 600 less 40 % leaves 360.
TEST_F(FinalPinTest, BandsGiveTheirResultCutAndCoolDown) {
    struct Case {
        float tension;
        eResult result;
        float tensionAfter, damage;
    };
    // Cuts 10 %, 20 %, 40 %; damage 100 x 0.5, x 1, x 2 (the Perfect also
    // x (1 + 0.5) for combo step 1, no stack boost).
    const Case cases[] = {
        {100, eResult::Miss, 90, 50},
        {300, eResult::Cool, 240, 100},
        {600, eResult::Perfect, 360, 300},
        {900, eResult::Miss, 810, 50},
    };
    for (const auto& c : cases) {
        fish->nowHp = 1000.0f;
        // Starting from 0 makes the Perfect reach step 1 whatever the earlier rows did; a higher
        // step could bring another bonus and break the 300.
        gauge->SetComboCount(0);
        ReleaseAt(c.tension);
        EXPECT_FLOAT_EQ(gauge->nowTensionValue, c.tensionAfter) << c.tension;
        EXPECT_FLOAT_EQ(Damage(), c.damage) << c.tension;
        EXPECT_FLOAT_EQ(gauge->finalPinCoolTime, 1.0f) << c.tension;
        EXPECT_TRUE(ResultShown(c.result)) << c.tension;
        // The stack info gives way while a result label is up and returns once the label hides.
        EXPECT_FALSE(gauge->textStackInfoObj->activeSelf()) << c.tension;
    }
}

TEST_F(FinalPinTest, AReleaseDuringTheCoolDownChangesNothing) {
    ReleaseAt(600.0f);
    ASSERT_EQ(gauge->comboCount, 1);
    const float hp = fish->nowHp;
    // The first release cut tension to 360. Putting it back to 600 means a wrongly judged second
    // release would be another Perfect, visible in combo, HP and tension. CheckFinalPin is called
    // directly because ReleaseAt would clear the cool-down.
    gauge->nowTensionValue = 600.0f;
    gauge->CheckFinalPin();
    EXPECT_EQ(gauge->comboCount, 1);
    EXPECT_EQ(gauge->displayComboCount, 1);
    EXPECT_FLOAT_EQ(fish->nowHp, hp);
    EXPECT_FLOAT_EQ(gauge->nowTensionValue, 600.0f);
}

TEST_F(FinalPinTest, TheCoolDownRunsOutOnTheGaugesFrames) {
    ReleaseAt(600.0f);
    EXPECT_TRUE(gauge->finalPinBarMoveEffect->activeSelf());
    gauge->SetTensionBarMoveType(-1);
    gauge->UpdateTension(0.5f);
    // Half of the cool-down of 1 has passed, so the bar is half refilled.
    EXPECT_FLOAT_EQ(gauge->finalPinBar->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(gauge->finalPinBarMoveEffect->transform().localPosition().x, 70.0f);
    gauge->UpdateTension(0.5f);
    EXPECT_EQ(gauge->finalPinCoolTime, 0.0f);
    EXPECT_FALSE(gauge->finalPinBarMoveEffect->activeSelf());
    EXPECT_FLOAT_EQ(gauge->finalPinBar->fillAmount(), 1.0f);
}

TEST_F(FinalPinTest, BeforeTheFirstReleaseTheBarDrawsNothing) {
    gauge->finalPinBar->SetFillAmount(0.3f); // whatever the layout left
    gauge->Init(page);
    EXPECT_EQ(gauge->finalPinBar->fillAmount(), 1.0f);
    Run(false, 3, 0.25f);
    EXPECT_EQ(gauge->finalPinBar->fillAmount(), 1.0f);
}

TEST_F(FinalPinTest, AMissStillHurtsAndEndsTheCombo) {
    ReleaseAt(600.0f);
    ReleaseAt(600.0f);
    ASSERT_EQ(gauge->comboCount, 2);
    // Drops the damage of the two Perfects so that only the Miss is measured: 100 x 0.5, with no
    // bonus from the combo it ends.
    fish->nowHp = 1000.0f;
    ReleaseAt(100.0f);
    EXPECT_FLOAT_EQ(Damage(), 50.0f);
    EXPECT_EQ(gauge->comboCount, 0);
    EXPECT_EQ(gauge->displayComboCount, 0);
    EXPECT_EQ(gauge->textComboCount->text, "0");
}

TEST_F(FinalPinTest, TheComboStepStopsAtTheTablesRowsWhileTheCountGrows) {
    for (int i = 0; i < 4; ++i) ReleaseAt(600.0f);
    // The step that picks the table row stays at 3, while the count shown to the player goes on to
    // 4.
    EXPECT_EQ(gauge->comboCount, 3);
    EXPECT_EQ(gauge->displayComboCount, 4);
    EXPECT_EQ(gauge->textComboCount->text, "4");
    // The bar takes the colour of step 3.
    EXPECT_EQ(gauge->tensionBar->color.r, 1.0f);
    EXPECT_EQ(gauge->tensionBar->color.g, 0.0f);
}

TEST_F(FinalPinTest, DamageLinesFollowTheComboStep) {
    ReleaseAt(600.0f);
    ASSERT_EQ(page->tensionDamageLinePosionRate.size(), 2u);
    // Step 1 moves both lines down by 0.05 from their step 0 places, 0.2 and 0.6, which the Miss
    // below restores.
    EXPECT_FLOAT_EQ(page->tensionDamageLinePosionRate[0], 0.15f);
    EXPECT_FLOAT_EQ(page->tensionDamageLinePosionRate[1], 0.55f);
    const auto p = gauge->tensionDamageBaseLine[0]->transform().localPosition();
    EXPECT_FLOAT_EQ(p.x, -110.0f);
    EXPECT_FLOAT_EQ(p.y, -12.0f);
    // Laid-out lines beyond the table's two are not drawn.
    EXPECT_FALSE(gauge->tensionDamageBaseLine[2]->activeSelf());
    ReleaseAt(100.0f); // Miss: back to step 0
    EXPECT_FLOAT_EQ(page->tensionDamageLinePosionRate[0], 0.2f);
    EXPECT_FLOAT_EQ(page->tensionDamageLinePosionRate[1], 0.6f);
}

TEST_F(FinalPinTest, APerfectSpendsTheStackAsABoost) {
    struct Case {
        int stack;
        float damage; // 100 x 2 x (boost + 0.5 + 1)
    };
    // Boosts are 0, 0.5, 0.5 and 1, so stacks of 1 and 3 give the same. Stack 4: 100 x 2 x (1 +
    // 0.5 + 1) = 500, which is also the damage cap for this fish, so a larger boost would not show
    // here.
    const Case cases[] = {{0, 300}, {1, 400}, {3, 400}, {4, 500}};
    for (const auto& c : cases) {
        gauge->SetComboCount(0);
        fish->nowHp = 1000.0f;
        gauge->SetDamageLineStackCount(c.stack);
        ReleaseAt(600.0f);
        EXPECT_FLOAT_EQ(Damage(), c.damage) << c.stack;
        EXPECT_EQ(gauge->damageLineStackCount, 0) << c.stack;
        EXPECT_EQ(gauge->textDamageLineStackCount->text, "0") << c.stack;
        EXPECT_FLOAT_EQ(gauge->finalPinResetTime, 4.0f) << c.stack;
        EXPECT_FLOAT_EQ(gauge->maxFinalPinResetTime, 4.0f) << c.stack;
    }
}

TEST_F(FinalPinTest, ADealtHitIsCappedAtTheFishsShare) {
    SetPlayerAbility(ePlayer::Atk, 1000.0f); // 1000 x 2 x 1.5 = 3000
    ReleaseAt(600.0f);
    EXPECT_FLOAT_EQ(Damage(), 500.0f);      // 1000 x 0.5
}

TEST_F(FinalPinTest, PlayerAndFishAbilitiesScaleTheHit) {
    SetPlayerAbility(ePlayer::FinalPinDamageInc, 1.0f);
    SetFishAbility(eFish::FinalPinDamageDec, 0.25f);
    // A Cool keeps the combo bonus out of the sum. The two abilities multiply; adding them up
    // would give 100 x 1.75 = 175 instead.
    ReleaseAt(300.0f); // Cool: 100 x 2 x 0.75
    EXPECT_FLOAT_EQ(Damage(), 150.0f);
}

TEST_F(FinalPinTest, AReductionBeyondTheWholeHitDealsNothingRatherThanHealing) {
    SetFishAbility(eFish::FinalPinDamageDec, 1.5f);
    // Unclamped, the hit would be 100 x (1 - 1.5) = -50 and lift HP to 850. Starting below 1000
    // leaves room for such a rise to show.
    fish->nowHp = 800.0f;
    ReleaseAt(300.0f);
    EXPECT_FLOAT_EQ(fish->nowHp, 800.0f);
    EXPECT_TRUE(ResultShown(eResult::Cool));
}

TEST_F(FinalPinTest, ABandWithoutAResultLeavesEverythingAsItWas) {
    Skerry::QX_DataManager::Instance().playerData->tbStage->FinalFinGroupMatch = 3;
    // Init runs again after the group changes so that the gauge works with the new group.
    gauge->Init(page);
    ReleaseAt(600.0f);
    EXPECT_FLOAT_EQ(gauge->nowTensionValue, 600.0f);
    EXPECT_EQ(gauge->finalPinCoolTime, 0.0f);
    EXPECT_FLOAT_EQ(fish->nowHp, 1000.0f);
    for (const auto& obj : gauge->finalPinResultObj) EXPECT_FALSE(obj->activeSelf());
}

TEST_F(FinalPinTest, AGroupWithoutRowsJudgesNothingAndSaysSoOnce) {
    Skerry::QX_DataManager::Instance().playerData->tbStage->FinalFinGroupMatch = 9;
    gauge->Init(page);
    // Cleared after Init, so the count below covers the two releases alone.
    logged.clear();
    ReleaseAt(600.0f);
    ReleaseAt(600.0f);
    EXPECT_FLOAT_EQ(fish->nowHp, 1000.0f);
    EXPECT_EQ(gauge->comboCount, 0);
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& s) { return s.find("final pin") != std::string::npos; }),
              1);
}

TEST_F(FinalPinTest, StackBoostKeysWithAGapGiveNoBoostAndSaySoOnce) {
    // Keys 1 and 3 leave out 2. The load itself still succeeds with two rows; the gap matters only
    // when a boost is looked up.
    ASSERT_EQ(LoadTableText("StackBoostInfo", "1\t0\t0\t0\n3\t1\t999\t100"), 2);
    logged.clear();
    for (int i = 0; i < 2; ++i) {
        gauge->SetComboCount(0);
        fish->nowHp = 1000.0f;
        gauge->SetDamageLineStackCount(5);
        ReleaseAt(600.0f);
        // The combo bonus survives the lost boost: 100 x 2 x (0 + 0.5 + 1).
        EXPECT_FLOAT_EQ(Damage(), 300.0f) << i; // boost 0
    }
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& s) { return s.find("stack boost") != std::string::npos; }),
              1);
}

TEST_F(FinalPinTest, WithoutComboRowsAPerfectCountsNoBonusAndNoResetTime) {
    ASSERT_EQ(LoadTableText("FinalPinCombo", ""), 0);
    ReleaseAt(600.0f);
    EXPECT_FLOAT_EQ(Damage(), 200.0f); // 100 x 2 x (0 + 0 + 1)
    EXPECT_EQ(gauge->comboCount, 0);    // capped at no rows
    EXPECT_EQ(gauge->displayComboCount, 1);
    EXPECT_EQ(gauge->maxFinalPinResetTime, 0.0f);
    // The longest reset time is 0 here, so a plain division would be 0 / 0. The exact comparison
    // with 0 fails on NaN.
    gauge->SetFinalPinResetTimeBar(0.0f, false);
    EXPECT_EQ(gauge->finalPinResetTimeBar->fillAmount(), 0.0f);
}

TEST_F(FinalPinTest, ResultLabelsHideAfterTheirViewTime) {
    ReleaseAt(300.0f);
    ASSERT_TRUE(ResultShown(eResult::Cool));
    pump->Seconds(1.1);
    EXPECT_FALSE(ResultShown(eResult::Cool));
    EXPECT_TRUE(gauge->textStackInfoObj->activeSelf());
}

TEST_F(FinalPinTest, BandMarksShowWhereTheUpperBandsBegin) {
    // Rows 2 to 4 of group 1 begin at 25 %, 50 % and 75 %.
    EXPECT_FLOAT_EQ(gauge->finalPinResultRange[0]->fillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(gauge->finalPinResultRange[1]->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(gauge->finalPinResultRange[2]->fillAmount(), 0.25f);
}

} // namespace
} // namespace fishing_test

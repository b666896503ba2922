// The reel on the fishing page and the fighting events: press and release in
// and out of the fight, the tug, the runaway brake's damage, the boat's roll
// and the damage-line rates the page keeps for the gauge and the fish.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/tables/tb_PartnerSkillActive.h"
#include "data/tables/tb_PartnerSkillActiveBuff.h"
#include "partners/model/PartnerSkillDesc.h"
#include "testing/TableLines.h"
#include "tests/fishing/GaugeFixture.h"

namespace fishing_test {
namespace {

using Rivercast::RC_InGame_Ui;
using Rivercast::eBrakeResult;
using Rivercast::eFightingEvent;
using Rivercast::eInGameStatus;

TEST(BrakeRules, SkillDamageIsScaledReducedAndAtLeastOne) {
    struct Case {
        float skill, buffPer, factor, dpPer, dp, expected;
    };
    const Case cases[] = {
        {100, 0, 1, 0, 0, 100},     // the row's damage
        {100, 50, 1, 0, 0, 150},    // buffs add their percent
        {100, 0, 2, 0, 0, 200},     // the result's factor
        {100, 0, 0.5f, 0, 0, 50},   // Miss
        {100, 0, 1, 0, 40, 60},     // minus the fish's Dp
        {100, 0, 1, 0.5f, 40, 30},  // then less its DpPer share
        {100, 0, 1, 0, 150, 1},     // a Dp above the damage: exactly 1
        {100, 0, 1, 1, 0, 1},       // all of it resisted: 1
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(RC_InGame_Ui::BrakeSkillDamage(c.skill, c.buffPer, c.factor, c.dpPer, c.dp), c.expected)
            << c.skill << " " << c.buffPer << " " << c.factor << " " << c.dpPer << " " << c.dp;
}

TEST(BoatRules, TheBoatLeansAgainstASteepLineOnlyWhileReeling) {
    // Five degrees a second towards the lean, 1/45 s frames for four seconds.
    const auto settle = [](float angle, bool held, float start) {
        float roll = start;
        for (int i = 0; i < 180; ++i) roll = RC_InGame_Ui::NextBoatRoll(roll, angle, held, 1.0f / 45.0f);
        return roll;
    };
    EXPECT_NEAR(settle(35.0f, true, 0.0f), -4.0f, 0.12f);
    EXPECT_NEAR(settle(-35.0f, true, 0.0f), 4.0f, 0.12f);
    EXPECT_NEAR(settle(7.9f, true, -3.0f), 0.0f, 0.12f); // below 8 degrees: back to level
    EXPECT_NEAR(settle(35.0f, false, -3.0f), 0.0f, 0.12f);
    // It never passes the lean: at -4 it stays.
    EXPECT_FLOAT_EQ(RC_InGame_Ui::NextBoatRoll(-4.0f, 35.0f, true, 0.1f), -4.0f);
}

class ReelTest : public GaugeFixture {};

TEST_F(ReelTest, PressAndReleaseDriveTheGaugeOnlyInTheFight) {
    page->OnReelRelease(); // not held: nothing
    EXPECT_FALSE(page->isReelPress);
    EXPECT_EQ(gauge->barMoveDirect, -1);
    page->OnReelPress();
    EXPECT_TRUE(page->isReelPress);
    EXPECT_EQ(gauge->barMoveDirect, 1);
    page->OnReelPress(); // held already: nothing new
    EXPECT_TRUE(page->isReelPress);
    gauge->nowTensionValue = 600.0f; // a Perfect band
    page->OnReelRelease();
    EXPECT_FALSE(page->isReelPress);
    EXPECT_EQ(gauge->barMoveDirect, -1);
    EXPECT_EQ(gauge->comboCount, 1); // the release was judged
    page->nowStatus = eInGameStatus::Bite_ready;
    page->OnReelPress();
    EXPECT_FALSE(page->isReelPress);
}

TEST_F(ReelTest, AnEventRunningIgnoresTheReel) {
    page->nowFightingEvent = eFightingEvent::RunAway_brake;
    page->OnReelPress();
    EXPECT_FALSE(page->isReelPress);
}

TEST_F(ReelTest, TheTugStartsOnlyAfterHoldingLongerThanItsTime) {
    info->nowDistance->fontSize = 30;
    page->OnReelPress();
    page->UpdateTug(0.65f);
    page->UpdateTug(0.65f); // exactly 1.3 s
    EXPECT_EQ(info->nowDistance->fontSize, 30);
    page->UpdateTug(0.01f);
    EXPECT_EQ(info->nowDistance->fontSize, 34);
    page->OnReelRelease();
    EXPECT_EQ(page->shakePlusDistanceTime, 0.0f);
}

TEST_F(ReelTest, DamageLineRatesFollowTheStepAndKeepTheirCount) {
    page->SetMovingTensionDamageLine(0);
    ASSERT_EQ(page->tensionDamageLinePosionRate.size(), 2u);
    struct Case {
        float tension;
        int next;
    };
    const Case cases[] = {{0, 0}, {199, 0}, {200, 1}, {599, 1}, {600, 2}, {1200, 2}};
    for (const auto& c : cases) EXPECT_EQ(page->GetNextTensionDamageArr(c.tension), c.next) << c.tension;
    // A step with more rows than group 0 writes only the lines there are.
    ASSERT_EQ(LoadTableText("TensionDamage", "1\t0\t1\t20\t0\t0\t0\n2\t0\t2\t60\t0\t0\t0\n"
                                             "3\t1\t1\t10\t0\t0\t0\n4\t1\t2\t30\t0\t0\t0\n5\t1\t3\t50\t0\t0\t0"),
              5);
    logged.clear();
    page->SetMovingTensionDamageLine(1);
    ASSERT_EQ(page->tensionDamageLinePosionRate.size(), 2u);
    EXPECT_FLOAT_EQ(page->tensionDamageLinePosionRate[1], 0.3f);
    EXPECT_FALSE(logged.empty());
}

class BrakeDamageTest : public GaugeFixture {
protected:
    void SetUp() override {
        GaugeFixture::SetUp();
        // Skill 7: damage 200, statuses 3 and 4; its unlocked buff adds 50 %.
        ASSERT_EQ(LoadTableText("PartnerSkillActive", testing::TableLine<tb_PartnerSkillActive>({{"Index", "7"},
                                                                                    {"SkillId", "70"},
                                                                                    {"SkillStatuseffect", "3"},
                                                                                    {"SkillStatuseffect2", "4"},
                                                                                    {"Damage", "200"}})),
                  1);
        ASSERT_EQ(LoadTableText("PartnerSkillActiveBuff",
                                testing::TableLine<tb_PartnerSkillActiveBuff>({{"Index", "1"}, {"SkillId", "71"}, {"DamageIncPer", "50"}}) +
                                    "\n" +
                                    testing::TableLine<tb_PartnerSkillActiveBuff>(
                                        {{"Index", "2"}, {"SkillId", "72"}, {"DamageIncPer", "1000"}})),
                  2);
        page->partnerSkillDesc = std::make_shared<PartnerSkillDesc>();
        auto& active = page->partnerSkillDesc->Active;
        active.SkillIndex = 7;
        active.SkillId = 70;
        active.Buffs.resize(2);
        active.Buffs[0].Unlocked = true;
        active.Buffs[0].SkillId = 71;
        active.Buffs[1].Unlocked = false; // a locked buff counts nothing
        active.Buffs[1].SkillId = 72;
    }

};

TEST_F(BrakeDamageTest, TheResultScalesTheSkillsDamage) {
    struct Case {
        eBrakeResult result;
        float damage; // 200 x 1.5 x factor
    };
    const Case cases[] = {{eBrakeResult::Miss, 150}, {eBrakeResult::Good, 300}, {eBrakeResult::Perfect, 500}};
    for (const auto& c : cases) {
        fish->nowHp = 1000.0f;
        page->totalFishDamage = 0.0f;
        page->SetBrakeResult(c.result);
        // Perfect's 600 is capped at half the fish's HP.
        EXPECT_FLOAT_EQ(1000.0f - fish->nowHp, c.damage) << engine::EnumName(c.result);
        EXPECT_FLOAT_EQ(page->totalFishDamage, c.damage) << engine::EnumName(c.result);
    }
}

TEST_F(BrakeDamageTest, AFishTougherThanTheSkillTakesExactlyOne) {
    SetFishAbility(QX_Enum::eFishAbilityType::Dp, 5000.0f);
    page->SetBrakeResult(eBrakeResult::Good);
    EXPECT_FLOAT_EQ(fish->nowHp, 999.0f);
}

} // namespace
} // namespace fishing_test

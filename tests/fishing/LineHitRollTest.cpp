// The rolls of a damage-line hit: the critical multiple with the player's
// and the fish's critical abilities, and the hit roll of accuracy against
// evasion, where a miss changes nothing but shows its mark.
#include <gtest/gtest.h>

#include "tests/fishing/FightTraceFixture.h"

namespace fishing_test {
namespace {

using ePlayer = QX_Enum::eAbilityType;
using eFish = QX_Enum::eFishAbilityType;

class LineHitRollTest : public FightTraceFixture {};

TEST_F(LineHitRollTest, CriticalsAndMissesByCase) {
    struct Case {
        const char* what;
        float criRate, criRateDec, criDamage, criDamageDec, accuracy, evasion;
        float damage; // HP taken by one crossing (Atk 100, no Dp)
    };
    const Case cases[] = {
        {"plain hit", 0, 0, 0, 0, 0, 0, 100},
        {"sure critical: x CRI_MULTIPLE 2", 1, 0, 0, 0, 0, 0, 200},
        {"critical damage adds to the multiple", 1, 0, 0.5f, 0, 0, 0, 250},
        {"the fish's critical damage cut", 1, 0, 1, 0.5f, 0, 0, 250},
        {"the fish's critical rate cut cancels it", 1, 1, 1, 0, 0, 0, 100},
        {"a critical above the cap deals the cap", 1, 0, 10, 0, 0, 0, 500},
        {"evasion above accuracy never hits", 0, 0, 0, 0, 0, 1, 0},
        {"accuracy above evasion always hits", 0, 0, 0, 0, 0.5f, 0.25f, 100},
    };
    for (const auto& c : cases) {
        SetPlayerAbility(ePlayer::CriRate, c.criRate);
        SetFishAbility(eFish::CriRateDec, c.criRateDec);
        SetPlayerAbility(ePlayer::CriDamage, c.criDamage);
        SetFishAbility(eFish::CriDamageDec, c.criDamageDec);
        SetPlayerAbility(ePlayer::AccuracyRate, c.accuracy);
        SetFishAbility(eFish::EvasionRate, c.evasion);
        for (int roll = 0; roll < 20; ++roll) { // every roll of the seeded sequence alike
            fish->nowHp = 1000.0f;
            gauge->SetDamageLineStackCount(0);
            page->isReelPress = true;
            page->nextTensionDamageArr = 0;
            page->checkedTensionDamageArr = -1;
            fish->ApplyDamageLines(0.3f); // over line 0 (20 %)
            EXPECT_FLOAT_EQ(1000.0f - fish->nowHp, c.damage) << c.what;
            EXPECT_EQ(gauge->damageLineStackCount, c.damage > 0 ? 1 : 0) << c.what;
            EXPECT_EQ(page->checkedTensionDamageArr, 0) << c.what; // a miss still uses the line up
        }
    }
}

} // namespace
} // namespace fishing_test

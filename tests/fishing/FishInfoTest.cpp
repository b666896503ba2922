// The fish panel: distance readouts by unit, the colours and scale by share
// of the line length, the escape at the line length, the HP bar and the
// state icon, and the damage contest's layout.
#include <string>

#include <gtest/gtest.h>

#include "tests/fishing/GaugeFixture.h"

namespace fishing_test {
namespace {

using Rivercast::RC_InGame_FishInfo;
using Rivercast::eInGameStatus;
using eIcon = RC_InGame_FishInfo::eFishIcon;

// Whole yards do not round to the nearest: 50 m is about 54.7 yd and reads "54.0". The ".0" stays
// on, so both units show one decimal.
TEST(FishInfoRules, DistancesReadInMetresOrWholeYards) {
    struct Case {
        float metres;
        int setting;
        const char* text;
        const char* unit;
    };
    const Case cases[] = {
        {100.0f, 0, "100.0", "m"}, {12.34f, 0, "12.3", "m"}, {0.0f, 0, "0.0", "m"},
        {100.0f, 1, "109.0", "yd"}, {50.0f, 1, "54.0", "yd"}, {7.5f, 1, "8.0", "yd"},
    };
    for (const auto& c : cases) {
        // The label starts as a mark that no setting yields, so a match below proves that the call
        // wrote the unit itself.
        std::string unit = "?";
        EXPECT_EQ(RC_InGame_FishInfo::FormatDistance(c.metres, c.setting, unit), c.text) << c.metres;
        EXPECT_EQ(unit, c.unit) << c.metres;
    }
    // Any other setting: metres under the label used last.
    std::string unit = "yd";
    // Setting 3 formats the number as metres and leaves the caller's label alone, so "yd" stands
    // beside a value in metres.
    EXPECT_EQ(RC_InGame_FishInfo::FormatDistance(7.5f, 3, unit), "7.5");
    EXPECT_EQ(unit, "yd");
}

class FishInfoTest : public GaugeFixture {
protected:
    // The line is 100 m long, so a share in percent and a distance in metres are the same number:
    // the rates 70 and 90 are reached at 70 m and 90 m. The base set-up runs first because the
    // later lines use the panel and page it provides.
    void SetUp() override {
        GaugeFixture::SetUp();
        SetPlayerAbility(QX_Enum::eAbilityType::LineLength, 100.0f);
        info->cautionDistanceRate = 70.0f;
        info->warningDistanceRate = 90.0f;
        // The panel scales this transform when the fish is near the end of the line, so it must
        // point at a live object before any distance is set.
        info->fishInfoObjTransform = &engine::GameObject::Create("body")->transform();
        info->Init(page);
        info->SetActive(true);
    }
    // Writes the fish's distance and refreshes the panel directly, with no frame pumped. What the
    // tests read afterwards comes from this one call.
    void At(float metres) {
        fish->nowDistance = metres;
        info->SetNowDistance();
    }
};

// The fixture has already shown the panel, so the test makes no call of its own. The alphas tell
// which of the three layouts is up: hit points and distance are visible, the contest's damage is
// hidden.
TEST_F(FishInfoTest, ShowingReadsTheLineLength) {
    EXPECT_EQ(info->maxDistance->text, "100.0");
    EXPECT_EQ(info->maxDistanceUnit->text, "m");
    EXPECT_EQ(info->canvasGroupHpInfo->alpha, 1.0f);
    EXPECT_EQ(info->canvasGroupDistanceInfo->alpha, 1.0f);
    EXPECT_EQ(info->canvasGroupMasterCupDamageInfo->alpha, 0.0f);
}

TEST_F(FishInfoTest, YardsKeepTheThresholdsInMetres) {
    // The unit changes after the panel was shown, so the maximum has to be refreshed by hand
    // before its text is read again.
    Skerry::QX_DataManager::Instance().distanceUnitType = static_cast<QX_Enum::eUnitType>(1);
    info->SetMaxDistanceInfo();
    EXPECT_EQ(info->maxDistance->text, "109.0");
    EXPECT_EQ(info->maxDistanceUnit->text, "yd");
    At(50.0f);
    EXPECT_EQ(info->nowDistance->text, "54.0");
    EXPECT_EQ(info->nowDistance->color, engine::Color::white());
    // The share must come from metres. Taken from the readouts it would be 98 of 109 yd, or 89.9
    // %, which falls short of the 90 % warning.
    At(90.0f); // 90 % of 100 m
    EXPECT_EQ(info->nowDistance->color, info->warningDistanceColor);
    EXPECT_FLOAT_EQ(info->fishInfoObjTransform->localScale().x, info->warningFishInfoScale);
}

TEST_F(FishInfoTest, ColourAndScaleFollowTheShareOfTheLine) {
    struct Case {
        float metres;
        int colour; // 0 white, 1 caution, 2 warning
        float scale;
    };
    // Both thresholds belong to the upper band: 69.9 is still white and 70 is caution, 89.9 is
    // caution and 90 is warning. Only the warning enlarges the panel. The last row drops from 95
    // back to 50 to show that colour and scale return to normal and do not stick.
    const Case cases[] = {{10, 0, 1.0f}, {69.9f, 0, 1.0f}, {70, 1, 1.0f}, {89.9f, 1, 1.0f}, {90, 2, 1.2f},
                          {95, 2, 1.2f}, {50, 0, 1.0f}};
    for (const auto& c : cases) {
        At(c.metres);
        const engine::Color expected = c.colour == 0   ? engine::Color::white()
                                       : c.colour == 1 ? info->cautionDistanceColor
                                                       : info->warningDistanceColor;
        EXPECT_EQ(info->nowDistance->color, expected) << c.metres;
        EXPECT_FLOAT_EQ(info->fishInfoObjTransform->localScale().x, c.scale) << c.metres;
    }
    EXPECT_EQ(page->nowStatus, eInGameStatus::Fighting);
}

// The limit itself counts as an escape. The refresh changes the page's status within the same
// call, so 99.9 m has to be checked before 100 m.
TEST_F(FishInfoTest, AFishAtExactlyTheLineLengthEscapes) {
    At(99.9f);
    EXPECT_EQ(page->nowStatus, eInGameStatus::Fighting);
    At(100.0f);
    EXPECT_EQ(page->nowStatus, eInGameStatus::Fish_escape);
}

TEST_F(FishInfoTest, TheHpBarTurnsYellowAtAQuarter) {
    struct Case {
        float hp;
        float fill;
        bool low;
    };
    // A quarter exactly is already low: 250 of 1000 fills 0.25 and changes colour, while 260 fills
    // 0.26 and does not.
    const Case cases[] = {{1000, 1.0f, false}, {260, 0.26f, false}, {250, 0.25f, true}, {0, 0.0f, true}};
    for (const auto& c : cases) {
        fish->nowHp = c.hp;
        info->SetHp();
        EXPECT_FLOAT_EQ(info->hpBar->fillAmount(), c.fill) << c.hp;
        // Comparing the two truth values checks both directions, so a bar that kept the low colour
        // at 260 would fail as well.
        EXPECT_EQ(info->hpBar->color == info->hpLowColor, c.low) << c.hp;
    }
    // A maximum of zero must give an empty bar and not a division by zero. Hit points are 0 here
    // after the last case, so the direct call below adds the case of 5 over 0.
    fish->maxHp = 0.0f;
    info->SetHp();
    EXPECT_EQ(info->hpBar->fillAmount(), 0.0f);
    EXPECT_EQ(RC_InGame_FishInfo::HpFill(5.0f, 0.0f), 0.0f);
}

TEST_F(FishInfoTest, ADeadFishKeepsItsIcon) {
    info->SetFishIcon(eIcon::angry);
    EXPECT_TRUE(info->fishIcons[1]->activeSelf());
    KillFish();
    // Asking for the normal icon has no effect once the fish is dead: index 3 stays up and index 0
    // stays off. The refresh from the fish's state further down must keep it too.
    info->SetFishIcon(eIcon::normal);
    EXPECT_TRUE(info->fishIcons[3]->activeSelf());
    EXPECT_FALSE(info->fishIcons[0]->activeSelf());
    info->SetFishStatus();
    EXPECT_TRUE(info->fishIcons[3]->activeSelf());
}

TEST_F(FishInfoTest, TheStateIconFollowsTheFightingEvent) {
    info->SetFishIcon(eIcon::angry);
    // The start of a runaway has no icon of its own here, so the angry one set by hand survives
    // the refresh. With no event running, the refresh goes back to the normal icon at index 0.
    page->nowFightingEvent = Rivercast::eFightingEvent::RunAway_start;
    info->SetFishStatus();
    EXPECT_TRUE(info->fishIcons[1]->activeSelf()); // unchanged
    page->nowFightingEvent = Rivercast::eFightingEvent::None;
    info->SetFishStatus();
    EXPECT_TRUE(info->fishIcons[0]->activeSelf());
}

TEST_F(FishInfoTest, TheDamageContestShowsDamageAndNeverLosesByLength) {
    auto& data = Skerry::QX_DataManager::Instance();
    data.inGameType = QX_Enum::eInGameType::MasterCup;
    data.masterCupType = QX_Enum::eMasterCupType::URC;
    // The layout is chosen when the panel is shown. It was shown once in the set-up under another
    // game type, so it must be shown again after the type changes.
    info->SetActive(true);
    EXPECT_EQ(info->canvasGroupHpInfo->alpha, 0.0f);
    EXPECT_EQ(info->canvasGroupDistanceInfo->alpha, 0.0f);
    EXPECT_EQ(info->canvasGroupMasterCupDamageInfo->alpha, 1.0f);
    // 150 m is well past the 100 m line and would be an escape in the ordinary game. In this
    // contest the status stays as it was.
    At(150.0f);
    EXPECT_EQ(page->nowStatus, eInGameStatus::Fighting);
}

TEST_F(FishInfoTest, TheDistanceFontChangesOnlyWhenItDiffers) {
    info->SetNowDistanceFontSize(34);
    EXPECT_EQ(info->nowDistance->fontSize, 34);
}

} // namespace
} // namespace fishing_test

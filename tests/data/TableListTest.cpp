// The table list: every table, in load order, with its column count (the
// number of cells every row line must have).
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/TsvTableData.h"

namespace {

// Holds a hand-written copy of the table list against the one that TsvTableData reports, position
// by position. Adding, dropping, renaming or moving a table, or giving it another column,
// therefore fails here until the copy is changed too. No table text is parsed, so the test runs
// without the fixture that renews the process-wide state.
TEST(TableListTest, EveryTableInOrderWithItsColumnCount) {
    const std::vector<std::pair<std::string_view, std::size_t>> expected{
        {"BasicAttendance", 7},
        {"CharacterInfo", 38},
        {"Collection", 7},
        {"ContentsConnect", 6},
        {"ContentstutorialContents", 5},
        {"Contentsunlock", 4},
        {"DailySupplies", 9},
        {"Definedvalue", 5},
        {"EventDef", 5},
        {"EventAttendance", 8},
        {"ExternalUrl", 4},
        {"FinalPinCombo", 4},
        {"FinalPinInfo", 8},
        {"Fish", 73},
        {"FishAddLength", 5},
        {"FishEventCondition", 8},
        {"FishEventGroup", 5},
        {"FishEventGroupCondition", 5},
        {"FishEventList", 15},
        {"FishRarityRate", 8},
        {"FishRarityRateSub", 8},
        {"FishScale", 5},
        {"FishTank", 17},
        {"Global", 3},
        {"GradeShop", 9},
        {"Help", 3},
        {"InventorySlot", 6},
        {"Item", 55},
        {"Itemattribute", 5},
        {"ItemDrop", 12},
        {"ItemReinforce", 44},
        {"ItemSetOption", 15},
        {"ItemTrade", 34},
        {"LengthAddReward", 8},
        {"LevelupSupplies", 6},
        {"Mastercup", 14},
        {"MastercupReward", 10},
        {"MastercupTime", 9},
        {"MissionGroup", 5},
        {"MissionStage", 16},
        {"MissionDaily", 13},
        {"MissionAchieve", 10},
        {"MissionSudden", 12},
        {"MissionSuddenFirstRate", 4},
        {"MissionSuddenSecond", 6},
        {"MissionPlatformAchieve", 4},
        {"MissionItem", 3},
        {"MissionStageStory", 20},
        {"MissionSuddenStory", 18},
        {"Partner", 14},
        {"PartnerCheer", 56},
        {"PartnerItem", 49},
        {"PartnerSkillActive", 62},
        {"PartnerSkillActiveBuff", 13},
        {"PartnerSkillAuto", 63},
        {"PartnerSkillAutoBuff", 15},
        {"PartnerSkillPassive", 56},
        {"PartnerStatus", 45},
        {"PartnerFishing", 5},
        {"PartnerInfo", 4},
        {"PartnerFishBowl", 9},
        {"PartnerFishBowlAdd", 4},
        {"Partnerlevelupnoti", 6},
        {"Parts", 3},
        {"Pool", 9},
        {"PredationInfo", 12},
        {"RankReward", 7},
        {"Retry", 4},
        {"Shop", 25},
        {"ShopCategory", 6},
        {"TapCategory", 9},
        {"SeparationCategory", 5},
        {"ProductList", 26},
        {"StackBoostInfo", 4},
        {"Stage", 18},
        {"StagePenality", 9},
        {"StatusEffectDef", 35},
        {"SupplyBox", 4},
        {"TensionDamage", 7},
        {"Tier", 6},
        {"TutorialIntro", 9},
        {"TutorialChapter", 15},
        {"TutorialReward", 6},
        {"UserGradeExpList", 5},
        {"UserGradeLevel", 5},
        {"UserGradeModelMatch", 2}};
    const auto tables = TsvTableData::Tables();
    // The sizes must agree before the loop starts, because the loop runs over the expected list
    // and indexes the reported one with the same number.
    ASSERT_EQ(tables.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The printed position counts from one: i = 3 is reported as position 4, ContentsConnect.
        // A table inserted in the middle shifts all later ones, so the first position reported is
        // the one to look at.
        EXPECT_EQ(tables[i].name, expected[i].first) << "position " << i + 1;
        EXPECT_EQ(tables[i].columnCount, expected[i].second) << tables[i].name;
        EXPECT_EQ(tables[i].columnNames.size(), tables[i].columnCount) << tables[i].name;
        // Index comes first because the loader tests below rely on cell 0 being the row's key.
        EXPECT_EQ(tables[i].columnNames.front(), "Index") << tables[i].name;
    }
    // This number is a member of the store, apart from the list, so a new table has to change
    // both.
    EXPECT_EQ(TsvTableData().NumberOfTable, 86);
}

} // namespace

// Lookups that select rows by other columns than `Index`, at the edges of
// their bands, and the managers' own lookups.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/TableData.h"
#include "tests/data/TableFixture.h"

namespace {

using Skerry::QX_Enum;

// Loads a few written rows into one table at a time and checks the lookups of the store and of the
// static row managers against them. A single parse serves both, so tests may ask either one after
// Load. The rows are chosen for the edges: band limits, repeated matches, gaps and missing keys. A
// lookup that finds nothing may answer with null, an empty list, a neutral value or an exception,
// and the tests fix which answer belongs to which lookup.
class TableLookupTest : public data_test::TableTest {
protected:
    // Loads a table text that must give `rows` rows and no warning; the
    // callers assert it, so that a loader fault fails the test before any
    // row is used.
    ::testing::AssertionResult Load(const char* table, int rows, const std::string& text) {
        // The table name doubles as the path, which then appears in the loader's warnings.
        const int loaded = store.ParseTableText(table, table, text).loadedRows;
        // The list holds all warnings since the last renewal or clear, not just those of this
        // parse, so a warning that a lookup causes on purpose must be cleared before the next
        // Load.
        if (!warnings.empty()) return ::testing::AssertionFailure() << table << ": " << warnings.front();
        if (loaded != rows) return ::testing::AssertionFailure() << table << ": " << loaded << " rows, not " << rows;
        return ::testing::AssertionSuccess();
    }
    TableData store;
};

TEST_F(TableLookupTest, FishScaleBandsIncludeTheirUpperBound) {
    ASSERT_TRUE(Load("FishScale", 3, "h\n1\t50\t0.5\t0.6\t11\n2\t100\t1\t1.1\t12\n3\t200\t2\t2.2\t13"));
    struct Case {
        float length;
        float fighting, result;
        int particle;
    };
    const Case cases[] = {{0.0f, 0.5f, 0.6f, 11},   {50.0f, 0.5f, 0.6f, 11},   {50.5f, 1.0f, 1.1f, 12},
                          {100.0f, 1.0f, 1.1f, 12}, {200.0f, 2.0f, 2.2f, 13}, {200.1f, 1.0f, 1.0f, 0},
                          {250.0f, 1.0f, 1.0f, 0}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(store.GetFishScale(c.length, true), c.fighting) << c.length;
        EXPECT_FLOAT_EQ(store.GetFishScale(c.length, false), c.result) << c.length;
        EXPECT_EQ(store.GetFishWaterParticleIndex(c.length), c.particle) << c.length;
    }
}

// A length of 40 lies under both bounds. Row 1 wins with 3 although the bound of 50 is closer, so
// the rows of this table need ascending bounds for the narrower bands to be reached.
TEST_F(TableLookupTest, FishScaleTakesTheFirstQualifyingRowInFileOrder) {
    ASSERT_TRUE(Load("FishScale", 2, "h\n1\t100\t3\t3\t1\n2\t50\t5\t5\t2"));
    EXPECT_FLOAT_EQ(store.GetFishScale(40.0f, true), 3.0f);
}

TEST_F(TableLookupTest, FinalPinBandsHoldTheirLowerBoundOnly) {
    // Group 1: [0, 30) and [30, 70) in percent; group 2 elsewhere in the file.
    ASSERT_TRUE(Load("FinalPinInfo", 3,
         "h\n1\t1\t1\t0\t30\t1\t10\t1\n5\t2\t3\t0\t100\t3\t50\t1\n2\t1\t3\t30\t70\t2\t20\t1"));
    struct Case {
        float rate;
        int index;
    };
    // The rate is a fraction and the bands are in percent: 0.3 means 30 and opens the second band.
    // 0.7 means 70, which [30, 70) leaves out, so the lookup falls back to the group's first row,
    // as it does for 1.0 and -0.1.
    const Case cases[] = {{0.0f, 1}, {0.29f, 1}, {0.3f, 2}, {0.69f, 2}, {0.7f, 1}, {1.0f, 1}, {-0.1f, 1}};
    for (const auto& c : cases) EXPECT_EQ(store.GetTbFinalPinInfo(1, c.rate)->Index, c.index) << c.rate;
    // Without a rate the lookup returns the whole group in file order, even though a row of group
    // 2 stands between its two rows.
    const auto group = store.GetTbFinalPinInfo(1);
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group[0]->Index, 1);
    EXPECT_EQ(group[1]->Index, 2);
    EXPECT_TRUE(store.GetTbFinalPinInfo(9).empty());
    // An unknown group has no first row to fall back on, so the lookup with a rate throws where
    // the one without gives an empty list.
    EXPECT_THROW(store.GetTbFinalPinInfo(9, 0.5f), std::out_of_range);
}

TEST_F(TableLookupTest, StackBoostWalksTheKeysInOrder) {
    // Written out of key order: the lookup visits keys 1, 2, 3.
    ASSERT_TRUE(Load("StackBoostInfo", 3, "h\n2\t6\t10\t20\n1\t0\t5\t10\n3\t11\t20\t30"));
    struct Case {
        int stack;
        float ratio;
    };
    // Both ends of a band belong to it, and the percentage is returned as a fraction: 10 is the
    // end of 6 to 10 and gives 0.2. Above the last band the rate drops to 0 and does not stay at
    // 0.3.
    const Case cases[] = {{0, 0.1f}, {5, 0.1f}, {6, 0.2f}, {7, 0.2f}, {10, 0.2f}, {20, 0.3f}, {21, 0.0f}, {25, 0.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(store.GetTbStackBoostInfoDamageIncRate(c.stack), c.ratio) << c.stack;
}

// The walk asks for key after key and needs them to run on from 1. A stack of 5 is answered by key
// 1 before the gap is reached. A stack of 6 moves on to the missing key 2 and throws, although row
// 3 covers it.
TEST_F(TableLookupTest, StackBoostKeysWithAGapFail) {
    ASSERT_TRUE(Load("StackBoostInfo", 2, "h\n1\t0\t5\t10\n3\t6\t10\t20"));
    EXPECT_FLOAT_EQ(store.GetTbStackBoostInfoDamageIncRate(5), 0.1f);
    EXPECT_THROW(store.GetTbStackBoostInfoDamageIncRate(6), std::out_of_range);
}

TEST_F(TableLookupTest, RetryPriceStaysOnTheLastEntry) {
    ASSERT_TRUE(Load("Retry", 3, "h\n1\t6301|6301|6201\t10|20|30\t0|0|0\n2\t6101\t5\t0\n3\t6101|6101\t1\t0"));
    const auto three = store.GetRetry(1);
    struct Case {
        int retries;
        int index, count;
    };
    // The retry number is held within the list: -1 is priced like 0, and 3 or 10 like the last
    // position, 2. Item and count are taken from the same position, so retry 1 costs 20 of 6301
    // and retry 2 costs 30 of 6201.
    const Case cases[] = {{-1, 6301, 10}, {0, 6301, 10}, {1, 6301, 20}, {2, 6201, 30}, {3, 6201, 30}, {10, 6201, 30}};
    for (const auto& c : cases) {
        EXPECT_EQ(three->GetPrice(c.retries).costIndex, c.index) << c.retries;
        EXPECT_EQ(three->GetPrice(c.retries).costCount, c.count) << c.retries;
    }
    EXPECT_EQ(store.GetRetry(2)->GetPrice(4).costCount, 5);
    // Lists of different lengths: the shorter one bounds the price.
    EXPECT_EQ(store.GetRetry(3)->GetPrice(1).costCount, 1);
}

// The value is divided by 100 when the last cell is exactly 1: 25 becomes 0.25 there, but stays 25
// with 0 and also with 2. The enumeration's number is the row key, and an entry without a row
// throws instead of giving 0.
TEST_F(TableLookupTest, GlobalValuesInPercentAreDivided) {
    ASSERT_TRUE(Load("Global", 4, "h\n1\t25\t1\n2\t25\t0\n3\t25\t2\n14\t1000\t0"));
    EXPECT_FLOAT_EQ(store.GetTbGlobal(QX_Enum::eGlobal::DEFAULT_TENSION_UP_SPEED), 0.25f);
    EXPECT_FLOAT_EQ(store.GetTbGlobal(QX_Enum::eGlobal::DEFAULT_TENSION_DOWN_SPEED), 25.0f);
    EXPECT_FLOAT_EQ(store.GetTbGlobal(QX_Enum::eGlobal::FISH_EVENT_CHECK_TIME), 25.0f);
    EXPECT_FLOAT_EQ(store.GetTbGlobal(QX_Enum::eGlobal::MAX_TENSION), 1000.0f);
    EXPECT_THROW(store.GetTbGlobal(QX_Enum::eGlobal::CRI_MULTIPLE), std::out_of_range);
    EXPECT_EQ(store.GetGlobal(1), tb_Global::Manager.GetItemByIndex(1));
}

// The second cell forms the groups 0, 1 and 2, with two rows in group 0. The line count of 2 is
// thus neither the number of rows, 4, nor the number of distinct groups, 3.
TEST_F(TableLookupTest, TensionDamageGroups) {
    ASSERT_TRUE(Load("TensionDamage", 4, "h\n1\t0\t1\t20\t0\t0\t0\n2\t0\t2\t60\t0\t0\t0\n3\t1\t1\t30\t0\t0\t0\n4\t2\t1\t40\t0\t0\t0"));
    EXPECT_EQ(store.GetTbTensionDamageLineCount(), 2);
    const auto base = store.GetTbTensionDamageList(0);
    ASSERT_EQ(base.size(), 2u);
    EXPECT_EQ(base[1]->PositionRate, 60);
    EXPECT_EQ(store.GetTbTensionDamageList(2).size(), 1u);
    EXPECT_TRUE(store.GetTbTensionDamageList(5).empty());
}

TEST_F(TableLookupTest, FirstMatchingRows) {
    ASSERT_TRUE(Load("PredationInfo", 3, "h\n1\t10\t0\t0\t50\t0\t30\t6201\t5\t8001\t1\t0\n"
                          "2\t10\t0\t0\t60\t0\t30\t6201\t5\t8001\t1\t0\n"
                          "3\t10\t1\t0\t70\t0\t30\t6301\t2\t8002\t1\t0"));
    // Rows 1 and 2 both match the pair 10 and 0, and the earlier one is returned. A pair without a
    // row throws.
    EXPECT_EQ(store.GetPredationInfo(10, 0)->Index, 1);
    EXPECT_EQ(store.GetPredationInfo(10, 1)->Index, 3);
    EXPECT_THROW(store.GetPredationInfo(11, 0), std::out_of_range);

    ASSERT_TRUE(Load("FinalPinCombo", 3, "h\n1\t1\t0.1\t3\n2\t2\t0.2\t3\n3\t2\t0.9\t3"));
    EXPECT_EQ(store.GetTbFinalPinCombo(2)->Index, 2);
    // Unlike the predation lookup, this one reports a missing row with null, so callers must test
    // the result before using it.
    EXPECT_EQ(store.GetTbFinalPinCombo(5), nullptr);
    EXPECT_EQ(store.GetFinalPinComboCount(), 3);

    // These 14 cells are the same in all three rows. With four cells before and two after they
    // make the 20 that the table needs; one more or less and the line would be skipped.
    const std::string story = "\t0\tani\t1\tL\t0\t0\tR\t0\t0\t0\t0\t0\t0\t0";
    ASSERT_TRUE(Load("MissionStageStory", 3, "h\n1\t11\t100\t1" + story + "\tsnd\t0\n2\t12\t100\t2" + story +
                                  "\t0\t0\n3\t13\t100\t1" + story + "\t0\t0"));
    const auto wait = store.GetMissionStageStory(100, 1);
    ASSERT_EQ(wait.size(), 2u);
    EXPECT_EQ(wait[0]->StoryId, 11);
    EXPECT_EQ(wait[1]->StoryId, 13);
    EXPECT_TRUE(store.GetMissionStageStory(100, 3).empty());
    // The table behind this lookup has not been loaded in this test, and the answer is an empty
    // list, not an error.
    EXPECT_TRUE(store.GetMissionSuddenStory(100, 1).empty());
}

TEST_F(TableLookupTest, ManagerLookups) {
    ASSERT_TRUE(Load("LengthAddReward", 3, "h\n1\t0\t1\t1\t1\t1\t1\t1\n2\t50\t2\t2\t2\t2\t2\t2\n3\t50\t3\t3\t3\t3\t3\t3"));
    EXPECT_EQ(tb_LengthAddReward::Manager.GetItemByPercent(0)->Index, 1);
    // The lookup wants exactly one match: 50 stands in two rows and throws just as 100 does, which
    // stands in none.
    EXPECT_THROW(tb_LengthAddReward::Manager.GetItemByPercent(50), std::out_of_range);
    EXPECT_THROW(tb_LengthAddReward::Manager.GetItemByPercent(100), std::out_of_range);
    // These are the nearest values outside the range. 100 itself is inside it, as shown above by
    // out_of_range instead of invalid_argument.
    for (int percent : {-1, 101}) {
        try {
            tb_LengthAddReward::Manager.GetItemByPercent(percent);
            // Reached when the call does not throw. The exception is caught by hand because its
            // message is checked as well, which EXPECT_THROW cannot do.
            ADD_FAILURE() << percent;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "Invalid Percent Value " + std::to_string(percent));
        }
    }

    ASSERT_TRUE(Load("SupplyBox", 3, "h\n1\t2101\t1|2|2\t10|20|30\n2\t2102\t1\t10\n3\t2102\t2\t20"));
    EXPECT_EQ(tb_SupplyBox::Manager.GetItemByItemIndex(2101)->DropIndex, (std::vector<int>{10, 20, 30}));
    // Two rows for item 2102 are as much an error as none for 2103; neither is settled by taking
    // the first row.
    EXPECT_THROW(tb_SupplyBox::Manager.GetItemByItemIndex(2102), std::out_of_range);
    EXPECT_THROW(tb_SupplyBox::Manager.GetItemByItemIndex(2103), std::out_of_range);

    ASSERT_TRUE(Load("UserGradeLevel", 2, "h\n1\t1\t1\t100\t0\n2\t2\t1\t200\t100"));
    EXPECT_EQ(tb_UserGradeLevel::Manager.GetItemByGradeLevel(2)->Index, 2);
    EXPECT_THROW(tb_UserGradeLevel::Manager.GetItemByGradeLevel(3), std::out_of_range);

    ASSERT_TRUE(Load("PartnerFishing", 3, "h\n1\t5\t1\t3\t0\n2\t6\t1\t2\t0\n3\t5\t1\t5\t0"));
    // Stage 5 has two rows, with 3 and 5, and the larger value counts. An unknown stage gives 1,
    // which leaves a product unchanged, together with a warning.
    EXPECT_EQ(tb_PartnerFishing::Manager.GetHookMaxMultiple(5), 5);
    EXPECT_EQ(tb_PartnerFishing::Manager.GetHookMaxMultiple(7), 1);
    EXPECT_EQ(warnings, std::vector<std::string>{"tb_PartnerFishing : Invalid StageIndex : 7"});
    // The warning just checked was wanted. Left in the list, it would make the next Load report a
    // failure.
    warnings.clear();

    ASSERT_TRUE(Load("PartnerInfo", 4, "h\n1\t70001\t1\t5\n2\t70001\t2\t1\n3\t70002\t2\t1\n4\t70002\t2\t3"));
    EXPECT_EQ(tb_PartnerInfo::Manager.GetPartnerInfoTypeData(70001, 2)->Index, 2);
    // Partner 70002 has two rows of type 2, so this lookup also refuses an ambiguous match.
    EXPECT_THROW(tb_PartnerInfo::Manager.GetPartnerInfoTypeData(70002, 2), std::out_of_range);
    EXPECT_THROW(tb_PartnerInfo::Manager.GetPartnerInfoTypeData(70003, 1), std::out_of_range);

    ASSERT_TRUE(Load("ContentstutorialContents", 3, "h\n1\t2\t10\ta\t0\n2\t1\t11\tb\t0\n3\t2\t12\tc\t0"));
    const auto room = tb_ContentstutorialContents::Manager.GetContents(2);
    ASSERT_EQ(room.size(), 2u);
    EXPECT_EQ(room[1]->StoryId, 12);
    EXPECT_TRUE(tb_ContentstutorialContents::Manager.GetContents(9).empty());
}

TEST_F(TableLookupTest, PartnerRowsByPartnerSkillAndLevel) {
    using data_test::SampleLine;
    // Sets just the three cells the lookups compare. SampleLine fills the others with cells that
    // parse, so the tests need not spell out the wide rows.
    const auto status = [](int index, int partner, int level) {
        return SampleLine<tb_PartnerStatus>({{0, std::to_string(index)}, {1, std::to_string(partner)}, {2, std::to_string(level)}});
    };
    // The levels come as 1, 3, 2, 3, so the maximum cannot be read off the last row or the row
    // count, and level 3 occurs twice to show that GetItem takes the first.
    ASSERT_TRUE(Load("PartnerStatus", 4, data_test::TableText({status(1, 70001, 1), status(2, 70001, 3), status(3, 70001, 2), status(4, 70001, 3)})));
    EXPECT_EQ(tb_PartnerStatus::Manager.GetItem(70001, 3)->Index, 2);
    EXPECT_EQ(tb_PartnerStatus::Manager.GetItem(70001, 4), nullptr);
    EXPECT_EQ(tb_PartnerStatus::Manager.GetMaxLevel(70001), 3);
    // A partner without rows has no maximum, so this throws, while GetItem answers a missing level
    // with null.
    EXPECT_THROW(tb_PartnerStatus::Manager.GetMaxLevel(70002), std::out_of_range);

    // Returns the replaced cells and not a finished line, because two row types with the same
    // leading columns use it.
    const auto skill = [](int index, int skillId, int level, int partner) {
        return std::map<std::size_t, std::string>{{0, std::to_string(index)}, {1, std::to_string(skillId)},
                                                  {2, std::to_string(level)}, {3, std::to_string(partner)}};
    };
    ASSERT_TRUE(Load("PartnerSkillActive", 2, data_test::TableText({SampleLine<tb_PartnerSkillActive>(skill(1, 500, 1, 70001)),
                                                     SampleLine<tb_PartnerSkillActive>(skill(2, 500, 1, 70001))})));
    // The lookup takes partner, skill, level, whereas the cells stand in the order skill, level,
    // partner. All three must match, and of two equal rows the first is returned.
    EXPECT_EQ(tb_PartnerSkillActive::Manager.GetItem(70001, 500, 1)->Index, 1);
    EXPECT_EQ(tb_PartnerSkillActive::Manager.GetItem(70001, 500, 0), nullptr);
    EXPECT_EQ(tb_PartnerSkillActive::Manager.GetItem(70002, 500, 1), nullptr);

    ASSERT_TRUE(Load("PartnerSkillPassive", 2, data_test::TableText({SampleLine<tb_PartnerSkillPassive>(skill(1, 300, 1, 70001)),
                                                      SampleLine<tb_PartnerSkillPassive>(skill(2, 300, 2, 70001))})));
    EXPECT_EQ(tb_PartnerSkillPassive::Manager.GetItem(70001, 300, 2)->Index, 2);
    EXPECT_EQ(tb_PartnerSkillPassive::Manager.GetItem(70001, 300, 3), nullptr);

    // Buffs are found by their id alone, the first in file order.
    const auto buff = [](int index, int skillId, int partner) {
        return SampleLine<tb_PartnerSkillAutoBuff>({{0, std::to_string(index)}, {1, std::to_string(skillId)}, {4, std::to_string(partner)}});
    };
    ASSERT_TRUE(Load("PartnerSkillAutoBuff", 2, data_test::TableText({buff(1, 900, 70002), buff(2, 900, 70001)})));
    EXPECT_EQ(tb_PartnerSkillAutoBuff::Manager.GetItemBySkillId(900)->Index, 1);
    EXPECT_EQ(tb_PartnerSkillAutoBuff::Manager.GetItemBySkillId(901), nullptr);

    const auto cheer = [](int index, int cheerId, int level) {
        return SampleLine<tb_PartnerCheer>({{0, std::to_string(index)}, {1, std::to_string(cheerId)}, {4, std::to_string(level)}});
    };
    // Level 0 is an ordinary level with a row of its own, not a mark for a missing one.
    ASSERT_TRUE(Load("PartnerCheer", 2, data_test::TableText({cheer(1, 2, 0), cheer(2, 2, 1)})));
    EXPECT_EQ(tb_PartnerCheer::Manager.GetItem(2, 0)->Index, 1);
    EXPECT_EQ(tb_PartnerCheer::Manager.GetItem(2, 2), nullptr);

    const auto reinforce = [](int index, int track, int level) {
        return SampleLine<tb_ItemReinforce>({{0, std::to_string(index)}, {1, std::to_string(track)}, {2, std::to_string(level)}});
    };
    ASSERT_TRUE(Load("ItemReinforce", 3, data_test::TableText({reinforce(1, 7, 2), reinforce(2, 8, 1), reinforce(3, 7, 1)})));
    const auto track = tb_ItemReinforce::Manager.GetItemReinforceList(7);
    ASSERT_EQ(track.size(), 2u);
    // The list keeps file order and is not sorted by level: level 2 comes before level 1 because
    // its row does.
    EXPECT_EQ(track[0]->ReinforceLv, 2);
    EXPECT_TRUE(tb_ItemReinforce::Manager.GetItemReinforceList(9).empty());
}

} // namespace

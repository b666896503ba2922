// Derived rows: every ability array reads its run of cells at the run's
// positions, divided unless the kind is whole-valued; the counted pair and
// triple arrays; the values divided in place.
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/TsvTableData.h"
#include "framework/QX_Define.h"
#include "tests/data/TableFixture.h"

namespace {

using data_test::SampleLine;
using data_test::TableTest;

// LoadOne parses a one-line table into the current store, and the tests then read the row back by
// Index 100. Different tables can share a store. A test that loads the same table again, or goes
// on after a failed load, calls Fresh first.
class DerivedRowTest : public TableTest {
public:
    // Loads one line of `table`: success when it gave its row and no warning.
    // Callers assert it before they use the row.
    template <class Row>
    ::testing::AssertionResult LoadOne(const char* table, const std::map<std::size_t, std::string>& replaced = {}) {
        // The sample line fills its cells with numbers made from their positions, and `replaced`
        // overwrites chosen cells by position. An expected value therefore also tells which cell
        // was read.
        const int loaded = store->ParseTableText(table, table, data_test::TableText({SampleLine<Row>(replaced)})).loadedRows;
        // Warnings are looked at before the row count, so the message names the cause. They add up
        // across calls: one left from an earlier load makes a later good load fail.
        if (!warnings.empty()) return ::testing::AssertionFailure() << table << ": " << warnings.front();
        if (loaded != 1) return ::testing::AssertionFailure() << table << ": " << loaded << " rows, not 1";
        return ::testing::AssertionSuccess();
    }
    // Replaces the store and resets the fixture's own state. The test of bad counts compares the
    // whole warning list, so it relies on starting from an empty one.
    void Fresh() {
        Renew();
        store = std::make_unique<TsvTableData>();
    }
    std::unique_ptr<TsvTableData> store = std::make_unique<TsvTableData>();
};

// The ability arrays differ in length and so in type. Copying them into a vector lets one function
// type serve all the cases.
template <class Array>
std::vector<float> Floats(const Array& a) {
    return std::vector<float>(a.begin(), a.end());
}

struct AbilityCase {
    const char* table;
    std::size_t firstCell; // the cell of kind 1
    // Counts entry 0, which has no cell. A length of 30 from cell 31 therefore covers kinds 1 to
    // 29 at cells 31 to 59.
    std::size_t length;
    bool (*isInteger)(int); // null: every kind divided
    float divisor;
    // The row type is a template argument and can't be kept in a table of cases, so each case
    // wraps its own LoadOne call.
    std::function<::testing::AssertionResult(DerivedRowTest&)> load;
    std::function<std::vector<float>(const TsvTableData&)> ability; // of the row with Index 100
};

// The divisor for all the cases below but the two buff tables, which divide by 100.
constexpr float kDiv = Skerry::QX_Define::ABILITY_DIVISION_VALUE;

TEST_F(DerivedRowTest, AbilityArraysSitAtTheirCellPositions) {
    const AbilityCase cases[] = {
        {"Fish", 31, 30, &BaseTable::CheckIntegerValueForFishAbility, kDiv,
         [](DerivedRowTest& t) { return t.LoadOne<tb_Fish>("Fish"); },
         [](const TsvTableData& s) { return Floats(s.GetFish(100)->Ability); }},
        {"StatusEffectDef", 6, 30, &BaseTable::CheckIntegerValueForFishAbility, kDiv,
         [](DerivedRowTest& t) { return t.LoadOne<tb_StatusEffectDef>("StatusEffectDef"); },
         [](const TsvTableData& s) { return Floats(s.GetStatusEffectDef(100)->Ability); }},
        {"CharacterInfo", 6, 33, &BaseTable::CheckIntegerValueForAbility, kDiv,
         [](DerivedRowTest& t) { return t.LoadOne<tb_CharacterInfo>("CharacterInfo"); },
         [](const TsvTableData& s) { return Floats(s.GetCharacterInfo(100)->Ability); }},
        {"Item", 21, 33, &BaseTable::CheckIntegerValueForAbility, kDiv,
         [](DerivedRowTest& t) { return t.LoadOne<tb_Item>("Item"); },
         [](const TsvTableData& s) { return Floats(s.GetItem(100)->Ability); }},
        {"ItemReinforce", 12, 33, nullptr, kDiv,
         [](DerivedRowTest& t) { return t.LoadOne<tb_ItemReinforce>("ItemReinforce"); },
         [](const TsvTableData& s) { return Floats(s.GetItemReinforce(100)->ReinforceAbility); }},
        {"PartnerStatus", 5, 33, &BaseTable::CheckIntegerValueForAbility, kDiv,
         [](DerivedRowTest& t) { return t.LoadOne<tb_PartnerStatus>("PartnerStatus"); },
         [](const TsvTableData& s) { return Floats(s.GetPartnerStatus(100)->Ability); }},
        {"PartnerItem", 15, 33, &BaseTable::CheckIntegerValueForAbility, kDiv,
         [](DerivedRowTest& t) { return t.LoadOne<tb_PartnerItem>("PartnerItem"); },
         [](const TsvTableData& s) { return Floats(s.GetPartnerItem(100)->Ability); }},
        {"PartnerCheer", 22, 33, &BaseTable::CheckIntegerValueForAbility, kDiv,
         [](DerivedRowTest& t) { return t.LoadOne<tb_PartnerCheer>("PartnerCheer"); },
         [](const TsvTableData& s) { return Floats(s.GetPartnerCheer(100)->Ability); }},
        {"PartnerSkillPassive", 23, 33, &BaseTable::CheckIntegerValueForAbility, kDiv,
         [](DerivedRowTest& t) { return t.LoadOne<tb_PartnerSkillPassive>("PartnerSkillPassive"); },
         [](const TsvTableData& s) { return Floats(s.GetPartnerSkillPassive(100)->Ability); }},
        {"PartnerSkillActive", 29, 33, &BaseTable::CheckIntegerValueForAbility, kDiv,
         [](DerivedRowTest& t) { return t.LoadOne<tb_PartnerSkillActive>("PartnerSkillActive"); },
         [](const TsvTableData& s) { return Floats(s.GetPartnerSkillActive(100)->Ability); }},
        {"PartnerSkillAuto", 30, 33, &BaseTable::CheckIntegerValueForAbility, kDiv,
         [](DerivedRowTest& t) { return t.LoadOne<tb_PartnerSkillAuto>("PartnerSkillAuto"); },
         [](const TsvTableData& s) { return Floats(s.GetPartnerSkillAuto(100)->Ability); }},
        {"PartnerSkillActiveBuff", 6, 6, &BaseTable::CheckIntegerValueForActiveBuffAbility, 100.0f,
         [](DerivedRowTest& t) { return t.LoadOne<tb_PartnerSkillActiveBuff>("PartnerSkillActiveBuff"); },
         [](const TsvTableData& s) { return Floats(s.GetPartnerSkillActiveBuff(100)->Ability); }},
        {"PartnerSkillAutoBuff", 6, 8, &BaseTable::CheckIntegerValueForAutoBuffAbility, 100.0f,
         [](DerivedRowTest& t) { return t.LoadOne<tb_PartnerSkillAutoBuff>("PartnerSkillAutoBuff"); },
         [](const TsvTableData& s) { return Floats(s.GetPartnerSkillAutoBuff(100)->Ability); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // Each case gets a new store, so a warning from one table can't fail the next.
        Fresh();
        // Must stop the test on failure, since the next line reads through the row with Index 100.
        ASSERT_TRUE(c.load(*this));
        const auto ability = c.ability(*store);
        ASSERT_EQ(ability.size(), c.length);
        // Kinds count from 1, so the entry at 0 is filled from no cell and must stay zero.
        EXPECT_EQ(ability[0], 0.0f);
        // For PartnerSkillActiveBuff the run starts at cell 6. Kind 1 reads 106 and is divided to
        // 1.06, while kind 2 reads 107 from cell 7 and keeps it, being whole-valued.
        for (std::size_t t = 1; t < c.length; ++t) {
            // Sample cells hold 100 + their position.
            const float cell = static_cast<float>(100 + c.firstCell + t - 1);
            const bool whole = c.isInteger != nullptr && c.isInteger(static_cast<int>(t));
            EXPECT_FLOAT_EQ(ability[t], whole ? cell : cell / c.divisor) << "kind " << t;
        }
    }
}

// The position test above asks these same functions what to expect, so it can't notice a wrong
// kind in them. The lists here are written out by hand to pin them down.
TEST_F(DerivedRowTest, WholeValuedKinds) {
    struct Case {
        bool (*test)(int);
        std::vector<int> whole;
        int max;
    };
    const Case cases[] = {
        {&BaseTable::CheckIntegerValueForAbility, {1, 2, 5, 11}, 33},
        {&BaseTable::CheckIntegerValueForFishAbility, {1, 3, 4, 5, 24, 28}, 30},
        {&BaseTable::CheckIntegerValueForAutoBuffAbility, {1, 2, 4, 6}, 9},
        {&BaseTable::CheckIntegerValueForActiveBuffAbility, {2, 4}, 7},
    };
    for (const auto& c : cases) {
        // Runs past both ends, from -2 to one above max, so kinds outside the range are checked to
        // be not whole-valued. For a max of 33 the last kind tried is 34.
        for (int kind = -2; kind <= c.max + 1; ++kind) {
            const bool expected = std::find(c.whole.begin(), c.whole.end(), kind) != c.whole.end();
            EXPECT_EQ(c.test(kind), expected) << "kind " << kind;
        }
    }
}

// The four loads go to different tables, so they can share one store without Fresh.
TEST_F(DerivedRowTest, MaterialTriplesInOrder) {
    ASSERT_TRUE(LoadOne<tb_PartnerSkillActive>("PartnerSkillActive"));
    ASSERT_TRUE(LoadOne<tb_PartnerSkillAuto>("PartnerSkillAuto"));
    ASSERT_TRUE(LoadOne<tb_PartnerSkillPassive>("PartnerSkillPassive"));
    ASSERT_TRUE(LoadOne<tb_PartnerCheer>("PartnerCheer"));
    struct Case {
        const char* table;
        int first;
        std::array<int, 5> types, ids, counts;
    };
    // Generic because the four row types are unrelated and have only the names of these three
    // arrays in common.
    auto row = [](int first, const auto& r) {
        Case c{"", first, r->MaterialTypes, r->MaterialIds, r->MaterialCounts};
        return c;
    };
    const Case cases[] = {row(7, store->GetPartnerSkillActive(100)), row(8, store->GetPartnerSkillAuto(100)),
                          row(8, store->GetPartnerSkillPassive(100)), row(7, store->GetPartnerCheer(100))};
    for (const auto& c : cases) {
        for (int j = 0; j < 5; ++j) {
            // Triple j takes three cells in a row from first + 3j: type, id, count. With first 7
            // and j = 2 these are cells 13, 14 and 15, holding 113, 114 and 115. For PartnerCheer
            // the last triple ends at cell 21, right before its ability run at 22.
            EXPECT_EQ(c.types[j], 100 + c.first + 3 * j);
            EXPECT_EQ(c.ids[j], 100 + c.first + 3 * j + 1);
            EXPECT_EQ(c.counts[j], 100 + c.first + 3 * j + 2);
        }
    }
}

TEST_F(DerivedRowTest, CountedPairsUseOnlyTheirCount) {
    // Fish event pairs: (type, value) at cells 5 + 2j, 6 + 2j, as read.
    ASSERT_TRUE(LoadOne<tb_FishEventList>("FishEventList", {{4, "2"}}));
    const auto event = store->GetFishEventList(100);
    // The sample line has numbers in the later pair cells too, so a size of 2 shows that the count
    // in cell 4 sets the length and not the cells that are filled.
    ASSERT_EQ(event->AbilityType_Normalized.size(), 2u);
    // Pair 1 has its type in cell 7 and its value in cell 8, hence 107 here and 108 as the second
    // value below.
    EXPECT_EQ(static_cast<int>(event->AbilityType_Normalized[1]), 107);
    EXPECT_EQ(event->AbilityValue_Normalized, (std::vector<float>{106.0f, 108.0f}));

    // Set options divide the value unless the pair's kind is whole-valued.
    ASSERT_TRUE(LoadOne<tb_ItemSetOption>("ItemSetOption", {{4, "2"}, {5, "1"}, {6, "20"}, {7, "3"}, {8, "150"}}));
    const auto set = store->GetItemSetOption(100);
    EXPECT_EQ(set->OptionAbilityType_Normalized, (std::vector<int>{1, 3}));
    ASSERT_EQ(set->OptionAbilityValue_Normalized.size(), 2u);
    EXPECT_FLOAT_EQ(set->OptionAbilityValue_Normalized[0], 20.0f);
    EXPECT_FLOAT_EQ(set->OptionAbilityValue_Normalized[1], 0.15f);

    // The count is in cell 8 and the triples of type, index and count follow from cell 9. The
    // second starts at cell 12, which gives 112, 113 and 114.
    ASSERT_TRUE(LoadOne<tb_ItemTrade>("ItemTrade", {{8, "2"}}));
    const auto trade = store->GetItemTrade(100);
    EXPECT_EQ(trade->NeedItemType_Normalized, (std::vector<int>{109, 112}));
    EXPECT_EQ(trade->NeedItemIndex_Normalized, (std::vector<int>{110, 113}));
    EXPECT_EQ(trade->NeedItemCount_Normalized, (std::vector<int>{111, 114}));
}

TEST_F(DerivedRowTest, CountsOutsideTheirBoundFailTheRow) {
    struct Case {
        const char* table;
        std::function<::testing::AssertionResult(DerivedRowTest&, const std::string&)> load;
        // The good counts are the two ends of the allowed range and the bad ones lie one step
        // outside it. They are texts because they go into the cell as written.
        std::vector<std::string> good, bad;
    };
    const Case cases[] = {
        {"FishEventList", [](DerivedRowTest& t, const std::string& n) { return t.LoadOne<tb_FishEventList>("FishEventList", {{4, n}}); },
         {"0", "5"}, {"6", "-1"}},
        {"ItemSetOption", [](DerivedRowTest& t, const std::string& n) { return t.LoadOne<tb_ItemSetOption>("ItemSetOption", {{4, n}}); },
         {"0", "5"}, {"6", "-1"}},
        {"ItemTrade", [](DerivedRowTest& t, const std::string& n) { return t.LoadOne<tb_ItemTrade>("ItemTrade", {{8, n}}); },
         {"0", "8"}, {"9", "-1"}},
    };
    for (const auto& c : cases) {
        for (const auto& n : c.good) {
            Fresh();
            EXPECT_TRUE(c.load(*this, n)) << c.table << " count " << n;
        }
        for (const auto& n : c.bad) {
            // Needed before each count: the loads reuse the same table and Index, and the bad
            // count before has left a warning behind.
            Fresh();
            // This alone would also pass for a row that loaded with a warning. LoadOne fails for
            // either reason, so the next line pins down which warning came.
            EXPECT_FALSE(c.load(*this, n)) << c.table << " count " << n;
            EXPECT_EQ(warnings, std::vector<std::string>{TsvTableData::BadLineWarning(c.table, 2)});
        }
    }
}

TEST_F(DerivedRowTest, ValuesDividedOnce) {
    // Cells 3, 4 and 6 are percentages and are divided by 100, so 40 becomes 0.4. Cells 5 and 7
    // are kept as read. Dividing twice would turn 0.4 into 0.004.
    ASSERT_TRUE(LoadOne<tb_FinalPinInfo>("FinalPinInfo", {{3, "40"}, {4, "60"}, {5, "1.5"}, {6, "25"}, {7, "2"}}));
    const auto pin = store->GetFinalPinInfo(100);
    EXPECT_FLOAT_EQ(pin->MinRange, 0.4f);
    EXPECT_FLOAT_EQ(pin->MaxRange, 0.6f);
    EXPECT_FLOAT_EQ(pin->TensionDecRate, 0.25f);
    EXPECT_FLOAT_EQ(pin->PinDamageMultiple, 1.5f);
    EXPECT_FLOAT_EQ(pin->CoolTime, 2.0f);

    ASSERT_TRUE(LoadOne<tb_FishEventCondition>("FishEventCondition", {{7, "30"}}));
    // This row keeps both forms: the value as read, 30, and beside it the divided one, 0.3. Only
    // the second may change.
    EXPECT_FLOAT_EQ(store->GetFishEventCondition(100)->FishEventRate, 30.0f);
    EXPECT_FLOAT_EQ(store->GetFishEventCondition(100)->FishEventRate_Normalized, 0.3f);

    ASSERT_TRUE(LoadOne<tb_StackBoostInfo>("StackBoostInfo", {{3, "25"}}));
    EXPECT_FLOAT_EQ(store->GetStackBoostInfo(100)->DamageRatio_Normalized, 0.25f);

    // Cell 17 is a single number, while cells 18 and 19 are lists whose elements are divided one
    // by one: the third of "10|20|30" becomes 0.3. A cell without a separator, like "5.5", gives a
    // list of one, here 0.055.
    ASSERT_TRUE(LoadOne<tb_Item>("Item", {{17, "150"}, {18, "10|20|30"}, {19, "5.5"}}));
    const auto item = store->GetItem(100);
    EXPECT_FLOAT_EQ(item->MainOption1_Percent, 1.5f);
    // Stops the test when the size is wrong, since the next line reads element 2.
    ASSERT_EQ(item->MainOption2_Percent.size(), 3u);
    EXPECT_FLOAT_EQ(item->MainOption2_Percent[2], 0.3f);
    ASSERT_EQ(item->SubOption1_Percent.size(), 1u);
    EXPECT_FLOAT_EQ(item->SubOption1_Percent[0], 0.055f);
}

// These lists are static and need no loaded table. DefaultStatus is compared in full, order
// included, while for AllStatus just the two ends are checked, so a change in its middle passes
// here.
TEST_F(DerivedRowTest, PartnerStatusKindLists) {
    using A = Skerry::QX_Enum::eAbilityType;
    EXPECT_EQ(tb_PartnerStatusEx::DefaultStatus,
              (std::array<A, 10>{A::Atk, A::Str, A::CriRate, A::AddDamage, A::RareRate, A::BigFishRate,
                                 A::LineLength, A::Elasticity, A::AccuracyRate, A::DragLength}));
    EXPECT_EQ(tb_PartnerStatusEx::AllStatus.front(), A::Atk);
    EXPECT_EQ(tb_PartnerStatusEx::AllStatus.back(), A::FinalPinDamageInc);
}

} // namespace

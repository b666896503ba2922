// The rules every table loader follows: lines, cells, skipped rows and their
// warning, the two homes of a row, file order.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/TsvTableData.h"
#include "tests/data/TableFixture.h"

namespace {

using data_test::TableTest;

struct RuleCase {
    const char* rule;
    std::string text;
    std::vector<int> loaded;      // the Index of every loaded row, in order
    std::vector<int> warnedLines; // the line numbers warned about, in order
};

class TableLoaderTest : public TableTest {};

TEST_F(TableLoaderTest, RowRules) {
    const RuleCase cases[] = {
        {"header skipped even when it holds a row", "1\tA\t2\n3\tB\t4", {3}, {}},
        {"empty text is an empty table", "", {}, {}},
        {"header alone is an empty table", "Index\tName\tHelpDetailCount", {}, {}},
        {"a final line feed leaves an empty last line", "h\n1\tA\t2\n", {1}, {3}},
        {"a trailing tab makes one cell too many", "h\n1\tA\t2\t\n2\tB\t3", {2}, {2}},
        {"one cell too few", "h\n1\tA\n2\tB\t3", {2}, {2}},
        {"an empty line between rows", "h\n1\tA\t2\n\n2\tB\t3", {1, 2}, {3}},
        {"a cell that does not parse", "h\nx\tA\t2\n2\tB\t1.5\n3\tC\t3", {3}, {2, 3}},
        {"a duplicate Index keeps the first row", "h\n5\tA\t1\n5\tB\t2\n6\tC\t3", {5, 6}, {3}},
        {"file order is kept", "h\n9\tA\t1\n2\tB\t1\n5\tC\t1", {9, 2, 5}, {}},
        {"line feeds alone cut lines", "h\n1\tA\r\t2\r\n2\tB\t3", {1, 2}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // SetUp runs once for the whole test, not once for each case. Without this call the
        // warnings of earlier cases would still be in the list that is compared below.
        Renew();
        TsvTableData store;
        store.ParseTableText("Help", "new_table/Help.txt", c.text);
        std::vector<int> loaded;
        for (const auto& row : store.GetHelpRaw()) loaded.push_back(row->Index);
        EXPECT_EQ(loaded, c.loaded);
        // Whole warning texts are compared in order, so a surplus warning fails the case just as a
        // missing one does.
        std::vector<std::string> expected;
        for (int line : c.warnedLines) expected.push_back(TsvTableData::BadLineWarning("new_table/Help.txt", line));
        EXPECT_EQ(warnings, expected);
    }
}

// The wording is written out here because the other tests build their expected warnings with
// BadLineWarning itself and would follow any change to it.
TEST_F(TableLoaderTest, WarningNamesThePathAndTheLine) {
    EXPECT_EQ(TsvTableData::BadLineWarning("new_table/Help.txt", 3),
              "[Path: new_table/Help.txt, Row: 3] 잘못된 데이타로 읽을 수 없습니다.");
}

// The store and the static manager are separate containers, so the refusal of the second row with
// key 5 is checked in both.
TEST_F(TableLoaderTest, DuplicateKeepsTheFirstRowInBothHomes) {
    TsvTableData store;
    store.ParseTableText("Help", "Help.txt", "h\n5\tfirst\t1\n5\tsecond\t2");
    ASSERT_EQ(store.GetHelpCount(), 1);
    EXPECT_EQ(store.GetHelp(5)->Name, "first");
    EXPECT_EQ(tb_Help::Manager.GetItemByIndex(5)->Name, "first");
    EXPECT_EQ(tb_Help::Objects().size(), 1u);
}

// Lines end at the line feed, so a carriage return before it belongs to the last cell. A text
// column keeps it, as in "ios\r", while "1\r" in a number column still reads as 1.
TEST_F(TableLoaderTest, CarriageReturnsStayInTextCellsOnly) {
    TsvTableData store;
    store.ParseTableText("ExternalUrl", "ExternalUrl.txt", "h\r\n2\tinfo\thttps://a.example\tios\r\n7\ti\ta\tb");
    ASSERT_EQ(store.GetExternalUrlCount(), 2);
    EXPECT_EQ(store.GetExternalUrl(2)->Ios, "ios\r");
    store.ParseTableText("Global", "Global.txt", "h\r\n3\t25\t1\r\n4\t1.5\t0\r");
    ASSERT_EQ(store.GetGlobalCount(), 2);
    EXPECT_EQ(store.GetGlobal(3)->IsPercent, 1);
    EXPECT_FLOAT_EQ(store.GetGlobal(4)->DefaultValue, 1.5f);
}

TEST_F(TableLoaderTest, ARealTooSmallForItsColumnLoadsAsZero) {
    TsvTableData store;
    store.ParseTableText("Global", "Global.txt", "h\n3\t1e-50\t0\n4\t-1e-400\t0\n5\t1e39\t0");
    ASSERT_EQ(store.GetGlobalCount(), 2);
    EXPECT_EQ(store.GetGlobal(3)->DefaultValue, 0.0f);
    // The sign survives the rounding to zero. A comparison with 0.0f could not show this, because
    // -0.0f equals 0.0f.
    EXPECT_TRUE(std::signbit(store.GetGlobal(4)->DefaultValue));
    EXPECT_EQ(store.GetGlobal(5), nullptr);
    EXPECT_EQ(warnings, std::vector<std::string>{TsvTableData::BadLineWarning("Global.txt", 4)});
}

TEST_F(TableLoaderTest, BothRoutesGiveTheSameRowInFileOrder) {
    TsvTableData store;
    const std::string text = data_test::TableText({data_test::SampleLine<tb_Fish>({{0, "30"}}),
                                                   data_test::SampleLine<tb_Fish>({{0, "10"}}),
                                                   data_test::SampleLine<tb_Fish>({{0, "20"}})});
    store.ParseTableText("Fish", "Fish.txt", text);
    ASSERT_TRUE(warnings.empty());
    ASSERT_EQ(store.GetFishCount(), 3);
    // The keys are out of numeric order on purpose of the check: a container sorted by key would
    // give 10, 20, 30 and fail.
    const std::vector<int> order{30, 10, 20};
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto viaStore = store.GetFish(order[i]);
        ASSERT_NE(viaStore, nullptr);
        // These comparisons are between pointers, so they require one row object shared by both
        // homes, not two rows with equal contents.
        EXPECT_EQ(viaStore, tb_Fish::Manager.GetItemByIndex(order[i]));
        EXPECT_EQ(store.GetFishRaw().Objects()[i], viaStore);
        EXPECT_EQ(tb_Fish::Objects()[i], viaStore);
    }
    // An unknown key gives null on both routes and does not throw, so a caller has to test the
    // result.
    EXPECT_EQ(store.GetFish(99), nullptr);
    EXPECT_EQ(tb_Fish::Manager.GetItemByIndex(99), nullptr);
}

// An enumeration cell may hold a name or a number: "Clothes" and "31" load as the same value.
// "Cloth" is no such name, so the third row is skipped with the single warning.
TEST_F(TableLoaderTest, EnumAndDateColumnsLoad) {
    TsvTableData store;
    store.ParseTableText("PartnerItem", "PartnerItem.txt",
                         data_test::TableText({data_test::SampleLine<tb_PartnerItem>({{0, "7001"}, {2, "Clothes"}, {3, "HairRoot"}}),
                                               data_test::SampleLine<tb_PartnerItem>({{0, "7002"}, {2, "31"}}),
                                               data_test::SampleLine<tb_PartnerItem>({{0, "7003"}, {2, "Cloth"}})}));
    ASSERT_EQ(store.GetPartnerItemCount(), 2);
    EXPECT_EQ(store.GetPartnerItem(7001)->ItemType, PartnerItemType::Clothes);
    EXPECT_EQ(store.GetPartnerItem(7001)->ItemPartsType, PartnerPartsType::HairRoot);
    EXPECT_EQ(store.GetPartnerItem(7002)->ItemType, PartnerItemType::Clothes);
    EXPECT_EQ(warnings.size(), 1u);

    // Date cells that are not replaced hold "None", which loads as no date, as EndDate shows. The
    // word is case-sensitive: "none" does not parse, so the second row is skipped.
    store.ParseTableText("Shop", "Shop.txt",
                         data_test::TableText({data_test::SampleLine<tb_Shop>({{0, "1"}, {6, "Package"}, {10, "2026-01-02 03:04:05"}}),
                                               data_test::SampleLine<tb_Shop>({{0, "2"}, {10, "none"}})}));
    ASSERT_EQ(store.GetShopCount(), 1);
    EXPECT_EQ(store.GetShop(1)->ShopType, ShopType::Package);
    ASSERT_TRUE(store.GetShop(1)->StartDate.has_value());
    EXPECT_EQ(store.GetShop(1)->StartDate->Day(), 2);
    EXPECT_FALSE(store.GetShop(1)->EndDate.has_value());
}

// These row types have managers although no table text fills them here. Lookups by Index on an
// empty manager return null, and the table name is unknown to FindTable.
TEST_F(TableLoaderTest, TablesWithoutAFileKeepEmptyManagers) {
    EXPECT_TRUE(tb_PartnerBuff::Objects().empty());
    EXPECT_TRUE(tb_LevelPackage::Objects().empty());
    EXPECT_TRUE(tb_FishLengthReward::Objects().empty());
    EXPECT_EQ(tb_MissionGoogleAchieve::Manager.GetItemByIndex(1), nullptr);
    EXPECT_EQ(tb_Contentstutorial::Manager.GetItemByIndex(1), nullptr);
    EXPECT_EQ(tb_ItemReinforceTrans::Manager.GetItemByIndex(1), nullptr);
    EXPECT_EQ(TsvTableData::FindTable("PartnerBuff"), nullptr);
}

// ---------------------------------------------------------------- random tables

template <class T>
std::string RandomCell(data_test::RandomCells& random) {
    // Whatever is not int, float or string gets a list of whole numbers, so this suits row types
    // whose remaining columns are such lists, not enumerations or dates.
    if constexpr (std::is_same_v<T, int>) return random.Int();
    else if constexpr (std::is_same_v<T, float>) return random.Real();
    else if constexpr (std::is_same_v<T, std::string>) return random.Text();
    else return random.IntList();
}

template <class T>
bool SameValue(const T& a, const T& b) {
    // Comparing bits tells -0.0f from 0.0f, which == would take for equal, and lets a NaN match
    // the same NaN, which == would not.
    if constexpr (std::is_same_v<T, float>) return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    else return a == b;
}

// What the loader's rules give for a text, cell by cell through TableCell:
// the rows that load, in file order, and the skipped line numbers.
template <class Row>
std::pair<std::vector<std::shared_ptr<Row>>, std::vector<int>> ReadByTheRules(std::string_view text) {
    constexpr auto columns = Row::Columns();
    std::vector<std::shared_ptr<Row>> rows;
    std::vector<int> skipped;
    std::set<int> keys;
    const auto header = text.find('\n');
    // Without a line feed the whole text is the header. This covers the empty text too: no rows
    // and no skipped lines.
    if (header == std::string_view::npos) return {rows, skipped};
    std::string_view rest = text.substr(header + 1);
    for (int line = 2;; ++line) {
        const auto lineFeed = rest.find('\n');
        const std::string_view lineText = rest.substr(0, lineFeed);
        std::vector<std::string_view> cells;
        // Cutting yields at least one cell: an empty line gives one empty cell, and "1\tA\t" gives
        // three, the last of them empty.
        for (std::string_view cut = lineText;;) {
            const auto tab = cut.find('\t');
            cells.push_back(cut.substr(0, tab));
            if (tab == std::string_view::npos) break;
            cut.remove_prefix(tab + 1);
        }
        auto row = std::make_shared<Row>();
        // The order of these conditions matters. The cell count comes first so that cells[k++]
        // stays in range. The key is inserted last, so a line that fails earlier does not use it
        // up: a broken row with key 5 followed by a good one with key 5 loads the good one.
        const bool ok = cells.size() == Row::ColumnCount() &&
                        std::apply([&](auto... member) {
                            std::size_t k = 0;
                            // The fold over && runs left to right and stops at the first cell that
                            // fails, which keeps k in step with the column being parsed.
                            return (TableCell::Parse(cells[k++], (*row).*member) && ...);
                        }, columns) &&
                        row->PostProcess(std::span<const std::string_view>(cells)) && keys.insert(row->Index).second;
        if (ok) rows.push_back(row);
        else skipped.push_back(line);
        // The test for the end comes after the line has been handled, so the empty line behind a
        // final line feed is still read and counted as skipped.
        if (lineFeed == std::string_view::npos) break;
        rest.remove_prefix(lineFeed + 1);
    }
    return {rows, skipped};
}

// Random tables of `Row`: lines of random cells, some with a cell too many
// or too few, some empty, keys that repeat, short last lines with or without
// a final line feed; what loads must be what the rules give, to the bit.
template <class Row>
void ExpectRandomTablesLoadByTheRules(unsigned seed, int tables, int rare) {
    // The fixed seed makes a run repeatable. A larger `rare` means fewer unusual number cells and
    // so more rows that load.
    data_test::RandomCells random(seed, rare);
    int loaded = 0;
    constexpr auto columns = Row::Columns();
    for (int t = 0; t < tables; ++t) {
        std::string text = random.Pick(30) ? "header" : "";
        // Three tables in four have 0 to 11 lines, the rest up to 199; with 0 the text may be the
        // header alone.
        const int lines = random.Below(random.Pick(4) ? 12 : 200);
        for (int l = 0; l < lines; ++l) {
            text += '\n';
            if (!random.Pick(40)) continue;
            std::vector<std::string> cells;
            std::apply([&](auto... member) {
                (cells.push_back(RandomCell<std::remove_cvref_t<decltype(std::declval<Row&>().*member)>>(random)), ...);
            }, columns);
            // Keys from a small range, so that some repeat.
            if (random.Pick(8)) cells[0] = std::to_string(random.Below(lines + 5));
            // Both changes can hit the same line. The cell count is then right again, but the last
            // cell is a whole number whatever its column holds.
            if (!random.Pick(30)) cells.pop_back();
            if (!random.Pick(30)) cells.push_back(random.Int());
            for (std::size_t k = 0; k < cells.size(); ++k) {
                if (k) text += '\t';
                text += cells[k];
            }
        }
        if (!random.Pick(3)) text += '\n';
        // If no line feed was added just before, these digits lengthen the last cell instead of
        // starting a line: "12" may become "1257".
        if (!random.Pick(4)) text += std::to_string(random.Below(100)); // a short last line

        const auto [expected, skipped] = ReadByTheRules<Row>(text);
        // Both containers are local and new for each table, so keys from an earlier text cannot
        // count as duplicates and the static managers stay out of it.
        TableRows<Row> dictionary, manager;
        const TableLoadReport report = TableLoader::Load(text, dictionary, manager);
        ASSERT_EQ(report.skippedLines, skipped) << text;
        ASSERT_EQ(report.loadedRows, static_cast<int>(expected.size())) << text;
        ASSERT_EQ(dictionary.Count(), static_cast<int>(expected.size()));
        ASSERT_EQ(manager.Count(), static_cast<int>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Row& got = *dictionary.Objects()[i];
            ASSERT_EQ(manager.Objects()[i].get(), &got);
            const Row& want = *expected[i];
            std::size_t k = 0;
            std::apply([&](auto... member) {
                auto same = [&](auto m) { EXPECT_TRUE(SameValue(got.*m, want.*m)) << "row " << i << " column " << k++; };
                (same(member), ...);
            }, columns);
            // The ability array is not among the columns compared above, and not all row types
            // have one, so it is compared separately, byte for byte, where it exists.
            if constexpr (requires { got.Ability; }) {
                EXPECT_EQ(std::memcmp(got.Ability.data(), want.Ability.data(), sizeof got.Ability), 0) << "row " << i;
            }
            // The EXPECT checks above let the loop go on. Stopping here prints the failing text
            // once and leaves before further tables add their own failures.
            if (::testing::Test::HasFailure()) FAIL() << text;
        }
        loaded += report.loadedRows;
    }
    // Enough rows load for the comparison to mean something.
    EXPECT_GT(loaded, tables);
}

// The wider the row, the rarer unusual cells must be for whole rows still to load. If each of 73
// cells is regular 399 times in 400, about 83 lines in 100 have no unusual cell; at 19 times in 20
// it would be about 2 in 100.
TEST(TableLoaderRandomTest, RandomTablesLoadAsTheirCellsReadOneByOne) {
    // Whole numbers, texts and lists (with the derived ability array, read
    // from the cells again); reals.
    ExpectRandomTablesLoadByTheRules<tb_FishEx>(1, 150, 400);
    ExpectRandomTablesLoadByTheRules<tb_FishEventListEx>(2, 300, 60);
    ExpectRandomTablesLoadByTheRules<tb_FishEventConditionEx>(3, 300, 20);
}

} // namespace

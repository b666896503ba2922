// The rules every table loader follows: lines, cells, skipped rows and their
// warning, the two homes of a row, file order.
#include <cmath>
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
        Renew();
        TsvTableData store;
        store.ParseTableText("Help", "new_table/Help.txt", c.text);
        std::vector<int> loaded;
        for (const auto& row : store.GetHelpRaw()) loaded.push_back(row->Index);
        EXPECT_EQ(loaded, c.loaded);
        std::vector<std::string> expected;
        for (int line : c.warnedLines) expected.push_back(TsvTableData::BadLineWarning("new_table/Help.txt", line));
        EXPECT_EQ(warnings, expected);
    }
}

TEST_F(TableLoaderTest, WarningNamesThePathAndTheLine) {
    EXPECT_EQ(TsvTableData::BadLineWarning("new_table/Help.txt", 3),
              "[Path: new_table/Help.txt, Row: 3] 잘못된 데이타로 읽을 수 없습니다.");
}

TEST_F(TableLoaderTest, DuplicateKeepsTheFirstRowInBothHomes) {
    TsvTableData store;
    store.ParseTableText("Help", "Help.txt", "h\n5\tfirst\t1\n5\tsecond\t2");
    ASSERT_EQ(store.GetHelpCount(), 1);
    EXPECT_EQ(store.GetHelp(5)->Name, "first");
    EXPECT_EQ(tb_Help::Manager.GetItemByIndex(5)->Name, "first");
    EXPECT_EQ(tb_Help::Objects().size(), 1u);
}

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
    const std::vector<int> order{30, 10, 20};
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto viaStore = store.GetFish(order[i]);
        ASSERT_NE(viaStore, nullptr);
        EXPECT_EQ(viaStore, tb_Fish::Manager.GetItemByIndex(order[i]));
        EXPECT_EQ(store.GetFishRaw().Objects()[i], viaStore);
        EXPECT_EQ(tb_Fish::Objects()[i], viaStore);
    }
    EXPECT_EQ(store.GetFish(99), nullptr);
    EXPECT_EQ(tb_Fish::Manager.GetItemByIndex(99), nullptr);
}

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

    store.ParseTableText("Shop", "Shop.txt",
                         data_test::TableText({data_test::SampleLine<tb_Shop>({{0, "1"}, {6, "Package"}, {10, "2026-01-02 03:04:05"}}),
                                               data_test::SampleLine<tb_Shop>({{0, "2"}, {10, "none"}})}));
    ASSERT_EQ(store.GetShopCount(), 1);
    EXPECT_EQ(store.GetShop(1)->ShopType, ShopType::Package);
    ASSERT_TRUE(store.GetShop(1)->StartDate.has_value());
    EXPECT_EQ(store.GetShop(1)->StartDate->Day(), 2);
    EXPECT_FALSE(store.GetShop(1)->EndDate.has_value());
}

TEST_F(TableLoaderTest, TablesWithoutAFileKeepEmptyManagers) {
    EXPECT_TRUE(tb_PartnerBuff::Objects().empty());
    EXPECT_TRUE(tb_LevelPackage::Objects().empty());
    EXPECT_TRUE(tb_FishLengthReward::Objects().empty());
    EXPECT_EQ(tb_MissionGoogleAchieve::Manager.GetItemByIndex(1), nullptr);
    EXPECT_EQ(tb_Contentstutorial::Manager.GetItemByIndex(1), nullptr);
    EXPECT_EQ(tb_ItemReinforceTrans::Manager.GetItemByIndex(1), nullptr);
    EXPECT_EQ(TsvTableData::FindTable("PartnerBuff"), nullptr);
}

} // namespace

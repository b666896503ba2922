// The shop models on their own and against the loopback server: the
// catalogue lists of one shop state, the three package flags at their
// edges, purchases for in-game currencies and a refused one, the grade shop
// list, redraw and buy, and the supply boxes' previews, merges and marks.
#include "tests/shop/ShopFixture.h"

#include "data/tables/tb_Definedvalue.h"
#include "data/tables/tb_ItemDrop.h"
#include "data/tables/tb_PartnerItem.h"
#include "data/tables/tb_ShopCategory.h"
#include "data/tables/tb_SupplyBox.h"
#include "data/tables/tb_TapCategory.h"
#include "framework/NetFormat.h"
#include "missions/tutorial/TutorialManager.h"

#include <limits>

namespace shop_test {
namespace {

using items_test::ItemRow;
using testing::FakeResponse;
namespace Param = Rivercast::Service::Param;
using Rivercast::Service::ShopInfomaitionService;

// Builds one ProductList line in the format LoadTable takes. The six arguments are plain ints in
// the order index, shop, tab, sort, kind, item, so swapping two of them still compiles and only
// shows up as a wrong list. InappId stays "0" and EventName comes from the index: 15001 gives
// "p15001".
std::string Product(int index, int shop, int tab, int tapSort, int kind, int item) {
    return Line<tb_ProductList>({{"Index", std::to_string(index)}, {"ShopIndex", std::to_string(shop)},
                                 {"TapIndex", std::to_string(tab)}, {"TapSort", std::to_string(tapSort)},
                                 {"ItemType", std::to_string(kind)}, {"ItemIndex", std::to_string(item)},
                                 {"InappId", "0"}, {"EventName", "p" + std::to_string(index)}});
}

// Adds two helpers to the shop fixture: Answer decides what the server says next, and Await then
// drives the request to its end. Register the answer before starting the request it is meant for.
class ShopModelTest : public ShopTest {
protected:
    // Runs frames until the handle has finished.
    template <class H>
    void Await(const H& handle) {
        // ASSERT_TRUE returns from Await alone, not from the test that called it. After a handle
        // that does not finish, the test is marked failed but runs on, so later failures may be
        // mere consequences.
        ASSERT_TRUE(Finish(handle));
        Settle(3);
    }
    // Routes a successful reply, code 1000, to the path. The fields are raw JSON members without
    // outer braces or a leading comma; an empty string gives just {"code":1000}. A later call for
    // the same path takes over from the earlier one, which the tests use to change the reply
    // between requests. Refused replies need another code and are routed by hand.
    void Answer(const char* path, const std::string& fields) {
        server.Route("POST", path, FakeResponse::Text(200, "{\"code\":1000" + (fields.empty() ? "" : "," + fields) + "}"));
    }
};

TEST_F(ShopModelTest, CatalogueListsFollowTheShopStateAndTheTables) {
    // Sort runs against Index for categories 1 and 2, so the expected {2, 1} cannot come from
    // table order. Category 3 has a row but is absent from the shop state and must not be listed.
    LoadTable("ShopCategory", {Line<tb_ShopCategory>({{"Index", "1"}, {"Sort", "2"}}),
                               Line<tb_ShopCategory>({{"Index", "2"}, {"Sort", "1"}}),
                               Line<tb_ShopCategory>({{"Index", "3"}, {"Sort", "5"}})});
    LoadTable("TapCategory", {Line<tb_TapCategory>({{"Index", "11"}, {"ShopIndex", "1"}, {"Sort", "2"}, {"EventMatch", "ev1|ev2"}}),
                              Line<tb_TapCategory>({{"Index", "12"}, {"ShopIndex", "1"}, {"Sort", "1"}}),
                              Line<tb_TapCategory>({{"Index", "21"}, {"ShopIndex", "2"}, {"Sort", "1"}})});
    // Neither 6101 nor 7001 gets an Item row. The null checks on ItemList further down depend on
    // that, so adding such a row here would break them.
    LoadTable("Item", {ItemRow(1002, 1), ItemRow(21001, 21)});
    LoadTable("PartnerItem", {Line<tb_PartnerItem>({{"Index", "7001"}, {"ItemType", "38"}})});
    // Within tab 11, TapSort gives 15005, 15002, 15006, 15001, 15004. Product 15005 would come
    // first but is missing from the server's product list, so a lost filter shows at once. 15007
    // is the sole product of tab 12 and is not on sale either.
    LoadTable("ProductList", {Product(15001, 1, 11, 3, 0, 6101), Product(15002, 1, 11, 1, 1, 1002),
                              Product(15005, 1, 11, 0, 1, 1002), Product(15006, 1, 11, 2, 38, 7001),
                              Product(15004, 1, 11, 4, 21, 21001), Product(15007, 1, 12, 1, 1, 1002)});
    Answer("/shop/v2/info", R"("shop_idxes":[1,2,9],"shop_tab_idxes":[11,21,12],)"
                            R"("products":[{"index":15001,"buy_count":1},{"index":15002,"buy_count":0},)"
                            R"({"index":15004,"buy_count":2},{"index":15006,"buy_count":0}])");
    auto shop = Model<ShopViewModel>();
    Await(shop->RequestShopInfo());

    std::vector<int> indexes;
    for (const auto& row : shop->GetShopCategoryList()) indexes.push_back(row->Index);
    EXPECT_EQ(indexes, (std::vector<int>{2, 1})); // by Sort; 9 has no row
    indexes.clear();
    for (const auto& row : shop->GetTabCategoryList(1)) indexes.push_back(row->Index);
    EXPECT_EQ(indexes, (std::vector<int>{12, 11})); // 21 belongs to another category
    // EventMatch is split at the bar, so "ev1|ev2" on tab 11 yields two names. Tab 12 has no
    // EventMatch and adds nothing, not even an empty string.
    EXPECT_EQ(shop->GetEventProduct(1), (std::vector<std::string>{"ev1", "ev2"}));
    // The second argument is a position in the sorted tab list, not a tab index: position 1 is tab
    // 11 and position 0 is tab 12. This call also builds the list that GetItemProductByIndex reads
    // by position below, so it has to come first.
    EXPECT_EQ(shop->ListUpShopProduct(1, 1), 4); // 15005 is not on sale
    indexes.clear();
    for (int k = 0; k < 4; ++k) indexes.push_back(shop->GetItemProductByIndex(k).ProductList->Index);
    EXPECT_EQ(indexes, (std::vector<int>{15002, 15006, 15001, 15004}));
    // Position 1 is product 15006 of kind 38, whose goods are looked up in PartnerItem instead of
    // Item. One of the two pointers is therefore null, and a caller has to check before using
    // either.
    EXPECT_EQ(shop->GetItemProductByIndex(1).ItemList, nullptr);
    ASSERT_NE(shop->GetItemProductByIndex(1).PartnerItemList, nullptr);
    ASSERT_NE(shop->GetItemProductByIndex(3).ItemList, nullptr); // a supply box by its item row
    EXPECT_EQ(shop->GetItemProductByIndex(3).ItemList->Index, 21001);
    EXPECT_EQ(shop->GetItemProductByIndex(2).ItemList, nullptr); // currency 6101 has no item row
    EXPECT_TRUE(shop->GetLimitSaleTime().empty());
    EXPECT_EQ(shop->ListUpShopProduct(1, 0), 0);

    // Counts set by purchases live until the next state replaces them.
    shop->SetBuyValidCount(15002, 5);
    // Product 99999 is not in the shop state, so this count is dropped rather than stored, and
    // reading it back gives 0.
    shop->SetBuyValidCount(99999, 5);
    EXPECT_EQ(shop->GetBuyValidCount(15002), 5);
    EXPECT_EQ(shop->GetBuyValidCount(99999), 0);
    // This state has no categories, one event, and a count of 1 for product 15002. The count of 5
    // set above must give way to 1, which shows that a new state replaces counts instead of adding
    // to them or keeping the larger.
    Answer("/shop/v2/info", R"("shop_idxes":[],"events":[{"event_id":"e"}],"products":[{"index":15002,"buy_count":1}])");
    Await(shop->RequestShopInfo());
    EXPECT_EQ(shop->GetBuyValidCount(15002), 1);
    EXPECT_TRUE(shop->GetShopCategoryList().empty());
    EXPECT_EQ(shop->GetLimitSaleTime().size(), 1u);
}

// The three flags do not follow their inputs by themselves. After a change of level, shop state,
// package list or tutorial, the matching check method has to run before the flag is read, and each
// loop below keeps to that order.
TEST_F(ShopModelTest, PackageFlagsAtTheirEdges) {
    auto shop = Model<ShopViewModel>();
    ShopInfomaitionService::ResponseContext state;
    state.products.emplace();
    // Band n is tied to product 15268 + n, so band 1 looks at 15269 and band 4 at 15272. Product
    // 15271 has a buy count of 1, which is why band 3 is expected to be off while its neighbours
    // are on.
    for (auto [index, count] : {std::pair{15269, 0}, {15270, 0}, {15271, 1}, {15272, 0}}) {
        auto p = std::make_shared<Param::UserShopProductEx>();
        p->index = index;
        p->buy_count = count;
        state.products->push_back(p);
    }
    shop->UpdateShopInfo(state);
    struct Special {
        int level, band;
        bool on;
    };
    // For the tested levels from 9 to 44 the band equals the level divided by nine, rounded down:
    // 17 gives 1, 18 gives 2, 44 gives 4. Levels 8 and 45 lie just outside and give band 0 with
    // the flag off.
    for (const auto& c : {Special{8, 0, false}, Special{9, 1, true}, Special{17, 1, true}, Special{18, 2, true},
                          Special{26, 2, true}, Special{27, 3, false}, Special{44, 4, true}, Special{45, 0, false}}) {
        player->SetPlayerLevel(c.level);
        shop->CheckSpecialPackage();
        EXPECT_EQ(shop->SpecialPackageIndex, c.band) << c.level;
        EXPECT_EQ(shop->IsSpecialPackage.Value(), c.on) << c.level;
    }
    // A shop state without the band's product: off.
    state.products->pop_back();
    // The entry removed was the last one pushed, 15272, which is band 4's product; reordering the
    // list above would remove another band's. Level 44 still yields band 4, since the band depends
    // on the level, but the flag needs the product as well.
    shop->UpdateShopInfo(state);
    player->SetPlayerLevel(44);
    shop->CheckSpecialPackage();
    EXPECT_EQ(shop->SpecialPackageIndex, 4);
    EXPECT_FALSE(shop->IsSpecialPackage.Value());

    struct Grow {
        std::vector<const char*> flags; // one package per entry; none: no package
        bool tutorial;
        bool on;
    };
    // The place of a nonzero flag matters: "1|1|0" is off and "0|0|1" is on. No package at all
    // counts as on, and a running tutorial turns either case off. The unreadable part in "5|x"
    // gives off without an exception. In the last case one qualifying package is enough, and the
    // second one with zeros does not cancel it.
    const Grow grows[] = {{{"1|1|0"}, false, false}, {{"0|0|1"}, false, true}, {{"0"}, false, false},
                          {{}, false, true},         {{"0|0|1"}, true, false}, {{}, true, false},
                          {{"5|x"}, false, false},   {{"0|3", "0|0"}, false, true}};
    std::vector<bool> seen;
    shop->IsGrowPackage.Subscribe([&](bool v) { seen.push_back(v); });
    for (const auto& g : grows) {
        ShopViewModel::LvlUpList list;
        for (const char* f : g.flags) {
            auto p = std::make_shared<Param::LvlUpProductInfo>();
            p->supply_flags = f;
            list.push_back(p);
        }
        shop->SetGrowPackageList(list);
        TutorialManager::Instance()->isTutorial = g.tutorial;
        // Emptying the record first ensures that seen.back() comes from this very call. Several
        // neighbouring cases have the same result, so the check also proves that subscribers hear
        // of a value that did not change.
        seen.clear();
        shop->IsGrowPackageIconActivate();
        EXPECT_EQ(shop->IsGrowPackage.Value(), g.on) << (g.flags.empty() ? "none" : g.flags[0]) << g.tutorial;
        EXPECT_EQ(seen.back(), g.on); // always reaches subscribers
    }
    // The tutorial manager is a single shared instance, so a flag left set here would carry over
    // into later checks in the same process.
    TutorialManager::Instance()->isTutorial = false;

    struct Daily {
        std::vector<int> products;
        bool on;
    };
    // Products 15168 and 15169 turn the flag on, 15170 does not, and one match in a longer list
    // suffices. An empty list means off here, the opposite of the grow packages above.
    for (const auto& d : {Daily{{15170}, false}, Daily{{15169}, true}, Daily{{15170, 15168}, true}, Daily{{}, false}}) {
        ShopViewModel::DSList list;
        for (int index : d.products) {
            auto p = std::make_shared<Param::DSProductInfo>();
            p->daily_supply_idx = index;
            list.push_back(p);
        }
        shop->SetDailyPackageList(list);
        shop->IsDailyPackageIconActivate();
        EXPECT_EQ(shop->IsDailyPackage.Value(), d.on);
    }
    // The lists come from the server; the flags are not recomputed there.
    Answer("/shop/v2/dsp", R"("active_ds_prdcts":[{"daily_supply_idx":15168}])");
    int refreshed = 0;
    // The last loop case left the flag off with an empty list. The reply now brings 15168, which
    // would turn it on, yet it stays off because a refresh replaces the list and runs the callback
    // without calling IsDailyPackageIconActivate.
    Await(shop->RefreshDailyPackageInfo([&] { ++refreshed; }));
    EXPECT_EQ(shop->DailyPackageList().size(), 1u);
    EXPECT_FALSE(shop->IsDailyPackage.Value());
    Answer("/shop/v2/lvlup", R"("active_items":[{"supply_flags":"1|0"}])");
    Await(shop->RefreshGrowPackageInfo([&] { ++refreshed; }));
    EXPECT_EQ(*shop->GrowPackageList().at(0)->supply_flags, "1|0");
    EXPECT_EQ(refreshed, 2);
}

TEST_F(ShopModelTest, PurchasesForCurrenciesApplyTheirGoodsAndARefusedOneNothing) {
    LoadTable("Item", {ItemRow(1002, 1, {{"Durability", "100"}}), ItemRow(21001, 21)});
    LoadTable("PartnerItem", {Line<tb_PartnerItem>({{"Index", "7001"}, {"ItemType", "38"}, {"ItemStack", "99"}})});
    LoadTable("SupplyBox", {Line<tb_SupplyBox>({{"Index", "1"}, {"ItemIndex", "21001"}})});
    LoadTable("ProductList", {Product(15002, 1, 11, 1, 1, 1002), Product(15003, 1, 11, 1, 38, 7001),
                              Product(15004, 1, 11, 1, 21, 21001)});
    auto shop = Model<ShopViewModel>();
    ShopInfomaitionService::ResponseContext state;
    state.products.emplace();
    // The products must be in the shop state before buying. A count for an unknown product is
    // dropped, so without this step the buy counts checked below would read 0 even after a
    // successful purchase.
    for (int index : {15002, 15003, 15004}) {
        auto p = std::make_shared<Param::UserShopProductEx>();
        p->index = index;
        state.products->push_back(p);
    }
    shop->UpdateShopInfo(state);
    // Returns a copy of the table row. The lookup result is dereferenced unchecked, so the index
    // must be one of the rows loaded above.
    const auto product = [](int index) { return *tb_ProductList::Manager.GetItemByIndex(index); };
    int callbacks = 0;

    // Refused: the default popup, and nothing changes.
    server.Route("POST", "/shop/v2/buy", FakeResponse::Text(200, R"({"code":1215,"buy_count":9,"player":{"coin":5}})"));
    shop->PurchaseItemShop(product(15002), [&] { ++callbacks; });
    ASSERT_TRUE(PumpUntil([&] { return !screens.popups.empty(); }));
    Settle(3);
    EXPECT_EQ(screens.popups, (std::vector<std::string>{"ProtocolResult_1215"}));
    EXPECT_EQ(shop->GetBuyValidCount(15002), 0);
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetCoin(), 0);
    EXPECT_EQ(Rivercast::GameIoc::InventoryViewModel()->GetHaveItemListFromType(1), nullptr);
    EXPECT_EQ(callbacks, 0);

    // One reply serves all three purchases and holds an item, a partner item and a supply box
    // together. Each purchase method takes just its own kind of goods from it, so the partner bag
    // must still be empty after the item purchase although the reply had something for it.
    Answer("/shop/v2/buy", R"("buy_count":1,"player":{"coin":40},"payment_flag":1,)"
                           R"("item":{"idx":9,"item_type":1,"item_idx":1002,"count":1},)"
                           R"("partner_inven":{"idx":8,"item_idx":7001,"count":3},)"
                           R"("supply_box":{"idx":7,"item_idx":21001,"count":1})");
    shop->PurchaseItemShop(product(15002), [&] { ++callbacks; });
    Settle(1);
    ASSERT_TRUE(PumpUntil([&] { return callbacks == 1; }));
    EXPECT_EQ(shop->GetBuyValidCount(15002), 1);
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetCoin(), 40);
    ASSERT_EQ(Rivercast::GameIoc::InventoryViewModel()->GetHaveItemListFromType(1)->size(), 1u);
    EXPECT_EQ(Rivercast::GameIoc::InventoryViewModel()->GetHaveItemListFromType(1)->at(0)->newMarkCount, 1);
    EXPECT_TRUE(Rivercast::GameIoc::PartnerViewModel()->Inventory().empty()); // only the item's goods

    shop->PurchasePartnerItemShop(product(15003), [&] { ++callbacks; });
    ASSERT_TRUE(PumpUntil([&] { return callbacks == 2; }));
    ASSERT_EQ(Rivercast::GameIoc::PartnerViewModel()->Inventory().size(), 1u);
    EXPECT_TRUE(Rivercast::GameIoc::PartnerViewModel()->InventoryNewIcon().Value());

    // This purchase takes no callback and is awaited through its handle, so the callback count
    // stays at 2. It also raises IsNewSupplyBox, which adding a box does not do by itself; the
    // purchase therefore includes the notification check.
    Await(shop->PurchaseSupplyBox(product(15004)));
    ASSERT_EQ(Rivercast::GameIoc::SupplyBoxViewModel()->GetSupplyBoxCount(), 1);
    EXPECT_TRUE(Rivercast::GameIoc::SupplyBoxViewModel()->IsNewSupplyBox.Value());
    EXPECT_EQ(shop->GetBuyValidCount(15004), 1);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(Rivercast::GameIoc::InventoryViewModel()->GetHaveItemListFromType(1)->size(), 1u);
}

TEST_F(ShopModelTest, GradeShopListRedrawAndBuy) {
    // Groups are the rows 4 to 7 in file order; row 2 is the redraw price.
    LoadTable("Definedvalue", {Line<tb_Definedvalue>({{"Index", "5"}, {"Field2", "20"}}),
                               Line<tb_Definedvalue>({{"Index", "2"}, {"Field1", "6301"}, {"Field2", "50"}}),
                               Line<tb_Definedvalue>({{"Index", "4"}, {"Field2", "10"}}),
                               Line<tb_Definedvalue>({{"Index", "8"}, {"Field2", "99"}}),
                               Line<tb_Definedvalue>({{"Index", "6"}, {"Field2", "30"}}),
                               Line<tb_Definedvalue>({{"Index", "7"}, {"Field2", "40"}})});
    LoadTable("Item", {ItemRow(1002, 1, {{"Durability", "100"}})});
    auto grade = Model<GradeShopViewModel>();
    // Group ids count from 1 in file order, not by row index or limit. Row 5 comes first and
    // becomes group 1 with limit 20, row 4 becomes group 2 with limit 10. Row 8 lies outside the
    // range, so there are four groups and id 5 gives null.
    ASSERT_EQ(grade->GradeGroups().size(), 4u);
    EXPECT_EQ(grade->GetGradeGroupDesc(1)->LimitGradeLevel, 20);
    EXPECT_EQ(grade->GetGradeGroupDesc(2)->LimitGradeLevel, 10);
    EXPECT_EQ(grade->GetGradeGroupDesc(4)->LimitGradeLevel, 40);
    EXPECT_EQ(grade->GetGradeGroupDesc(5), nullptr);
    EXPECT_EQ(grade->CurrencyIndex(), 6301);
    EXPECT_EQ(grade->CurrencyAmount(), 50);
    EXPECT_EQ(grade->RefreshRemainingCount().Value(), 5);
    // Level 25 meets the limits 20 and 10 of groups 1 and 2, and group 1 is returned. Level 5 is
    // below all four limits and gives null, so callers have to check the result. The limit itself
    // is included: group 3 opens at 30, not at 29.
    EXPECT_EQ(grade->GetGradeGroupByGradeLevel(25)->Id, 1);
    EXPECT_EQ(grade->GetGradeGroupByGradeLevel(5), nullptr);
    EXPECT_TRUE(grade->IsUsableGradeGroup(3, 30));
    EXPECT_FALSE(grade->IsUsableGradeGroup(3, 29));

    const std::string list = R"("user_grade_item_list":[{"gs_purchase_key":31,"grade_shop_idx":3},)"
                             R"({"gs_purchase_key":32,"grade_shop_idx":4}],"time":"2026-12-28 09:30:00")";
    // The remaining redraws are 5 minus the server's reset_count: 5 used leaves 0, and the count
    // of 0 in the refresh reply below brings it back to 5. Before a list has been read the value
    // is 5.
    Answer("/shop/readGradeItem", list + R"(,"reset_count":5)");
    Await(grade->RequestList());
    ASSERT_EQ(grade->GradeItems().size(), 2u);
    EXPECT_EQ(grade->RefreshRemainingCount().Value(), 0);
    // Despite its name, GetRemainingTime gives back the moment from the reply's "time" field, not
    // a span up to it. Formatting it reproduces the text the server sent.
    EXPECT_EQ(sys::Format("{0:yyyy-MM-dd HH:mm:ss}", grade->GetRemainingTime()), "2026-12-28 09:30:00");

    Answer("/shop/refreshGradeShop", list + R"(,"reset_count":0,"player":{"coin":12})");
    Await(grade->RequestRefresh());
    EXPECT_EQ(grade->RefreshRemainingCount().Value(), 5);
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetCoin(), 12);

    // A refused buy leaves the entry for sale.
    server.Route("POST", "/shop/buyGradeItem", FakeResponse::Text(200, R"({"code":1301})"));
    Await(grade->RequestBuyItem(31, 3));
    EXPECT_FALSE(grade->GradeItems()[0]->is_soldout);
    Answer("/shop/buyGradeItem", R"("player":{"coin":2},"item":{"idx":5,"item_type":1,"item_idx":1002,"count":1})");
    Await(grade->RequestBuyItem(31, 3));
    EXPECT_TRUE(grade->GradeItems()[0]->is_soldout);
    EXPECT_FALSE(grade->GradeItems()[1]->is_soldout);
    EXPECT_EQ(Rivercast::GameIoc::InventoryViewModel()->GetHaveItemListFromType(1)->at(0)->newMarkCount, 1);
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetCoin(), 2);
    // The last recorded request is the successful buy, so this has to be read before the next
    // request goes out. The body is copied, and the checks on it do not depend on the server's
    // request list.
    const auto body = server.requests().back().body;
    EXPECT_NE(body.find("\"gs_purchase_key\":31"), std::string::npos) << body;
    EXPECT_NE(body.find("\"grade_shop_idx\":3"), std::string::npos) << body;
    // Currency entries are bought through a path of their own, and this reply has no item. The
    // entry is still marked sold out, so the mark follows from the accepted buy and not from goods
    // being delivered.
    Answer("/shop/buyGradeCurrencyItem", R"("player":{"coin":1})");
    Await(grade->RequestBuyCurrencyItem(32, 4));
    EXPECT_TRUE(grade->GradeItems()[1]->is_soldout);
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetCoin(), 1);
}

class SupplyBoxTest : public ShopModelTest {
protected:
    // The base set-up runs first because LoadTable and the view models belong to the fixture it
    // prepares. The tables loaded here are shared by the tests of this class, so a changed row
    // affects the previews and the merged entries alike.
    void SetUp() override {
        ShopModelTest::SetUp();
        LoadTable("Item", {ItemRow(21001, 21, {{"Rarity", "2"}}), ItemRow(21002, 21, {{"Rarity", "3"}}),
                           ItemRow(1002, 1)});
        // Box 21001: guaranteed group 100, drawn groups 200 and 300, and a
        // rate kind without its group. 21003 has no row; 21004 two.
        LoadTable("SupplyBox", {Line<tb_SupplyBox>({{"Index", "1"}, {"ItemIndex", "21001"}, {"RateType", "1|2|2|1"},
                                                    {"DropIndex", "100|200|300"}}),
                                Line<tb_SupplyBox>({{"Index", "2"}, {"ItemIndex", "21002"}, {"RateType", "1"},
                                                    {"DropIndex", "100"}}),
                                Line<tb_SupplyBox>({{"Index", "3"}, {"ItemIndex", "21004"}, {"RateType", "1"},
                                                    {"DropIndex", "100"}}),
                                Line<tb_SupplyBox>({{"Index", "4"}, {"ItemIndex", "21004"}, {"RateType", "1"},
                                                    {"DropIndex", "100"}})});
        // RateGroupType is set to the group plus one, 101 for group 100, so that a preview which
        // mixes up the two fields fails its check.
        const auto drop = [](int index, int group, int kind, int item, int min, int max, int rate) {
            return Line<tb_ItemDrop>({{"Index", std::to_string(index)}, {"RewardGroupType", std::to_string(group)},
                                      {"ItemType", std::to_string(kind)}, {"RateGroupType", std::to_string(group + 1)},
                                      {"DropItemIndex", std::to_string(item)}, {"DropItemMinCount", std::to_string(min)},
                                      {"DropItemMaxCount", std::to_string(max)}, {"DropRate", std::to_string(rate)}});
        };
        // The rows are out of order on purpose, to make the preview do the sorting. Item 3002
        // stands in groups 200 and 300 to exercise the merge, and group 400 belongs to none of the
        // boxes, so its row must not turn up.
        LoadTable("ItemDrop", {drop(1, 100, 0, 6101, 10, 20, 100000), drop(2, 300, 33, 7003, 1, 1, 500),
                               drop(3, 200, 21, 21002, 1, 2, 700), drop(4, 200, 3, 3002, 1, 3, 1000),
                               drop(5, 300, 3, 3002, 2, 5, 2000), drop(6, 100, 1, 1002, 1, 1, 100000),
                               drop(7, 400, 1, 1001, 1, 1, 1)});
    }
    std::shared_ptr<SupplyBoxViewModel> Boxes() { return Rivercast::GameIoc::SupplyBoxViewModel(); }
    // The first argument identifies the held box and the second is the item index by which boxes
    // merge. Both are ints, so mind the order.
    static Param::SupplyBox Box(int idx, int item, int count) {
        Param::SupplyBox box;
        box.idx = idx;
        box.item_idx = item;
        box.count = count;
        return box;
    }
};

TEST_F(SupplyBoxTest, PreviewListsDrawnLinesFirstThenSortsByKindAndIndex) {
    using R = Skerry::QX_Enum::eSupplyBoxRateType;
    // RateType and DropIndex are paired by position: "1|2|2|1" with "100|200|300" makes group 100
    // guaranteed and groups 200 and 300 drawn. Item 3002 has 1 to 3 pieces in group 200 and 2 to 5
    // in group 300; the merged line spans 1 to 5 and keeps rate 1000 and group 200 from the first.
    const auto& preview = Boxes()->CreateSupplyPreviewItems(21001);
    struct Expected {
        int kind, item, min, max;
        float rate;
        R rateType;
        int group;
    };
    // Kinds 1 and 3, then 33, then 21 (key 1000), then the currency (1100).
    const Expected expected[] = {{1, 1002, 1, 1, 100000, R::Confirmation, 100},
                                 {3, 3002, 1, 5, 1000, R::Random, 200}, // both drawn groups, the first's rate
                                 {33, 7003, 1, 1, 500, R::Random, 300},
                                 {21, 21002, 1, 2, 700, R::Random, 200},
                                 {0, 6101, 10, 20, 100000, R::Confirmation, 100}};
    // Must stop the test on a mismatch, since the loop below indexes both arrays with the
    // preview's size.
    ASSERT_EQ(preview.size(), std::size(expected));
    for (std::size_t k = 0; k < preview.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(preview[k].ItemType, expected[k].kind);
        EXPECT_EQ(preview[k].ItemIndex, expected[k].item);
        EXPECT_EQ(preview[k].MinAmount, expected[k].min);
        EXPECT_EQ(preview[k].MaxAmount, expected[k].max);
        EXPECT_EQ(preview[k].dropRate, expected[k].rate);
        EXPECT_EQ(preview[k].RateType, expected[k].rateType);
        EXPECT_EQ(preview[k].RewardType, expected[k].group);
        EXPECT_EQ(preview[k].rateGroupType, expected[k].group + 1);
    }
    EXPECT_EQ(Boxes()->PreviewSupplyDesc().size(), preview.size());
    // Every RateType entry counts, paired or not.
    EXPECT_EQ(Boxes()->GetCountByGroup(21001), (std::pair<int, int>{2, 2}));
    // Bad data: no row, or two; an empty preview and an error, nothing thrown.
    EXPECT_TRUE(Boxes()->CreateSupplyPreviewItems(21003).empty());
    EXPECT_TRUE(Boxes()->CreateSupplyPreviewItems(21004).empty());
    EXPECT_EQ(Boxes()->GetCountByGroup(21003), (std::pair<int, int>{0, 0}));
    // One message for each of the three bad lookups: the previews of 21003 and 21004 and the count
    // for 21003. The unpaired fourth rate kind of box 21001 is passed over without one.
    EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(SupplyBoxTest, MergesAndMarksAcrossListReplies) {
    auto boxes = Boxes();
    boxes->AddSupplyBox(Box(1, 21001, 2), true); // a drop: marked new
    boxes->AddSupplyBox(Box(2, 21001, 1), false); // merges: count grows, id stays, marked new
    ASSERT_EQ(boxes->GetSupplyBoxCount(), 1);
    EXPECT_EQ(boxes->GetSupplyBoxInfo(0).Idx, 1);
    EXPECT_EQ(boxes->GetSupplyBoxInfo(0).Count, 3);
    EXPECT_EQ(boxes->GetSupplyBoxInfo(0).Rarity, 2);
    EXPECT_EQ(boxes->GetSupplyBoxInfo(0).PreviewItemDesc.size(), 5u);
    EXPECT_TRUE(boxes->GetSupplyBoxInfo(0).IsNew);
    EXPECT_FALSE(boxes->IsNewSupplyBox.Value()); // only CheckSupplyBoxNotification raises it
    boxes->CheckSupplyBoxNotification();
    EXPECT_TRUE(boxes->IsNewSupplyBox.Value());

    // A list reply: a known index keeps its mark, two records of a new
    // index merge into one new entry with the first id.
    Answer("/shop/buyRead", R"("supply_box":[{"idx":11,"item_idx":21001,"count":5},)"
                            R"({"idx":12,"item_idx":21002,"count":1},{"idx":13,"item_idx":21002,"count":2}])");
    // For a known index the reply's id and count replace the held ones: 21001 ends at 5, not 3 +
    // 5. Adding happens just between records of the same reply, where 21002 gets 1 + 2 = 3.
    Await(boxes->RequestSupplyBoxInfo());
    ASSERT_EQ(boxes->GetSupplyBoxCount(), 2);
    EXPECT_EQ(boxes->GetSupplyBoxInfo(0).Idx, 11);
    EXPECT_EQ(boxes->GetSupplyBoxInfo(0).Count, 5);
    EXPECT_TRUE(boxes->GetSupplyBoxInfo(0).IsNew);
    EXPECT_EQ(boxes->GetSupplyBoxInfo(1).Idx, 12);
    EXPECT_EQ(boxes->GetSupplyBoxInfo(1).Count, 3);
    EXPECT_TRUE(boxes->GetSupplyBoxInfo(1).IsNew);

    // The popup closed and cleared the marks: a re-read keeps them cleared.
    for (auto& entry : boxes->GetHaveSupplyBoxAll()) entry.IsNew = false;
    // Clearing the marks on the entries does not touch IsNewSupplyBox; this call brings the flag
    // in line with them. The same reply is still routed for the next read, and since both indexes
    // are known by then, neither is marked again.
    boxes->CheckSupplyBoxNotification();
    Await(boxes->RequestSupplyBoxInfo());
    EXPECT_FALSE(boxes->GetSupplyBoxInfo(0).IsNew);
    EXPECT_FALSE(boxes->GetSupplyBoxInfo(1).IsNew);
    // A reply without the list changes nothing; an empty one empties it.
    Answer("/shop/buyRead", "");
    Await(boxes->RequestSupplyBoxInfo());
    EXPECT_EQ(boxes->GetSupplyBoxCount(), 2);
    Answer("/shop/buyRead", R"("supply_box":[])");
    Await(boxes->RequestSupplyBoxInfo());
    EXPECT_EQ(boxes->GetSupplyBoxCount(), 0);
    boxes->CheckSupplyBoxNotification();
    EXPECT_FALSE(boxes->IsNewSupplyBox.Value());

    // A count near the int limit grows to the limit, never around it.
    boxes->AddSupplyBox(Box(21, 21001, std::numeric_limits<int>::max() - 1), false);
    boxes->AddSupplyBox(Box(22, 21001, 5), false);
    EXPECT_EQ(boxes->GetSupplyBoxInfo(0).Count, std::numeric_limits<int>::max());
}

TEST_F(SupplyBoxTest, AnOpeningAppliesItsGoodsAndThePlayerOnlyWithCurrencies) {
    // The partner bag takes only items with a partner item row.
    LoadTable("PartnerItem", {Line<tb_PartnerItem>({{"Index", "7003"}, {"ItemType", "33"}})});
    auto boxes = Boxes();
    boxes->AddSupplyBox(Box(1, 21001, 1), true);
    // The player record has 900 coins but no currencies record comes with it, and the empty
    // supply_box list would wipe the held boxes if it were applied as a list reply is. Both are
    // there to show that an opening leaves them alone.
    const std::string goods = R"("player":{"coin":900},"item":[{"idx":3,"item_type":1,"item_idx":1002,"count":1}],)"
                              R"("partner_inven":[{"idx":4,"item_idx":7003,"count":1}],"supply_box":[],)"
                              R"("reward_view_items":[{"type":1,"index":1002,"count":1,"reward_type":true},)"
                              R"({"type":33,"index":7003,"count":1,"reward_type":false}])";
    Answer("/shop/buyRealease", goods);
    Await(boxes->RequestSupplyBoxOpen(1));
    EXPECT_NE(server.requests().back().body.find("\"idx\":1"), std::string::npos);
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetCoin(), 0); // no currencies record
    EXPECT_EQ(Rivercast::GameIoc::InventoryViewModel()->GetHaveItemListFromType(1)->at(0)->newMarkCount, 1);
    ASSERT_EQ(Rivercast::GameIoc::PartnerViewModel()->Inventory().size(), 1u);
    EXPECT_TRUE(Rivercast::GameIoc::PartnerViewModel()->Inventory()[0]->IsNew);
    ASSERT_EQ(boxes->GetRewardedSupplyBoxItemList().size(), 2u);
    EXPECT_EQ(boxes->GetRewardedSupplyBoxItemInfo(1).ItemType, 33);
    // The confirmation of a reward starts from its reward_type: true for the first, false for the
    // second. Confirming the second through the returned reference is therefore enough to make the
    // whole list confirmed.
    EXPECT_FALSE(boxes->IsAllSupplyBoxItemConfirmation());
    boxes->GetRewardedSupplyBoxItemInfo(1).IsConfirmation = true;
    EXPECT_TRUE(boxes->IsAllSupplyBoxItemConfirmation());
    EXPECT_EQ(boxes->GetSupplyBoxCount(), 1); // the reply's list is not applied

    // The currencies record acts as a switch: its presence lets the player record through, and the
    // coins become the player's 900, not 100. With no reward_view_items the reward list is
    // emptied, unlike the box list, which an absent field leaves as it is.
    Answer("/shop/buyRealease", R"("player":{"coin":900},"currencies":{"coin":100})");
    Await(boxes->RequestSupplyBoxOpen(1));
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetCoin(), 900);
    EXPECT_TRUE(boxes->GetRewardedSupplyBoxItemList().empty());

    // A refused opening keeps the last rewards.
    boxes->UpdateRewardedSupplyItems(std::vector<std::shared_ptr<Param::RewardBoxItem>>{std::make_shared<Param::RewardBoxItem>()});
    server.Route("POST", "/shop/buyRealease", FakeResponse::Text(200, R"({"code":1304})"));
    Await(boxes->RequestSupplyBoxOpen(1));
    EXPECT_EQ(boxes->GetRewardedSupplyBoxItemList().size(), 1u);

    // The current box is named by its id, 1, not by its position, which is 0. A held entry is not
    // enough for another opening: once its count is 0 the answer is false although the entry is
    // still in the list.
    boxes->CurrentSupplyBoxIdx = 1;
    EXPECT_TRUE(boxes->IshaveNextSupplyItem());
    boxes->GetSupplyBoxInfo(0).Count = 0;
    EXPECT_FALSE(boxes->IshaveNextSupplyItem());
}

} // namespace
} // namespace shop_test

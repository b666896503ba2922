// Goods change hands once: every button of the bag that spends, grants or
// takes goods, tapped twice (in one frame and in two) while the loopback
// server holds its answer back, a count or the popup changed meanwhile, or
// the back key pressed before the answer. Through the real start-up and
// real taps; what is asserted is the bag, the wallet and the screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/RequestGuard.h"
#include "items/InventoryViewModel.h"
#include "lobby/LobbyViewController.h"
#include "partners/PartnerViewModel.h"
#include "player/PlayerViewModel.h"
#include "testing/GameScenario.h"
#include "tests/app/SlowAnswerFixture.h"
#include "tests/app/LobbyRecords.h"

namespace {

using Rivercast::FlowNavigationHelper;
using Rivercast::ePageUi;

using app_test::Player;

using app_test::Item;

using app_test::LobbyWith;

// A level-10 player: the defaults equipped (the Reed Rod, uid 5, in place of
// the default rod, uid 1), five River Stones (uid 6) and 25 Polished Shells
// (uid 9), 120 coral.
std::string Lobby() {
    // Item's first argument is the uid, the third is the item index and the fourth says whether it
    // is equipped; the last is the stack count, left out for gear. Two entries share type 1, so
    // only one of them may be marked equipped: uid 5 is, uid 1 is not. The checks further down
    // rest on the counts 5 and 25.
    const std::string items = Item(1, 1, 1001, false, 100) + "," + Item(2, 2, 2001, true, 100) + "," +
                              Item(3, 3, 3001, true, 100) + "," + Item(4, 4, 4001, true, 100) + "," +
                              Item(5, 1, 1002, true, 150) + "," + Item(6, 9, 9001, false, 0, 5) + "," +
                              Item(9, 9, 9002, false, 0, 25);
    return LobbyWith(Player(1500, 10, 1, 120), items);
}

// Expected notices are looked up by key at the moment of the check, so these assertions follow the
// loaded language table and not a wording fixed here.
std::string Text(const std::string& key, Skerry::eTextCategory category) {
    return Skerry::QX_Localization::Instance().GetText(key, category);
}

// The using declarations make the two inherited helpers public. The Row lambdas are not members of
// the class, so they can call only public names through the fixture reference they are given.
class GoodsChangeHandsOnceTest : public app_test::SlowAnswerTest {
public:
    using SlowAnswerTest::NoticesSaying;
    using SlowAnswerTest::OpenCount;

    GoodsChangeHandsOnceTest()
        : SlowAnswerTest(testing::BundledNewPlayerScenario(app_test::SourceRoot()), "rc-goods-once") {}

    void Enter() {
        // The route has to be in place before EnterLobby, because the bag and wallet that every
        // later count is compared with come from this answer.
        server.Route("POST", "/lobby", testing::FakeResponse::Text(200, Lobby()));
        EnterLobby();
    }
    void OpenInventory() {
        Tap(&LobbyPage()->_tackleButton->gameObject());
        ASSERT_NE(app_test::OpenScreen("Inventory_Ui"), nullptr);
        // The quick-equipment popup may come up over the inventory. It is popped when present, so
        // that the tab and cell taps that follow reach the page beneath it; when it is absent
        // nothing needs closing.
        if (auto* quick = app_test::OpenScreen("Popup_QuickEquipment")) {
            FlowNavigationHelper::Pop(quick);
            Settle();
        }
    }
    static std::string CellOf(const std::string& itemName) { return app_test::BagCellOf(itemName); }
    // The count is asked for by item index, not by uid: the River Stones are 9001 here although
    // their uid is 6, and the shells are 9002 although theirs is 9.
    static int Stack(int index) { return Rivercast::GameIoc::InventoryViewModel()->GetStackItemCount(index); }
    static int Coins() { return Rivercast::GameIoc::PlayerViewModel()->GetCoin(); }
    static int Pearls() { return Rivercast::GameIoc::PlayerViewModel()->GetPearl(); }

    // The River Stones' sale popup.
    void OpenStoneSale() {
        OpenInventory();
        // The tab is chosen first because the stone's cell is looked up by name among the cells of
        // the bag, and the sale is then reached through the item's detail popup.
        Tap("Inventory_Ui", "Button_Tab_off_5");
        Tap("Inventory_Ui", CellOf("River Stone"));
        Tap("Popup_CommonItemInfo", "btnSell");
        ASSERT_EQ(TopName(), "Popup_ItemSell");
    }
    // The trade popup on its partner-item tab: 10 shells and 50 coral for
    // Quenna's Spring Dress.
    void OpenShellTrade() {
        Tap(&LobbyPage()->_itemTradeButton->gameObject());
        // The tutorial popup is closed first so that the trade popup is the top screen, which the
        // next assertion requires.
        ClosePopups({"Popup_ContentsTutorial"});
        ASSERT_EQ(TopName(), "Popup_ItemTrade");
        Tap("Popup_ItemTrade", "Button_Tab_off_4");
    }
};

// ---------------------------------------------------------------- two taps

// One row per button: how the screen is reached, the button, its endpoint
// with its held-back answer, and what the player must see once it is in.
struct Row {
    // Becomes part of the generated test name, so it must be unique among the rows and hold only
    // letters, digits and underscores.
    const char* name;
    std::function<void(GoodsChangeHandsOnceTest&)> open;
    const char* screen;
    const char* button;
    const char* path;
    // An empty string means that the scenario's own answer for this path is held back instead.
    std::string answer;
    std::function<void(GoodsChangeHandsOnceTest&)> check;
};

// Player yields bare JSON members, so the braces and the code are added here. The answer carries
// the wallet (1500 coins become 1510) but no item rows, so the drop in the stone count must come
// from the client's own bookkeeping.
std::string SellAnswer() { return "{\"code\":1000," + Player(1510, 10, 1, 120) + "}"; }
std::string ExchangeAnswer() {
    // Coral goes from 120 to 70, the price of one trade. The shells are not mentioned, so the
    // client itself has to take the ten away: 25 - 10 = 15.
    return std::string(R"({"code":1000,)") + Player(1500, 10, 1, 70) +
           R"(,"exchange_partner_item":{"idx":900,"item_idx":7001,"item_type":31,"count":1},"succes_type":3})";
}
std::string ExtendAnswer() {
    // The new bag size of 40 and the 10 pearls are the figures the BagSlots row later reads back
    // from the screen and the wallet.
    return R"({"code":1000,"player":{"level":10,"exp":0,"grade":1,"grade_exp":0,"bag_size":40,"bag_count":0,)"
           R"("friend_count":0,"coin":1500,"pearl":10,"coral":120,"hook":18,"tier":1,"hook_charged_time":"",)"
           R"("hook_charge_remain":240,"nickname":"Fisher","name_check":true}})";
}

// The parameter pairs an index into Rows() with a flag: false for both taps in one frame, true for
// taps in two.
class TwoTapsTest : public GoodsChangeHandsOnceTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

const std::vector<Row>& Rows() {
    // A function-local static is built on first use, so the table is ready whenever the suite's
    // generator or its naming lambda asks for it. The lambdas run only during a test, so their
    // text lookups happen after start-up.
    static const std::vector<Row> rows = {
        {"Trade", [](GoodsChangeHandsOnceTest& t) { t.OpenShellTrade(); }, "Popup_ItemTrade", "Button_Trade",
         "/item/exchange", ExchangeAnswer(),
         [](GoodsChangeHandsOnceTest& t) {
             EXPECT_EQ(t.Stack(9002), 15) << "one trade's ten shells";
             EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetCoral(), 70);
             EXPECT_EQ(Rivercast::GameIoc::PartnerViewModel()->GetPartnerItems(7001).size(), 1u);
             EXPECT_EQ(t.OpenCount("Popup_ItemTradeResult"), 1);
         }},
        {"BagSlots", [](GoodsChangeHandsOnceTest& t) {
             t.OpenInventory();
             t.Tap("Inventory_Ui", "Button_AddSlot");
         },
         "Popup_InventorySlotBuy", "Button_Ok", "/bag/extend", ExtendAnswer(),
         [](GoodsChangeHandsOnceTest& t) {
             EXPECT_EQ(t.Pearls(), 10);
             const std::string bag = app_test::TextOnScreen("Inventory_Ui", "Text_TotalItemCount");
             // Only the part from the slash on is compared, so the check pins the capacity and not
             // how many items the bag holds.
             EXPECT_EQ(bag.substr(bag.find('/')), "/40") << bag;
             EXPECT_EQ(t.NoticesSaying("Your bag has more slots now."), 1);
             EXPECT_EQ(t.OpenCount("Popup_InventorySlotBuy"), 0);
         }},
        {"Sale", [](GoodsChangeHandsOnceTest& t) { t.OpenStoneSale(); }, "Popup_ItemSell", "Button_Ok", "/item/sell",
         SellAnswer(),
         [](GoodsChangeHandsOnceTest& t) {
             EXPECT_EQ(t.Stack(9001), 4) << "one stone sold, once";
             EXPECT_EQ(t.Coins(), 1510);
             EXPECT_EQ(t.NoticesSaying(Text("Common_Success_Sell", Skerry::eTextCategory::Common)), 1);
             EXPECT_EQ(t.OpenCount("Popup_ItemSell"), 0);
         }},
        {"QuickEquipment", [](GoodsChangeHandsOnceTest& t) {
             // A Spinner Lure gained since the login: the one better piece.
             Rivercast::GameIoc::InventoryViewModel()->AddItem(7, 3002, 1, false, 150, 0, 1);
             // The button is tapped directly and not through OpenInventory, because that helper
             // would close the very popup this row needs.
             t.Tap(&t.LobbyPage()->_tackleButton->gameObject());
         },
         "Popup_QuickEquipment", "Button_QuickEquipment", "/item/change", "",
         [](GoodsChangeHandsOnceTest&) {
             // A null result is turned into 0, so an empty slot fails the comparison instead of
             // crashing. The lobby starts with lure 3001 equipped, so 3002 shows that the swap
             // took place.
             const auto lure = Rivercast::GameIoc::InventoryViewModel()->GetEquipItemByType(3);
             EXPECT_EQ(lure ? lure->itemIndex : 0, 3002);
             EXPECT_TRUE(app_test::ShownOnScreen("Popup_QuickEquipment", "resultAbility_Lure"));
         }},
        {"InventoryShop", [](GoodsChangeHandsOnceTest& t) { t.OpenInventory(); }, "Inventory_Ui", "Button_Shop",
         "/shop/v2/info", "",
         [](GoodsChangeHandsOnceTest& t) { EXPECT_EQ(t.OpenCount("Shop_Ui"), 1) << "one shop page pushed"; }},
    };
    return rows;
}

TEST_P(TwoTapsTest, OneRequestTheGoodsOnceAndOneNotice) {
    const Row& row = Rows()[static_cast<std::size_t>(std::get<0>(GetParam()))];
    const bool inTwoFrames = std::get<1>(GetParam());
    Enter();
    row.open(*this);
    // The slow answer is set up only after the screen is open, so requests made on the way there
    // are not held back by it.
    ASSERT_EQ(TopName(), row.screen);
    // Held back from here on (the scenario's own answer when the row has none).
    if (!row.answer.empty()) AnswerSlowly(row.path, row.answer);
    else AnswerScenarioSlowly(testing::BundledNewPlayerScenario(app_test::SourceRoot()), row.path);
    ExpectOneRequestForTwoTaps(row.screen, row.button, row.path, inTwoFrames);
    row.check(*this);
}

// Every row runs with both tap timings: five rows make ten tests. The range follows Rows().size(),
// so a new row is picked up without a change here; index 2 with false, for example, is named
// Sale_InOneFrame.
INSTANTIATE_TEST_SUITE_P(Buttons, TwoTapsTest,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(Rows().size())), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(Rows()[static_cast<std::size_t>(std::get<0>(info.param))].name) +
                                    (std::get<1>(info.param) ? "_InTwoFrames" : "_InOneFrame");
                         });

// ---------------------------------------------------------------- a change while the answer is out

TEST_F(GoodsChangeHandsOnceTest, ASaleCountRaisedWhileTheSaleIsOutRemovesTheCountThatWasSent) {
    AnswerSlowly("/item/sell", SellAnswer());
    Enter();
    OpenStoneSale();
    ASSERT_EQ(TapNow("Popup_ItemSell", "Button_Ok"), TapKind::Tapped);
    for (const char* button : {"_plusCntBtn", "_maxCntBtn", "Button_Cancel"})
        EXPECT_NE(TapNow("Popup_ItemSell", button), TapKind::Tapped) << button << " was taken while the sale was out";
    // Past the overlay (a press the raycast never sees): the answer still
    // takes the count that was sent.
    auto* sale = app_test::OpenScreen("Popup_ItemSell");
    ASSERT_NE(sale, nullptr);
    // Invoking onClick runs the button's handler directly, which changes the count even though a
    // tap was refused just above.
    engine::FindWidget<engine::Button>(sale->gameObject(), "_maxCntBtn")->onClick.Invoke();
    // Proves that the shown count really moved from 1 to 5. Without it, the stack check below
    // could pass merely because nothing had changed.
    EXPECT_EQ(app_test::TextOnScreen("Popup_ItemSell", "_CntText"), "5");
    AwaitAnswers();
    EXPECT_EQ(Sent("/item/sell"), 1u);
    EXPECT_NE(Bodies("/item/sell").front().find("\"item_count\":1"), std::string::npos) << Bodies("/item/sell").front();
    EXPECT_EQ(Stack(9001), 4) << "the one stone sent, not the five shown at the answer";
    EXPECT_EQ(NoticesSaying(Text("Common_Success_Sell", Skerry::eTextCategory::Common)), 1);
}

TEST_F(GoodsChangeHandsOnceTest, ASaleAnsweredAfterItsPopupClosedLeavesNoDetailOfferingTheSoldItem) {
    AnswerSlowly("/item/sell", SellAnswer());
    Enter();
    OpenInventory();
    Tap("Inventory_Ui", "Button_Tab_off_5");
    Tap("Inventory_Ui", CellOf("River Stone"));
    Tap("Popup_CommonItemInfo", "btnSell");
    // Sell all five, then Cancel past the overlay while the sale is out: the
    // bag's detail of the stones opens again.
    auto* sale = app_test::OpenScreen("Popup_ItemSell");
    ASSERT_NE(sale, nullptr);
    // Raises the count to the whole stack before Ok, so the sale empties it: 5 - 5 = 0. SellAnswer
    // still carries the 1510 coins used for a one-stone sale, so the wallet is no measure in this
    // test.
    ASSERT_EQ(TapNow("Popup_ItemSell", "_maxCntBtn"), TapKind::Tapped);
    ASSERT_EQ(TapNow("Popup_ItemSell", "Button_Ok"), TapKind::Tapped);
    EXPECT_NE(TapNow("Popup_ItemSell", "Button_Cancel"), TapKind::Tapped);
    engine::FindWidget<engine::Button>(sale->gameObject(), "Button_Cancel")->onClick.Invoke();
    // Lets the cancelled popup close and the detail open while the answer is still held back; the
    // detail must be up before the answer arrives for its later closing to mean anything.
    pump->Frames(20);
    ASSERT_NE(app_test::OpenScreen("Popup_CommonItemInfo"), nullptr) << "the detail reopened";
    AwaitAnswers();
    EXPECT_EQ(Stack(9001), 0);
    EXPECT_EQ(app_test::OpenScreen("Popup_CommonItemInfo"), nullptr) << "the detail still offers the sold stones";
    EXPECT_TRUE(CellOf("River Stone").empty());
    EXPECT_EQ(NoticesSaying(Text("Common_Success_Sell", Skerry::eTextCategory::Common)), 1);
}

TEST_F(GoodsChangeHandsOnceTest, ATradeCountRaisedWhileTheTradeIsOutTakesTheNeedsOfWhatWasSent) {
    AnswerSlowly("/item/exchange", ExchangeAnswer());
    Enter();
    OpenShellTrade();
    ASSERT_EQ(TapNow("Popup_ItemTrade", "Button_Trade"), TapKind::Tapped);
    EXPECT_NE(TapNow("Popup_ItemTrade", "btnCountMax"), TapKind::Tapped) << "the count changed while the trade was out";
    auto* trade = app_test::OpenScreen("Popup_ItemTrade");
    ASSERT_NE(trade, nullptr);
    engine::FindWidget<engine::Button>(trade->gameObject(), "btnCountMax")->onClick.Invoke();
    // Two is the most the lobby's goods allow: 25 shells at 10 each and 120 coral at 50 each both
    // stop at 2. Counting the needs of two trades at the answer would leave 5 shells, not 15.
    EXPECT_EQ(app_test::TextOnScreen("Popup_ItemTrade", "Text_TradeCount"), "2");
    AwaitAnswers();
    EXPECT_EQ(Sent("/item/exchange"), 1u);
    EXPECT_EQ(Stack(9002), 15) << "the needs of the one trade sent, not of the two shown at the answer";
    EXPECT_EQ(OpenCount("Popup_ItemTradeResult"), 1);
}

// ---------------------------------------------------------------- the back key before the answer

TEST_F(GoodsChangeHandsOnceTest, TheBackKeyBeforeASalesAnswerLeavesThePopupForItsAnswer) {
    AnswerSlowly("/item/sell", SellAnswer());
    Enter();
    OpenStoneSale();
    ASSERT_EQ(TapNow("Popup_ItemSell", "Button_Ok"), TapKind::Tapped);
    FlowNavigationHelper::BackKey();
    // A few frames give a close started by the back key time to show before the popup is looked
    // for.
    pump->Frames(5);
    EXPECT_NE(app_test::OpenScreen("Popup_ItemSell"), nullptr) << "the back key closed the sale under its answer";
    AwaitAnswers();
    EXPECT_EQ(Stack(9001), 4);
    EXPECT_EQ(Coins(), 1510);
    EXPECT_EQ(OpenCount("Popup_ItemSell"), 0);
    EXPECT_EQ(NoticesSaying(Text("Common_Success_Sell", Skerry::eTextCategory::Common)), 1);
    // The sale was reached through the item's detail, so this makes sure that closing the sale on
    // its answer does not bring that detail back.
    EXPECT_EQ(OpenCount("Popup_CommonItemInfo"), 0) << "no popup over the page";
}

} // namespace

// Goods change hands once, in the shop: the buttons that buy for the
// player's own coins or pearls, tapped twice (in one frame and in two) while
// the loopback server holds the purchase's answer back. A new player through
// the real start-up, every screen reached by taps through the raycast; what
// is asserted is the wallet, the bag or the box list, and the screen.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/HeadlessStore.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/Text.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "lobby/LobbyViewController.h"
#include "player/PlayerViewModel.h"
#include "shop/ShopViewModel.h"
#include "shop/SupplyBoxViewModel.h"
#include "shop/screens/ItemShopListUnit.h"
#include "testing/GameScenario.h"
#include "testing/PaymentLedger.h"
#include "tests/app/SlowAnswerFixture.h"

namespace {

using nlohmann::json;
using Rivercast::FlowNavigationHelper;
using Rivercast::ePageUi;

// Holds the steps and readers the rows and the back key test share. The rows' lambdas are not
// members of the class, so what they call must be public here, and the using declarations bring
// the base's counters into the public part.
class GoodsChangeHandsOnceShopTest : public app_test::SlowAnswerTest {
public:
    using SlowAnswerTest::NoticesSaying;
    using SlowAnswerTest::OpenCount;
    using SlowAnswerTest::Bodies;

    GoodsChangeHandsOnceShopTest() : SlowAnswerTest(app_test::NewPlayerScenario(), "rc-goods-once-shop") {}

    void Enter() {
        EnterLobby();
    }
    // The shop from the lobby's button, on that category and tab.
    void OpenShopTab(int category, int tab) {
        // Needs the lobby on screen, so Enter() comes first. A failed ASSERT in this helper leaves
        // just the helper, and the caller goes on to its next step, which is why the test checks
        // the top screen again before it taps.
        Tap(&LobbyPage()->_shopButton->gameObject());
        ClosePopups({"Popup_ContentsTutorial"});
        ASSERT_EQ(TopName(), "Shop_Ui");
        Tap("Shop_Ui", "shopCategory_" + std::to_string(category));
        Tap("Shop_Ui", "tabCategory_" + std::to_string(tab));
    }
    // The shown product cell of that name.
    static ItemShopListUnit* Cell(const std::string& product) {
        // Looks among the cells the scroll list shows at this moment, by the name written on them.
        // A product scrolled out of view therefore gives null just like one that is not sold, and
        // the name must match the shown text exactly.
        auto* list = app_test::FindOnScreen("Shop_Ui", "_itemScrollRect");
        auto* scroll = list ? list->GetComponent<engine::RecyclingScrollList>() : nullptr;
        if (!scroll) return nullptr;
        for (const auto& [index, cell] : scroll->VisibleCells())
            if (auto* unit = cell->GetComponent<ItemShopListUnit>())
                if (unit->textName && unit->textName->text == product) return unit;
        return nullptr;
    }
    // The product's detail, from its cell's info button.
    void OpenDetail(const std::string& product, const std::string& detail) {
        // The cell is checked before its button is touched, so a missing product fails with its
        // name in the message instead of a null access.
        ItemShopListUnit* cell = Cell(product);
        ASSERT_NE(cell, nullptr) << product << " is not on the shop's list";
        Tap(&cell->_infoButton->gameObject());
        ASSERT_EQ(TopName(), detail);
    }
    // The store sells the packages: the growth package and the second
    // band's special package (a player of level 20), paid through the
    // server's payment ledger.
    void SellPackages() {
        // The fixture keeps a share of the store, so a check can still ask it for pending
        // purchases after the client has used it.
        store = std::make_shared<engine::HeadlessStore>();
        for (const char* id : {"rivercast.growth.1", "rivercast.special.15270"})
            store->AddCatalogueProduct({id, "", engine::StoreProductType::Consumable, id, "", "$19.99", 1, "USD", true});
        // The store is put in place when this hook runs, not now, so SellPackages() has to be
        // called before Enter().
        beforeStart = [this] { engine::PlatformServices::SetStore(store); };
        ledger.Install(server);
    }
    void AtLevel(int level) {
        // Takes the scenario's login answer and changes the level alone, so the purse and the rest
        // of the player stay as in the other rows. It has to be routed before Enter(), which logs
        // in.
        json lobby = json::parse(std::ifstream(app_test::NewPlayerScenario()))["routes"]["/lobby"]["answer"];
        lobby["player"]["level"] = level;
        server.Route("POST", "/lobby", testing::FakeResponse::Text(200, lobby.dump()));
    }
    // The popup opened by its lobby button once the shop state is in.
    void OpenFromTheLobby(engine::Component* button, const std::string& popup) {
        ASSERT_NE(button, nullptr);
        Tap(&button->gameObject());
        // The popup opens some frames after the tap, so the helper waits until it is the top
        // screen. On failure the message names the screen that was on top instead.
        ASSERT_TRUE(RunUntil([&] { return TopName() == popup; })) << TopName();
        Settle(1.0, 3);
    }
    // Gives "(none)" when the popup is closed or has no text of that name, so a comparison fails
    // with a readable value and needs no null check of its own.
    static std::string PopupText(const std::string& popup, const char* name) {
        auto* view = app_test::OpenScreen(popup);
        auto* text = view ? engine::FindWidget<engine::Text>(view->gameObject(), name) : nullptr;
        return text ? text->text : "(none)";
    }
    // `path` answers `body` from now on.
    void AnswerFromNow(const std::string& path, const std::string& body) {
        // The body goes out as given, so it must carry its own "code". The rows call this once
        // their popup is open: the popup is then filled from the unsold state, and what is asked
        // later sees the purchase.
        server.Route("POST", path, testing::FakeResponse::Text(200, body));
    }
    static int Coins() { return Rivercast::GameIoc::PlayerViewModel()->GetCoin(); }
    static int Pearls() { return Rivercast::GameIoc::PlayerViewModel()->GetPearl(); }
    static int Hooks() { return Rivercast::GameIoc::PlayerViewModel()->GetHook(); }

    // Takes part just in the tests that call SellPackages(), which installs it on the server. The
    // coin and pearl rows leave it idle.
    testing::PaymentLedger ledger;
    std::shared_ptr<engine::HeadlessStore> store;
};

// The scenario's own answer to the purchase of that product.
std::string ScenarioBuyAnswer(int product) {
    // The scenario keeps one answer per product, keyed by the product's number as a string, such
    // as "15404". The parsed document is const, so a missing key is not created on access: the
    // product must be in the scenario.
    const json all = json::parse(std::ifstream(app_test::NewPlayerScenario()));
    return all["routes"]["/shop/v2/buy"]["answers"][std::to_string(product)]["answer"].dump();
}

// The Wooden Supply Box bought for 30 of the player's 60 pearls.
std::string BoxAnswer() {
    const json all = json::parse(std::ifstream(app_test::NewPlayerScenario()));
    // Starting from the login's player keeps every other field of the purse as it was, so the
    // pearls are the one change: 60 - 30 = 30.
    json player = all["routes"]["/lobby"]["answer"]["player"];
    player["pearl"] = 30;
    return json{{"code", 1000}, {"payment_flag", 0}, {"buy_count", 1}, {"player", player},
                {"supply_box", {{"idx", 700}, {"item_idx", 21001}, {"count", 1}}}}
        .dump();
}

// The shop's state with the second band's special package bought `bought`
// times.
std::string ShopStateWithSpecial(int bought) {
    // Changes the count of product 15270 and leaves the other products alone, so the client reads
    // a complete shop state that differs in this one purchase.
    json info = json::parse(std::ifstream(app_test::NewPlayerScenario()))["routes"]["/shop/v2/info"]["answer"];
    for (auto& product : info["products"])
        if (product["index"] == 15270) product["buy_count"] = bought;
    return info.dump();
}

// A store purchase the server has taken: the ledger delivers it.
std::string PaidAtTheStore(int payment) {
    // Carries no player and no goods, unlike BoxAnswer(), so the rows that use it count the
    // ledger's deliveries instead of reading a purse from the answer.
    return json{{"code", 1000}, {"payment_flag", 1}, {"user_payment_idx", payment}}.dump();
}

// One button that spends or pays. The test calls prepare before the client starts, open after the
// lobby is in, and check once the answer has come. The functions take the fixture as an argument
// because the table outlives each single test.
struct Row {
    const char* name;
    // May be empty: the test looks before calling it, and the two rows that need no store or level
    // pass nullptr.
    std::function<void(GoodsChangeHandsOnceShopTest&)> prepare; // before the start, or none
    std::function<void(GoodsChangeHandsOnceShopTest&)> open;
    const char* screen;
    const char* button;
    const char* path;
    // Worked out while the table is built, so it can depend on the scenario file but not on the
    // state of a running test.
    std::string answer;
    std::function<void(GoodsChangeHandsOnceShopTest&)> check;
};

const std::vector<Row>& Rows() {
    // Built once, at the first call, which comes from the parameter range below, before a test
    // body runs. The scenario file must be readable by then. A row's position is its test
    // parameter.
    static const std::vector<Row> rows = {
        {"HookPack", nullptr,
         [](GoodsChangeHandsOnceShopTest& t) {
             t.OpenShopTab(2, 5);
             t.OpenDetail("Hook Pack", "Popup_CommonItemInfo");
         },
         "Popup_CommonItemInfo", "Button_Buy", "/shop/v2/buy", ScenarioBuyAnswer(15404),
         [](GoodsChangeHandsOnceShopTest& t) {
             EXPECT_NE(t.Bodies("/shop/v2/buy").back().find("\"shop_product_idx\":15404"), std::string::npos)
                 << t.Bodies("/shop/v2/buy").back();
             // 1000 is what one pack at 500 leaves. A second deduction would show as 500.
             EXPECT_EQ(t.Coins(), 1000) << "one pack's 500 coins";
             EXPECT_EQ(t.Hooks(), 28);
             EXPECT_EQ(t.NoticesSaying("Thank you for your purchase."), 1);
             EXPECT_EQ(t.OpenCount("Popup_CommonItemInfo"), 0) << "the detail closes";
             // Looked up again after the purchase instead of kept from the opening, because a
             // recycling list may show the product in another cell by now.
             ItemShopListUnit* cell = t.Cell("Hook Pack");
             ASSERT_NE(cell, nullptr);
             EXPECT_EQ(cell->textLimitCnt->text, "Limited 1 / 3") << "one purchase counted";
         }},
        {"SupplyBoxContents", nullptr,
         [](GoodsChangeHandsOnceShopTest& t) {
             t.OpenShopTab(3, 31);
             t.OpenDetail("Wooden Supply Box", "Popup_SupplyBoxInfo");
         },
         "Popup_SupplyBoxInfo", "_purchaseButton", "/shop/v2/buy", BoxAnswer(),
         [](GoodsChangeHandsOnceShopTest& t) {
             EXPECT_NE(t.Bodies("/shop/v2/buy").back().find("\"shop_product_idx\":15201"), std::string::npos)
                 << t.Bodies("/shop/v2/buy").back();
             EXPECT_EQ(t.Pearls(), 30);
             auto boxes = Rivercast::GameIoc::SupplyBoxViewModel();
             // Fatal on failure because the next line reads entry 0. A box granted twice could
             // show as a second entry or as a higher count in the first, so both are checked.
             ASSERT_EQ(boxes->GetSupplyBoxCount(), 1) << "one box in the box list";
             EXPECT_EQ(boxes->GetSupplyBoxInfo(0).Count, 1);
             EXPECT_EQ(t.NoticesSaying("The supply box is in your box list."), 1);
             EXPECT_EQ(t.OpenCount("Popup_SupplyBoxInfo"), 0) << "the contents close";
         }},
        {"GrowPackage", [](GoodsChangeHandsOnceShopTest& t) { t.SellPackages(); },
         [](GoodsChangeHandsOnceShopTest& t) {
             t.OpenFromTheLobby(t.LobbyPage()->_growPackageButton.get(), "Popup_Shop_Grow");
             // The catalogue's price on the button shows that the package is still for sale before
             // the level-up route is changed, so "Sold Out" in the check can come only from the
             // purchase.
             ASSERT_EQ(t.PopupText("Popup_Shop_Grow", "purchaseText1"), "$19.99");
             // Bought: the server's record from here on.
             t.AnswerFromNow("/shop/v2/lvlup",
                             json{{"code", 1000},
                                  {"active_items", json::array({{{"supply_idx", 1}, {"supply_flags", "0|9|17|25|33"}}})}}
                                 .dump());
         },
         "Popup_Shop_Grow", "purchaseBtn1", "/shop/v2/buy", PaidAtTheStore(71),
         [](GoodsChangeHandsOnceShopTest& t) {
             EXPECT_NE(t.Bodies("/shop/v2/buy").back().find("\"shop_product_idx\":15267"), std::string::npos)
                 << t.Bodies("/shop/v2/buy").back();
             EXPECT_EQ(t.ledger.TotalDeliveries(), 1) << "paid and delivered once";
             // A purchase left pending would mean that the store still waits for it to be
             // finished, even though the ledger has delivered it.
             EXPECT_EQ(t.store->pendingPurchases().size(), 0u);
             EXPECT_EQ(t.NoticesSaying("Thank you for your purchase."), 1);
             ASSERT_EQ(t.OpenCount("Popup_Shop_Grow"), 1) << "the package stays, shown bought";
             EXPECT_EQ(t.PopupText("Popup_Shop_Grow", "purchaseText1"), "Sold Out");
             EXPECT_EQ(t.PopupText("Popup_Shop_Grow", "RewardNextLevelText"), "Lv 9");
             EXPECT_FALSE(app_test::ShownOnScreen("Popup_Shop_Grow", "purchaseBtn1"));
         }},
        {"SpecialPackage",
         [](GoodsChangeHandsOnceShopTest& t) {
             // Both steps belong before the start: the store is set by a start-up hook, and the
             // level arrives with the login answer.
             t.SellPackages();
             t.AtLevel(20);
         },
         [](GoodsChangeHandsOnceShopTest& t) {
             t.OpenFromTheLobby(t.LobbyPage()->_itemPackageShopButton.get(), "Popup_Shop_Special");
             // The title tells that level 20 was offered the second band's package, the one whose
             // product number 15270 the check looks for in the request.
             ASSERT_EQ(t.PopupText("Popup_Shop_Special", "daily01_title"), "Angler Package II");
             // Changed after the popup is open. With the package already counted as bought the
             // offer is off and its lobby button is gone, as the check shows, so the row could not
             // have got here.
             t.AnswerFromNow("/shop/v2/info", ShopStateWithSpecial(1));
         },
         "Popup_Shop_Special", "purchaseBtn1", "/shop/v2/buy", PaidAtTheStore(72),
         [](GoodsChangeHandsOnceShopTest& t) {
             EXPECT_NE(t.Bodies("/shop/v2/buy").back().find("\"shop_product_idx\":15270"), std::string::npos)
                 << t.Bodies("/shop/v2/buy").back();
             EXPECT_EQ(t.ledger.TotalDeliveries(), 1) << "paid and delivered once";
             EXPECT_EQ(t.NoticesSaying("Thank you for your purchase."), 1);
             EXPECT_EQ(t.OpenCount("Popup_Shop_Special"), 0) << "the offer closes";
             EXPECT_FALSE(Rivercast::GameIoc::ViewModel().GetInstance<ShopViewModel>()->IsSpecialPackage.Value())
                 << "bought: the offer is off";
             EXPECT_FALSE(app_test::ShownOnScreen("Lobby_Ui", "_itemPackageShopButton"));
         }},
    };
    return rows;
}

// The parameter is the row's index and whether the second tap falls in a later frame than the
// first.
class ShopTwoTapsTest : public GoodsChangeHandsOnceShopTest,
                        public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(ShopTwoTapsTest, OneRequestTheGoodsOnceAndOneNotice) {
    const Row& row = Rows()[static_cast<std::size_t>(std::get<0>(GetParam()))];
    const bool inTwoFrames = std::get<1>(GetParam());
    if (row.prepare) row.prepare(*this);
    Enter();
    row.open(*this);
    // Catches an open step that failed part way: its ASSERT ended the step but not this test.
    ASSERT_EQ(TopName(), row.screen);
    // The slow answer is set after the way to the button, and before the taps that send the
    // request.
    AnswerSlowly(row.path, row.answer);
    ExpectOneRequestForTwoTaps(row.screen, row.button, row.path, inTwoFrames);
    row.check(*this);
}

// The range leaves out its upper bound, so four rows give the indexes 0 to 3, and with both tap
// timings eight tests. A new row is picked up by itself. Its name becomes part of the test's name,
// such as HookPack_InOneFrame, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Buttons, ShopTwoTapsTest,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(Rows().size())), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(Rows()[static_cast<std::size_t>(std::get<0>(info.param))].name) +
                                    (std::get<1>(info.param) ? "_InTwoFrames" : "_InOneFrame");
                         });

// The back key while a package's purchase is out: the package stays for its
// answer, which pays and delivers once, confirms once and shows it bought.
TEST_F(GoodsChangeHandsOnceShopTest, TheBackKeyBeforeAPackagesPurchaseIsAnsweredLeavesThePackageForIt) {
    SellPackages();
    Enter();
    OpenFromTheLobby(LobbyPage()->_growPackageButton.get(), "Popup_Shop_Grow");
    AnswerFromNow("/shop/v2/lvlup",
                  json{{"code", 1000}, {"active_items", json::array({{{"supply_idx", 1}, {"supply_flags", "0|9|17|25|33"}}})}}
                      .dump());
    AnswerSlowly("/shop/v2/buy", PaidAtTheStore(73));
    // The purchase must really be out before the back key is pressed, otherwise the popup would
    // have nothing to stay open for.
    ASSERT_EQ(TapNow("Popup_Shop_Grow", "purchaseBtn1"), TapKind::Tapped);
    FlowNavigationHelper::BackKey();
    // A few frames give a close the time to happen, so the next line sees its result while the
    // answer is still held back.
    pump->Frames(5);
    EXPECT_NE(app_test::OpenScreen("Popup_Shop_Grow"), nullptr) << "the back key closed the package under its purchase";
    // From here the answer is in. The counts below would be too early before this line.
    AwaitAnswers();
    EXPECT_EQ(Sent("/shop/v2/buy"), 1u);
    EXPECT_EQ(ledger.TotalDeliveries(), 1);
    EXPECT_EQ(NoticesSaying("Thank you for your purchase."), 1);
    EXPECT_EQ(PopupText("Popup_Shop_Grow", "purchaseText1"), "Sold Out");
    EXPECT_FALSE(app_test::ShownOnScreen("Popup_Shop_Grow", "purchaseBtn1"));
}

} // namespace


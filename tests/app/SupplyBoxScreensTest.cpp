// The supply box popup, its reward view and the box contents popup in the
// whole client, in-process on the virtual clock, against the loopback game
// server answering from the level-ten player's scenario with box lists and
// openings of each test's own. Taps go through the raycast as a finger's;
// what is asserted is what the screen shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/tables/tb_ProductList.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/motion/Animator.h"
#include "engine/services/HeadlessStore.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "shop/SupplyBoxViewModel.h"
#include "tests/app/OpenPopups.h"
#include "tests/app/ScenarioClient.h"
#include "testing/PaymentLedger.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Rivercast::FlowNavigationHelper;

// The entry's idx is what an opening sends back to the server, while item_idx picks the kind of
// box. Box(502, 21002, 2) is one entry holding two boxes, so both of its openings send 502.
json Box(int idx, int item, int count) { return {{"idx", idx}, {"item_idx", item}, {"count", count}}; }
// The flag travels as reward_type: a card sent with true is face up from the start, one sent with
// false has to be tapped or revealed.
json Reward(int type, int index, int count, bool up) {
    return {{"type", type}, {"index", index}, {"count", count}, {"reward_type", up}};
}
// Code 1000 is the success answer. An empty list has to be passed as json::array(), since a
// default json value would be written as null and not as [].
testing::FakeResponse List(const json& boxes) {
    return testing::FakeResponse::Text(200, json{{"code", 1000}, {"supply_box", boxes}}.dump());
}

// The fixture's helpers read either the server's request log or the objects on screen, so a test
// can check both what was sent and what the player sees.
class SupplyBoxScreensTest : public app_test::ScenarioClientTest {
protected:
    SupplyBoxScreensTest() : ScenarioClientTest(app_test::LevelTenScenario(), "rc-boxes") {}

    // The lists the popup reads, one per request (the last repeats), and
    // the rewards of every opening.
    void Serve(std::vector<json> lists, const json& rewards) {
        // The answers keep the order of the lists: the first is for the popup's own read, the
        // later ones for the re-reads that follow openings.
        std::vector<testing::FakeResponse> answers;
        for (const auto& l : lists) answers.push_back(List(l));
        server.RouteSequence("POST", "/shop/buyRead", answers);
        // Every opening gets this same answer whatever idx it sent, so the rewards can't show
        // which box was opened. Tests check that through Opened().
        server.Route("POST", "/shop/buyRealease",
                     testing::FakeResponse::Text(200, json{{"code", 1000}, {"reward_view_items", rewards}}.dump()));
    }
    // From the lobby's button, as a new user taps it, past the box's guide.
    void OpenPopup() {
        // Serve must have run before this point, because the popup asks for its list as it opens.
        EnterLobby();
        ASSERT_TRUE(TapOnTop("_supplyBoxButton"));
        // The loop ends at once when no guide is up. The limit of five turns a guide that never
        // closes into a failed assertion below and not an endless loop.
        for (int i = 0; i < 5 && TopName() == "Popup_ContentsTutorial"; ++i) TapOnTop("btnNext");
        ASSERT_EQ(TopName(), "Popup_SupplyBox");
    }
    // The log runs from the client's start and is never reset here, so a count is a running total:
    // the popup's first read is already the 1 in later expectations.
    std::size_t Count(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) n += r.path == path;
        return n;
    }
    // Text for failure messages: the request paths in order, then the errors logged, one per line.
    std::string Paths() const {
        std::string all;
        for (const auto& r : server.requests()) all += " " + r.path;
        for (const auto& e : errors) all += "\n" + e;
        return all;
    }
    // The ids the openings sent, in order.
    std::vector<int> Opened() const {
        // A body without an idx gives -1, so such a request shows up as a wrong id in the
        // comparison and isn't skipped.
        std::vector<int> ids;
        for (const auto& r : server.requests())
            if (r.path == "/shop/buyRealease") ids.push_back(json::parse(r.body).value("idx", -1));
        return ids;
    }
    // Searches the whole stack, not just the top screen. The pointer is borrowed from the stack's
    // entry, so it shouldn't be kept past the screen's closing; null means the screen isn't open.
    static engine::GameObject* Screen(const std::string& name) {
        for (const auto& entry : engine::ScreenStack::OpenScreens())
            if (entry.name == name) return entry.root.get();
        return nullptr;
    }
    // The shown object of that name on the top screen, else any: a list's
    // pooled cells keep the names of the positions they showed last.
    static engine::GameObject* Find(const std::string& name) { return app_test::FindShownFirst(TopRoot(), name); }
    // An object under a hidden parent counts as hidden, and so does one that doesn't exist. A
    // false result doesn't tell these cases apart.
    static bool Shown(const std::string& name) {
        auto* go = Find(name);
        return go && go->activeInHierarchy();
    }
    // The text may sit on a child, so a button's name gives its caption. A missing object or text
    // reads "(none)", which keeps it apart from a label that is there but empty.
    static std::string Label(const std::string& name) {
        auto* go = Find(name);
        auto* text = go ? go->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->text : "(none)";
    }
    // True only for a button that is both visible and enabled, so a hidden button and a greyed one
    // both read false.
    static bool Usable(const std::string& name) {
        auto* go = Find(name);
        auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
        return b && go->activeInHierarchy() && b->interactable();
    }
    // A cell's part that is shown: its selection mark, its new icon.
    static bool CellShows(int position, const std::string& part) {
        // The part is looked up inside the one cell, as each cell has parts of the same names and
        // a search of the whole screen could hit another's.
        auto* cell = Find("SupplyListUnit_" + std::to_string(position));
        auto* go = cell ? engine::FindChild(*cell, part) : nullptr;
        return go && go->activeInHierarchy();
    }
    // A face-down card reads "" and a revealed one its amount, such as "400". "(none)" means the
    // card or its label wasn't found.
    static std::string CardCount(int position) {
        auto* card = Find("SupplyBoxRewardUnit_" + std::to_string(position));
        auto* text = card ? engine::FindWidget<engine::Text>(*card, "_cnt") : nullptr;
        return text ? text->text : "(none)";
    }
};

TEST_F(SupplyBoxScreensTest, TwoKindsTheSecondOpenedRevealedAndOpenedAgainUntilTheLast) {
    // One list for each read the test causes: at the popup's opening, after the first set of cards
    // is up, and after the second. Silver goes from 2 to 1 to gone.
    const json twoSilver = json::array({Box(501, 21001, 1), Box(502, 21002, 2)});
    const json oneSilver = json::array({Box(501, 21001, 1), Box(502, 21002, 1)});
    const json noSilver = json::array({Box(501, 21001, 1)});
    Serve({twoSilver, oneSilver, noSilver}, json::array({Reward(5, 5001, 1, false), Reward(0, 6101, 400, false)}));
    OpenPopup();
    EXPECT_EQ(Count("/shop/buyRead"), 1u);
    EXPECT_TRUE(CellShows(0, "_selectObj")) << "the first cell selects itself";
    EXPECT_TRUE(CellShows(0, "_newIconObj"));
    EXPECT_EQ(Label("_emptyText"), "");

    ASSERT_TRUE(TapOnTop("_selectBtn_1"));
    EXPECT_FALSE(CellShows(0, "_selectObj")) << "the old mark is cleared";
    EXPECT_TRUE(CellShows(1, "_selectObj"));
    // The selected cell again: it keeps its mark (only another cell's clears it).
    ASSERT_TRUE(TapOnTop("_selectBtn_1"));
    EXPECT_TRUE(CellShows(1, "_selectObj"));

    ASSERT_TRUE(TapOnTop("_openBtn"));
    // The request carries the entry's idx, 502, and not its list position, 1.
    EXPECT_EQ(Opened(), std::vector<int>{502});
    EXPECT_EQ(Label("_titleText"), "Silver Supply Box");
    EXPECT_TRUE(Shown("SupplyBoxRewardUnit_0") && Shown("SupplyBoxRewardUnit_1"));
    EXPECT_FALSE(Usable("_okBtn"));
    EXPECT_FALSE(Usable("_rewardCloseBtn"));
    EXPECT_EQ(Label("_allViewBtn"), "Reveal all");
    EXPECT_EQ(CardCount(0), "");

    // Only the first of the two cards is turned, which leaves the state between: its own button is
    // spent, but the view can't be closed and the list isn't read again yet.
    ASSERT_TRUE(TapOnTop("_imgOpenBtn_0"));
    EXPECT_EQ(CardCount(0), "1");
    EXPECT_FALSE(Usable("_imgOpenBtn_0"));
    auto* animator = Find("SupplyBoxRewardUnit_0")->GetComponent<engine::Animator>();
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("supply_open"));
    EXPECT_FALSE(Usable("_okBtn")) << "one card is still face down";
    EXPECT_EQ(Count("/shop/buyRead"), 1u);

    // With card 0 already up, this turns card 1 alone. That completes the set, which triggers the
    // second read and changes what the same button does next.
    ASSERT_TRUE(TapOnTop("_allViewBtn"));
    EXPECT_EQ(CardCount(1), "400");
    EXPECT_EQ(Count("/shop/buyRead"), 2u) << "one re-read once every card is up";
    EXPECT_TRUE(Usable("_okBtn"));
    EXPECT_TRUE(Usable("_rewardCloseBtn"));
    EXPECT_EQ(Label("_allViewBtn"), "Open the next");
    EXPECT_TRUE(Usable("_allViewBtn")) << "one Silver box is left";

    ASSERT_TRUE(TapOnTop("_allViewBtn"));
    EXPECT_EQ(Opened(), (std::vector<int>{502, 502})) << "the same box entry again";
    EXPECT_EQ(CardCount(0), "") << "the new opening's cards, face down";
    EXPECT_EQ(Label("_allViewBtn"), "Reveal all");
    // The third read has no entry 502 any more. The caption still changes to the next opening, but
    // the button is disabled because nothing is left to open.
    ASSERT_TRUE(TapOnTop("_allViewBtn"));
    EXPECT_EQ(Count("/shop/buyRead"), 3u);
    EXPECT_EQ(Label("_allViewBtn"), "Open the next");
    EXPECT_FALSE(Usable("_allViewBtn")) << "the last Silver box is open";

    // Closing the rewards shows the list from the third read, which has only box 501, so the cell
    // at position 1 must be hidden.
    ASSERT_TRUE(TapOnTop("_okBtn"));
    EXPECT_FALSE(Shown("_sbRewardVc"));
    EXPECT_TRUE(Shown("SupplyListUnit_0"));
    EXPECT_FALSE(Shown("SupplyListUnit_1")) << "the list the server sent last";
}

// The button opens the next box of the entry it was enabled for, wherever
// the re-read list put that entry: here the server lists it first now, and
// the box at the old position is another kind.
TEST_F(SupplyBoxScreensTest, OpenTheNextOpensTheSameEntryWhenTheReadListMovedIt) {
    // Entry 502 is at position 1 in the first list and at 0 in the second. Opening by the
    // remembered position would send 501 the second time, and the expected ids would differ.
    Serve({json::array({Box(501, 21001, 1), Box(502, 21002, 2)}), json::array({Box(502, 21002, 1), Box(501, 21001, 1)})},
          json::array({Reward(5, 5001, 1, false)}));
    OpenPopup();
    ASSERT_TRUE(TapOnTop("_selectBtn_1"));
    ASSERT_TRUE(TapOnTop("_openBtn"));
    // The single card is face down, so this tap reveals it and sets off the read that swaps the
    // two entries.
    ASSERT_TRUE(TapOnTop("_allViewBtn"));
    ASSERT_EQ(Label("_allViewBtn"), "Open the next");
    ASSERT_TRUE(TapOnTop("_allViewBtn"));
    EXPECT_EQ(Opened(), (std::vector<int>{502, 502}));
    EXPECT_EQ(Label("_titleText"), "Silver Supply Box");
}

TEST_F(SupplyBoxScreensTest, AnOpeningWithEveryCardUpRereadsOncePerCardWithoutATap) {
    const json list = json::array({Box(501, 21001, 3)});
    Serve({list}, json::array({Reward(9, 9001, 3, true), Reward(5, 5001, 1, true), Reward(0, 6101, 400, true)}));
    OpenPopup();
    ASSERT_TRUE(TapOnTop("_openBtn"));
    // One read for the popup and one for each of the three cards make 4. No tap is needed, since
    // the condition for a re-read already holds while the cards are being set up.
    EXPECT_EQ(Count("/shop/buyRead"), 1u + 3u) << "each card's set-up found every card up";
    EXPECT_TRUE(Usable("_okBtn"));
    EXPECT_TRUE(Usable("_rewardCloseBtn"));
    EXPECT_EQ(CardCount(0), "3");
    EXPECT_EQ(CardCount(2), "400");
    EXPECT_FALSE(Shown("_questionObj"));
    EXPECT_EQ(Label("_allViewBtn"), "Open the next");
    EXPECT_TRUE(Usable("_allViewBtn"));
}

TEST_F(SupplyBoxScreensTest, AFailedRereadKeepsRevealAllAndTheNextRevealReadsAgain) {
    const json list = json::array({Box(501, 21001, 3)});
    Serve({list}, json::array({Reward(5, 5001, 1, false)}));
    OpenPopup();
    ASSERT_TRUE(TapOnTop("_openBtn"));
    // The route is replaced only now, after the popup's first read, so the failure falls on the
    // re-read. The HTTP status is still 200: it is the code in the body, 1002, that makes it a
    // failure.
    server.RouteSequence("POST", "/shop/buyRead",
                         {testing::FakeResponse::Text(200, R"({"code":1002})"), List(list)});
    // It is the opening's only card, so turning it completes the set and sends the read that
    // fails.
    ASSERT_TRUE(TapOnTop("_imgOpenBtn_0"));
    EXPECT_EQ(Count("/shop/buyRead"), 2u);
    ClosePopups({"Popup"}); // the pipeline's popup with the code's text
    EXPECT_EQ(Label("_allViewBtn"), "Reveal all");
    EXPECT_TRUE(Usable("_allViewBtn"));
    EXPECT_TRUE(Usable("_okBtn")) << "every card is up";
    // No card is left to turn, so this tap serves only to repeat the read. The total of 3 is the
    // popup's read, the failed one and this one.
    ASSERT_TRUE(TapOnTop("_allViewBtn"));
    EXPECT_EQ(Count("/shop/buyRead"), 3u);
    EXPECT_EQ(Label("_allViewBtn"), "Open the next");
}

// The back key with the rewards up takes them off and lists the boxes
// again; a second closes the popup.
TEST_F(SupplyBoxScreensTest, TheBackKeyClosesTheRewardsFirst) {
    Serve({json::array({Box(501, 21001, 2)})}, json::array({Reward(9, 9001, 3, true)}));
    OpenPopup();
    ASSERT_TRUE(TapOnTop("_openBtn"));
    ASSERT_TRUE(Shown("_sbRewardVc"));
    // The first press must stop at the reward view: the popup stays on top and its open button
    // works again.
    FlowNavigationHelper::BackKey();
    Settle(1.0, 3);
    EXPECT_EQ(TopName(), "Popup_SupplyBox");
    EXPECT_FALSE(Shown("_sbRewardVc"));
    EXPECT_TRUE(Usable("_openBtn"));
    FlowNavigationHelper::BackKey();
    Settle(1.0, 3);
    // The stack is asked and not the top screen, so the popup can't pass by lying under another
    // screen.
    EXPECT_EQ(Screen("Popup_SupplyBox"), nullptr);
}

TEST_F(SupplyBoxScreensTest, ClosingClearsEveryMarkAndTheLobbysFlag) {
    Serve({json::array({Box(501, 21001, 1), Box(502, 21002, 1)})}, json::array());
    OpenPopup();
    EXPECT_TRUE(CellShows(0, "_newIconObj") && CellShows(1, "_newIconObj"));
    // The lobby refreshes its marks (as at its entry): the flag is up.
    Rivercast::GameIoc::SupplyBoxViewModel()->CheckSupplyBoxNotification();
    // The flag belongs to the lobby, below the popup, so it is looked up from that stack entry and
    // not with Find, which starts at the top screen. The index relies on the lobby being second in
    // the stack.
    auto* flag = engine::FindChild(*engine::ScreenStack::OpenScreens()[1].root, "_newMarkSupplyBox");
    ASSERT_NE(flag, nullptr);
    EXPECT_TRUE(flag->activeInHierarchy());
    ASSERT_TRUE(TapOnTop("_closeBtn"));
    EXPECT_NE(TopName(), "Popup_SupplyBox");
    EXPECT_FALSE(flag->activeInHierarchy()) << "cleared at once";
    // The lobby's button is tapped directly, without OpenPopup, since the client is in the lobby
    // already and the popup must now come up with no guide before it.
    ASSERT_TRUE(TapOnTop("_supplyBoxButton"));
    ASSERT_EQ(TopName(), "Popup_SupplyBox");
    // The server repeats the same list, so the missing marks can only come from what the client
    // remembers of the closing.
    EXPECT_FALSE(CellShows(0, "_newIconObj")) << "a re-read keeps the cleared marks";
    EXPECT_FALSE(CellShows(1, "_newIconObj"));
}

TEST_F(SupplyBoxScreensTest, WithoutBoxesTheListSaysSoAndCannotOpen) {
    Serve({json::array()}, json::array());
    OpenPopup();
    // With no entries there is no first cell to select itself, so the open button has nothing to
    // act on and must be disabled.
    EXPECT_EQ(Label("_emptyText"), "You have no supply boxes.");
    EXPECT_FALSE(Usable("_openBtn"));
    EXPECT_FALSE(Shown("SupplyListUnit_0"));
}

// ---------------------------------------------------------------- contents

class SupplyBoxContentsTest : public SupplyBoxScreensTest {
protected:
    // The contents of the box at that list position, from its cell.
    void OpenContents(int position) {
        ASSERT_TRUE(TapOnTop("_infoIconBtn_" + std::to_string(position)));
        ASSERT_EQ(TopName(), "Popup_SupplyBoxInfo");
    }
    // The sure flag defaults to false, so the expected tables name it only for marked rows. The
    // defaulted comparison lets whole lists of rows be compared in one expectation.
    struct Row {
        std::string name, count;
        bool sure = false;
        friend bool operator==(const Row&, const Row&) = default;
    };
    // Reads rows from position 0 up to the first one missing or hidden. Stopping at a hidden row
    // matters after a longer list: going from six rows to one must not pick up leftovers.
    static std::vector<Row> Rows() {
        std::vector<Row> rows;
        for (int i = 0;; ++i) {
            auto* row = Find("SupplyBoxInfoListUnit_" + std::to_string(i));
            if (!row || !row->activeInHierarchy()) break;
            auto text = [&](const char* n) { return engine::FindWidget<engine::Text>(*row, n)->text; };
            // The mark is optional: a row without the object counts as not sure, just like one
            // whose mark is hidden.
            auto* mark = engine::FindChild(*row, "_confirmationMarkImage");
            rows.push_back({text("_nameLabel"), text("_countLabel"), mark && mark->activeInHierarchy()});
        }
        return rows;
    }
};

TEST_F(SupplyBoxContentsTest, TheExplanationAmountsAndRatesOfEachBox) {
    Serve({json::array({Box(601, 21003, 1), Box(602, 21004, 1), Box(603, 21005, 1)})}, json::array());
    OpenPopup();
    // Both tables list the same rows in the same order; only the count label changes with the
    // toggle. Power Capsule, for example, goes from "(1 ~ 3)" to "35%".
    struct Case {
        int position;
        const char* title;
        const char* explain;
        std::vector<Row> amounts, rates;
    } cases[] = {
        {0, "River Supply Box", "Holds 2 sure rewards and 3 drawn ones.",
         {{"Tension Capsule", "1"}, {"Power Capsule", "(1 ~ 3)"}, {"Lucky Capsule", "1"},
          {"River Stone", "(5)", true}, {"River Stone", "(2 ~ 4)", true}, {"Coin", "(300 ~ 500)", true}},
         {{"Tension Capsule", "1.5%"}, {"Power Capsule", "35%"}, {"Lucky Capsule", "20%"},
          {"River Stone", "100%", true}, {"River Stone", "100%", true}, {"Coin", "100%", true}}},
        {1, "Sure Supply Box", "Holds 1 sure rewards.", {{"River Stone", "(5)", true}}, {{"River Stone", "100%", true}}},
        {2, "Lucky Supply Box", "Holds 1 drawn rewards.", {{"Tension Capsule", "1"}, {"Power Capsule", "(1 ~ 3)"}},
         {{"Tension Capsule", "1.5%"}, {"Power Capsule", "35%"}}},
    };
    // Each round closes the contents before the next opens them, so a later box also proves that
    // nothing of the one before is still shown.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        OpenContents(c.position);
        EXPECT_EQ(Label("_titleLabel"), c.title);
        EXPECT_EQ(Label("_tierLabel"), "T1");
        EXPECT_EQ(Label("_explainLabel"), c.explain);
        EXPECT_FALSE(Shown("_shopCommandObject")) << "an owned box has no purchase area";
        EXPECT_EQ(Rows(), c.amounts);
        ASSERT_TRUE(TapOnTop("_rateToggle"));
        EXPECT_EQ(Rows(), c.rates);
        ASSERT_TRUE(TapOnTop("_closeButton"));
        ASSERT_EQ(TopName(), "Popup_SupplyBox");
    }
    // The pooled popup shows amounts again: its toggle is turned off first.
    OpenContents(0);
    EXPECT_FALSE(Find("_rateToggle")->GetComponent<engine::Toggle>()->isOn());
    // The first row would read "1.5%" if the rates were still on.
    EXPECT_EQ(Rows().front().count, "1");
    // A drop group without a row of rate group 1 is bad content: m reads 0, logged.
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.find("drop group 70") != std::string::npos; }));
}

// The shop's box products: a coin (pearl) price buys through the shop model's
// box purchase, a cash price through the store's payment sequence; only a
// success refreshes the shop, thanks and closes the contents.
TEST_F(SupplyBoxContentsTest, AShopBoxIsBoughtForItsCurrencyOrForCash) {
    auto store = std::make_shared<engine::HeadlessStore>();
    // The catalogue's id has to equal the InappId given to the cash product below, or the store
    // would have no such product to sell.
    store->AddCatalogueProduct({"rivercast.daily.15168", "", engine::StoreProductType::Consumable, "rivercast.daily.15168",
                                "", "$0.99", 1, "USD", true});
    // The store is set through the start hook, so this has to come before EnterLobby. The lambda
    // holds its own share of the store.
    beforeStart = [store] { engine::PlatformServices::SetStore(store); };
    testing::PaymentLedger ledger;
    ledger.Install(server);
    EnterLobby();
    const auto row = tb_ProductList::Manager.GetItemByIndex(15201);
    ASSERT_NE(row, nullptr);
    // A copy is changed, so the row held by the table keeps its own price and id.
    auto cash = std::make_shared<tb_ProductList>(*row);
    cash->CostIndex = 6501;
    cash->InappId = "rivercast.daily.15168"; // an id the store knows from the product list
    for (const auto& product : {row, cash}) {
        SCOPED_TRACE(product->CostIndex);
        // The products are told apart by pointer, since the copy shares most of its values with
        // the row.
        const bool byCash = product == cash;
        // The route is replaced in each round. The currency answer brings the bought box at once;
        // the cash answer brings a payment id, 51, and leaves the payment still to be done.
        server.Route("POST", "/shop/v2/buy",
                     testing::FakeResponse::Text(200, byCash ? R"({"code":1000,"payment_flag":1,"user_payment_idx":51})"
                                                             : R"({"code":1000,"payment_flag":0,"buy_count":1,)"
                                                               R"("supply_box":{"idx":700,"item_idx":21001,"count":1}})"));
        // The popup is pushed directly with its parameters, without going through a shop screen.
        // The shop_record is the product its purchase button buys.
        auto parameters = FlowNavigationHelper::SpawnParam();
        auto boxes = Rivercast::GameIoc::SupplyBoxViewModel();
        parameters->Set("list", boxes->CreateSupplyPreviewItems(21001));
        parameters->Set("item_record", tb_Item::Manager.GetItemByIndex(21001));
        parameters->Set("shop_record", product);
        FlowNavigationHelper::PushPopup(Rivercast::ePopupUi::Popup_SupplyBoxInfo, parameters);
        Settle(1.0, 3);
        ASSERT_EQ(TopName(), "Popup_SupplyBoxInfo");
        EXPECT_TRUE(Shown("_shopCommandObject"));
        EXPECT_EQ(Label("Amount_0"), "30");
        // The log covers both rounds, so the totals are taken before the tap and only the growth
        // is checked: one buy each time, and one paid report for cash alone.
        const std::size_t paid = Count("/payment/paid"), bought = Count("/shop/v2/buy");
        ASSERT_TRUE(TapOnTop("_purchaseButton", 2.0));
        // The purchase takes several steps, so the test waits for the thanks to appear. If it
        // never does, the message gives the top screen and the requests sent so far.
        ASSERT_TRUE(RunUntil([&] { return Screen("Popup_Lobby") != nullptr; })) << TopName() << Paths();
        EXPECT_EQ(Count("/shop/v2/buy"), bought + 1);
        EXPECT_EQ(Count("/payment/paid"), paid + (byCash ? 1u : 0u));
        EXPECT_EQ(Screen("Popup_SupplyBoxInfo"), nullptr) << "closed after the success";
        auto* text = engine::FindWidget<engine::Text>(*Screen("Popup_Lobby"), "textInfo");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, "The supply box is in your box list.");
        // The thanks must go before the next round, which pushes its contents popup from the lobby
        // again.
        ClosePopups({"Popup_Lobby"});
    }
}

} // namespace

namespace {

// Two taps on Open while the opening is out (in one frame and in two): one
// box is opened and its own rewards are shown.
class SupplyBoxTwoTapsTest : public SupplyBoxScreensTest, public ::testing::WithParamInterface<bool> {};

// With a false parameter both taps fall in one frame, so the button has to refuse from the first
// tap itself and can't wait for a later update.
TEST_P(SupplyBoxTwoTapsTest, TwoTapsOnOpenOpenOneBoxAndShowItsRewards) {
    Serve({json::array({Box(501, 21001, 2)}), json::array({Box(501, 21001, 1)})},
          json::array({Reward(5, 5001, 1, false), Reward(0, 6101, 400, false)}));
    auto slow = testing::FakeResponse::Text(
        200, json{{"code", 1000}, {"reward_view_items", json::array({Reward(5, 5001, 1, false), Reward(0, 6101, 400, false)})}}
                 .dump());
    // The delay keeps the opening unanswered during both taps, even with a frame between them. It
    // passes on the virtual clock, so the test doesn't really wait.
    slow.delay = std::chrono::milliseconds(700);
    server.Route("POST", "/shop/buyRealease", slow);
    OpenPopup();
    auto* open = Find("_openBtn");
    ASSERT_NE(open, nullptr);
    // TryTap is called directly so that the test alone decides whether a frame runs between the
    // taps.
    ASSERT_EQ(engine::EventSystem::TryTap(*open).kind, engine::EventSystem::TapResult::Kind::Tapped);
    if (GetParam()) pump->Frame();
    EXPECT_NE(engine::EventSystem::TryTap(*open).kind, engine::EventSystem::TapResult::Kind::Tapped)
        << "the second tap was taken while the opening was out";
    // The late answer arrives here. Only then can a second request, had one been sent, be ruled
    // out.
    Settle();
    EXPECT_EQ(Opened(), std::vector<int>{501}) << Paths();
    EXPECT_TRUE(Shown("SupplyBoxRewardUnit_0") && Shown("SupplyBoxRewardUnit_1"));
    ASSERT_TRUE(TapOnTop("_allViewBtn"));
    EXPECT_EQ(CardCount(1), "400");
    EXPECT_EQ(Opened(), std::vector<int>{501});
}

// Two taps on Open the next while that opening is out (in one frame and in
// two): one more box opened, its cards face down, and the box list's count
// falls by one only.
TEST_P(SupplyBoxTwoTapsTest, TwoTapsOnOpenTheNextOpenOneMoreBox) {
    // The counts trace the right course: 3 at the popup, 2 after the first box, 1 after the
    // second. An extra opening would show up in the ids.
    Serve({json::array({Box(501, 21001, 3)}), json::array({Box(501, 21001, 2)}), json::array({Box(501, 21001, 1)})},
          json::array({Reward(5, 5001, 1, false), Reward(0, 6101, 400, false)}));
    OpenPopup();
    ASSERT_TRUE(TapOnTop("_openBtn"));
    ASSERT_TRUE(TapOnTop("_allViewBtn"));
    ASSERT_EQ(Label("_allViewBtn"), "Open the next");
    ASSERT_EQ(Opened(), std::vector<int>{501});
    auto slow = testing::FakeResponse::Text(
        200, json{{"code", 1000}, {"reward_view_items", json::array({Reward(5, 5001, 1, false), Reward(0, 6101, 400, false)})}}
                 .dump());
    slow.delay = std::chrono::milliseconds(700);
    // The slow answer is set only after the first opening, so that one completes at once and just
    // the next is held back.
    server.Route("POST", "/shop/buyRealease", slow);
    // The same button reveals cards and opens the next box, so a second tap that got through could
    // do either. The checks below cover both: the ids for an extra opening, the empty counts for
    // an early reveal.
    auto* next = Find("_allViewBtn");
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(engine::EventSystem::TryTap(*next).kind, engine::EventSystem::TapResult::Kind::Tapped);
    if (GetParam()) pump->Frame();
    EXPECT_NE(engine::EventSystem::TryTap(*next).kind, engine::EventSystem::TapResult::Kind::Tapped)
        << "the second tap was taken while the opening was out";
    Settle();
    EXPECT_EQ(Opened(), (std::vector<int>{501, 501})) << Paths();
    EXPECT_EQ(Label("_allViewBtn"), "Reveal all") << "the new opening's cards, not another opening";
    EXPECT_EQ(CardCount(0), "");
    EXPECT_EQ(CardCount(1), "");
    // The total is taken before the reveal, so the check is for exactly one more read, whatever
    // came before.
    const std::size_t reads = Count("/shop/buyRead");
    ASSERT_TRUE(TapOnTop("_allViewBtn"));
    EXPECT_EQ(CardCount(1), "400");
    EXPECT_EQ(Count("/shop/buyRead"), reads + 1);
    EXPECT_EQ(Label("_allViewBtn"), "Open the next");
    EXPECT_TRUE(Usable("_allViewBtn")) << "one box of the three is left";
    EXPECT_EQ(Opened(), (std::vector<int>{501, 501}));
}

// Bool() runs each test with false and true. The names returned become part of the test names, so
// they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Frames, SupplyBoxTwoTapsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "InTwoFrames" : "InOneFrame"; });

} // namespace

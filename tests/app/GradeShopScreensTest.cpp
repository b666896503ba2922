// The grade shop popup in the whole client, in-process on the virtual clock,
// against the loopback game server answering from the level-ten player's
// scenario with grade shop lists of each test's own: the pre-request, the
// redraws left and the time left, the cells by kind with their grade
// overlays, the redraw after a rewarded video, and the buys asked by the
// item detail popup's buy button. What is asserted is what the screen shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/tables/tb_GradeShop.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/services/HeadlessAttribution.h"
#include "engine/services/HeadlessRewardedVideoAd.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Text.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "shop/screens/GradeShopListUnits.h"
#include "shop/screens/GradeShopViewController.h"
#include "shop/screens/ItemShopListUnit.h"
#include "tests/app/OpenPopups.h"
#include "tests/app/ScenarioClient.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The purchase key and the table row are numbered apart (901 for row 1), so a buy request that
// sent one in place of the other would be noticed by the test that reads both from its body.
json Entry(int key, int row, bool soldOut = false) {
    return {{"gs_purchase_key", key}, {"grade_shop_idx", row}, {"allow_min_grade", 1}, {"is_soldout", soldOut}};
}
// The body of a read or a redraw, code 1000 being the success the client accepts. resetCount holds
// the redraws used, not those left: 0 is shown as "(5/5)", 5 as "(0/5)". The default time lies 1 h
// 5 min 30 s after the login's 09:00:00.
std::string ListAnswer(const json& entries, int resetCount = 0, const std::string& time = "2026-12-28 10:05:30") {
    return json{{"code", 1000}, {"user_grade_item_list", entries}, {"reset_count", resetCount}, {"time", time}}.dump();
}
// Rows 1 (3000 coins), 2 (Tension Capsules), 3 (River Stones, group 2),
// 4 (Storm Rod, group 3), 5 (Wild Flowers, a partner item, group 4).
json FiveEntries() { return json::array({Entry(901, 1), Entry(902, 2), Entry(903, 3), Entry(904, 4), Entry(905, 5)}); }

class GradeShopScreensTest : public app_test::ScenarioClientTest {
protected:
    GradeShopScreensTest() : ScenarioClientTest(app_test::LevelTenScenario(), "rc-grade") {
        ads = std::make_shared<engine::HeadlessRewardedVideoAd>();
        attribution = std::make_shared<engine::HeadlessAttribution>();
        // The fakes are made in the constructor but installed by this hook, which reads the
        // members through `this` when it runs. The fixture keeps its share of both, so a test can
        // script the ads before Enter and read what was shown or logged afterwards.
        beforeStart = [this] {
            engine::PlatformServices::SetRewardedVideoAd(ads);
            engine::PlatformServices::SetAttribution(attribution);
        };
    }
    // Into the lobby of a player of that grade, the list the server sends.
    void Enter(const std::string& list, int grade = 1) {
        // The scenario file is parsed afresh on each call and just the player's grade is changed
        // in its lobby answer, so a second Enter in one test starts from the same data. Both
        // routes have to stand before EnterLobby, since the login takes the grade from the lobby
        // answer.
        auto answers = json::parse(std::ifstream(app_test::LevelTenScenario()));
        auto lobby = answers["routes"]["/lobby"]["answer"];
        lobby["player"]["grade"] = grade;
        server.Route("POST", "/lobby", testing::FakeResponse::Text(200, lobby.dump()));
        server.Route("POST", "/shop/readGradeItem", testing::FakeResponse::Text(200, list));
        EnterLobby();
    }
    // From the lobby's button, past the shop's guide.
    void OpenPopup() {
        ASSERT_TRUE(TapOnTop("_gradeShopButton"));
        // Five taps at most: a guide that will not close ends in the failed assertion below
        // instead of an endless loop. When no guide is up, as on a later opening, the body is not
        // run.
        for (int i = 0; i < 5 && TopName() == "Popup_ContentsTutorial"; ++i) TapOnTop("btnNext");
        ASSERT_EQ(TopName(), "Popup_GradeShop");
    }
    // Counts over the whole life of the server, not since the last action: each comparison adds 0
    // or 1. A test that opens the popup twice therefore expects 2 reads, not 1.
    std::size_t Count(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) n += r.path == path;
        return n;
    }
    // Searches the whole stack, not just its top, so a popup can be read while another lies over
    // it. Null means that no such screen is open, which the tests use as a check of its own. The
    // pointer owns nothing and must not be kept past the screen's closing.
    static engine::GameObject* Screen(const std::string& name) {
        for (const auto& entry : engine::ScreenStack::OpenScreens())
            if (entry.name == name) return entry.root.get();
        return nullptr;
    }
    // The shown object of that name on the top screen, else any: a list's
    // pooled cells keep the names of the positions they showed last.
    static engine::GameObject* Find(const std::string& name, engine::GameObject* root = TopRoot()) {
        return app_test::FindShownFirst(root, name);
    }
    // A text on the object itself goes before one on a child. "(none)" stands for a missing object
    // or text and so differs from a label that is there but empty. The default root is worked out
    // at each call, so it follows whatever screen is on top at that moment.
    static std::string Label(const std::string& name, engine::GameObject* root = TopRoot()) {
        auto* go = Find(name, root);
        if (!go) return "(none)";
        auto* text = go->GetComponent<engine::Text>();
        if (!text) text = go->GetComponentInChildren<engine::Text>();
        return text ? text->text : "(none)";
    }
    // What a cell shows: its name, its price and its grade overlay.
    struct CellView {
        std::string kind, name, price, overlay;
        // Equality covers the four strings at once, and the stream operator below lets a failed
        // comparison print both cells in a readable form, such as "coin|3000 Coin|10|none".
        friend bool operator==(const CellView&, const CellView&) = default;
        friend std::ostream& operator<<(std::ostream& o, const CellView& c) {
            return o << c.kind << "|" << c.name << "|" << c.price << "|" << c.overlay;
        }
    };
    // The cell is looked up under the grade shop's own root, whatever is on top. Its kind is told
    // by the component it carries, with "item" as the fallback: a cell left blank therefore reads
    // as {"item", "", "", "none"}.
    static CellView Cell(int position) {
        auto* cell = Find("gradeShopCell_" + std::to_string(position), Screen("Popup_GradeShop"));
        if (!cell) return {"(no cell)", "", "", ""};
        CellView view;
        view.kind = cell->GetComponent<CoinShopListUnit>()      ? "coin"
                    : cell->GetComponent<PartnerShopListUnit>() ? "partner"
                                                                : "item";
        view.name = Label("textName", cell);
        view.price = Label("Amount_0", cell);
        // A missing or hidden grade object counts as no overlay. The sold-out mark is asked before
        // the lock, so "locked" is reported only for an entry that does not show as sold out,
        // followed by the grade name the overlay shows.
        auto* grade = engine::FindChild(*cell, "_grade");
        if (!grade || !grade->activeInHierarchy()) view.overlay = "none";
        else if (engine::FindChild(*grade, "_soldOutObject")->activeInHierarchy()) view.overlay = "sold out";
        else view.overlay = "locked " + Label("_gradeNameLabel", grade);
        return view;
    }
    // A buy as the player asks for it: the entry's detail, then its buy button.
    void Buy(int position) {
        // This only makes the taps. The server's answer comes later on the virtual clock, so the
        // caller has to wait for the result message before it reads requests or cells.
        ASSERT_TRUE(TapOnTop("_infoButton_" + std::to_string(position)));
        ASSERT_EQ(TopName(), "Popup_CommonItemInfo");
        ASSERT_TRUE(TapOnTop("Button_Buy"));
    }
    bool Logged(const std::string& part) const {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(part) != std::string::npos; });
    }
    std::shared_ptr<engine::HeadlessRewardedVideoAd> ads;
    std::shared_ptr<engine::HeadlessAttribution> attribution;
};

TEST_F(GradeShopScreensTest, ItOpensOnlyAfterItsListHasBeenRead) {
    Enter(R"({"code":1002})");
    ASSERT_TRUE(TapOnTop("_gradeShopButton"));
    EXPECT_EQ(Count("/shop/readGradeItem"), 1u);
    EXPECT_EQ(Screen("Popup_GradeShop"), nullptr) << "a failed read keeps it shut";
    ClosePopups({"Popup"});
    // The new answer takes the place of the failed one on the same route. The popup must ask again
    // at the next tap, hence two reads in all: a failed read is not taken for a list already
    // fetched.
    server.Route("POST", "/shop/readGradeItem", testing::FakeResponse::Text(200, ListAnswer(FiveEntries())));
    OpenPopup();
    EXPECT_EQ(Count("/shop/readGradeItem"), 2u);
    EXPECT_EQ(Label("_currencyAmountLabel"), "20");
    EXPECT_EQ(Label("_refreshCountLabel"), "(5/5)");
}

TEST_F(GradeShopScreensTest, WithNoRedrawLeftTheButtonAsksNothing) {
    Enter(ListAnswer(FiveEntries(), 5));
    OpenPopup();
    EXPECT_EQ(Label("_refreshCountLabel"), "(0/5)");
    // The tap itself succeeds even with nothing left, so the assertion proves that the button was
    // reached, and the line after it that the press led nowhere.
    ASSERT_TRUE(TapOnTop("_refreshButton"));
    EXPECT_EQ(TopName(), "Popup_GradeShop") << "no confirmation";
}

// The redraws used as the server counts them, outside 0 to 5: the count
// shown stays within the limit, and with none left the button asks nothing.
TEST_F(GradeShopScreensTest, ARedrawCountOutsideTheLimitIsShownWithinIt) {
    // What is shown is 5 minus the redraws used, held within 0 and 5: 6 used gives -1 and shows 0,
    // -3 gives 8 and shows 5, 4 gives 1. The largest int is there to try the far end of the range.
    struct Case {
        int used;
        const char* shown;
        bool asks; // the redraw button opens its confirmation
    } cases[] = {{6, "(0/5)", false}, {2147483647, "(0/5)", false}, {-3, "(5/5)", true}, {4, "(1/5)", true}};
    Enter(ListAnswer(FiveEntries()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.used);
        server.Route("POST", "/shop/readGradeItem", testing::FakeResponse::Text(200, ListAnswer(FiveEntries(), c.used)));
        OpenPopup();
        EXPECT_EQ(Label("_refreshCountLabel"), c.shown);
        ASSERT_TRUE(TapOnTop("_refreshButton"));
        EXPECT_EQ(TopName() != "Popup_GradeShop", c.asks) << TopName();
        // Where no confirmation was opened there is nothing to close. Either way the shop has to
        // be on top again before it is shut, so that the next case starts from the lobby and its
        // opening reads the new answer.
        ClosePopups({"Popup_ConfirmConsumption"});
        ASSERT_EQ(TopName(), "Popup_GradeShop");
        ASSERT_TRUE(TapOnTop("_closeButton"));
    }
}

TEST_F(GradeShopScreensTest, TheTimeLeftShowsHoursOfTheDayAndMinutesAndTicks) {
    // The login's server time is 09:00:00 of 2026-12-28.
    struct Case {
        // 10:05:30 is 1 h 5 min 30 s away and shows 01:05, the seconds dropped. The next day's
        // 10:00:30 is 25 h away and shows 01:00, the whole day left out. A time already past shows
        // 00:00. The odd 30 seconds keep the time spent opening the popup from changing the
        // minute.
        const char* until;
        const char* shown;
    } cases[] = {{"2026-12-28 10:05:30", "01:05"}, {"2026-12-29 10:00:30", "01:00"}, {"2026-12-28 08:00:00", "00:00"}};
    Enter(ListAnswer(FiveEntries()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.until);
        server.Route("POST", "/shop/readGradeItem", testing::FakeResponse::Text(200, ListAnswer(FiveEntries(), 0, c.until)));
        OpenPopup();
        EXPECT_EQ(Label("_remainingTimeLabel"), c.shown);
        ASSERT_TRUE(TapOnTop("_closeButton"));
    }
    // Two minutes from the login, less the little time already gone, is below two full minutes and
    // shows 00:01. Another 61 seconds leave less than a minute, so 00:00 must appear without a new
    // read.
    server.Route("POST", "/shop/readGradeItem",
                 testing::FakeResponse::Text(200, ListAnswer(FiveEntries(), 0, "2026-12-28 09:02:00")));
    OpenPopup();
    EXPECT_EQ(Label("_remainingTimeLabel"), "00:01");
    pump->Seconds(61);
    EXPECT_EQ(Label("_remainingTimeLabel"), "00:00") << "a minute later, by the popup's own timer";
}

TEST_F(GradeShopScreensTest, CellsByKindWithTheirPricesAndGradeOverlays) {
    // Row 6 sells a supply box (kind 21), which no grade cell shows; 99 has no row.
    const json entries =
        json::array({Entry(901, 1), Entry(902, 2), Entry(906, 6), Entry(999, 99), Entry(905, 5, true), Entry(904, 4)});
    // An entry that cannot be shown still takes its place: the supply box and row 99 leave blank
    // cells at positions 2 and 3 and the later ones do not move up. Between the two grades just
    // the Storm Rod changes, locked at 4 and free at 5.
    struct Case {
        int grade;
        std::vector<CellView> cells;
    } cases[] = {
        {4,
         {{"coin", "3000 Coin", "10", "none"}, {"item", "Tension Capsule", "500", "none"}, {"item", "", "", "none"},
          {"item", "", "", "none"}, {"partner", "Wild Flowers", "40", "sold out"}, {"item", "Storm Rod", "200", "locked Grade 5"}}},
        {5,
         {{"coin", "3000 Coin", "10", "none"}, {"item", "Tension Capsule", "500", "none"}, {"item", "", "", "none"},
          {"item", "", "", "none"}, {"partner", "Wild Flowers", "40", "sold out"}, {"item", "Storm Rod", "200", "none"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        Enter(ListAnswer(entries), c.grade);
        OpenPopup();
        for (std::size_t i = 0; i < c.cells.size(); ++i) EXPECT_EQ(Cell(static_cast<int>(i)), c.cells[i]) << i;
        EXPECT_TRUE(Logged("which no cell shows"));
        EXPECT_TRUE(Logged("grade shop row 99"));
    }
}

// Bad content never takes the popup down: a row naming a grade group that
// does not exist is compared with nothing (no overlay), a row selling an
// item without its row leaves its cell empty; both are logged.
TEST_F(GradeShopScreensTest, RowsWithoutTheirGroupOrItemAreShownAsFarAsTheyCanBe) {
    Enter(ListAnswer(json::array({Entry(907, 7), Entry(908, 8), Entry(902, 2)})));
    // The rows differ from sound ones in a single point each: row 7 names group 9, row 8 names
    // item 1999. The cost of 100 sets row 7 apart from the bundled capsule row, which costs 500.
    const auto row = [](int index, int group, int type, int item) {
        auto r = std::make_shared<tb_GradeShop>();
        r->Index = index;
        r->GradeGroup = group;
        r->ItemType = type;
        r->ItemIndex = item;
        r->ItemCount = 1;
        r->CostIndex = 6101;
        r->CostCount = 100;
        return r;
    };
    // The rows go in once the client is up and before the popup opens, because the cells look them
    // up when they are drawn. A refused row stops the test here rather than at a puzzling cell.
    ASSERT_TRUE(tb_GradeShop::Manager.TryAdd(row(7, 9, 5, 5001)));
    ASSERT_TRUE(tb_GradeShop::Manager.TryAdd(row(8, 1, 1, 1999)));
    OpenPopup();
    EXPECT_EQ(Cell(0), (CellView{"item", "Tension Capsule", "100", "none"}));
    EXPECT_TRUE(Logged("grade group 9"));
    EXPECT_EQ(Cell(1).name, "");
    EXPECT_TRUE(Logged("sells item 1999"));
    EXPECT_EQ(Cell(2), (CellView{"item", "Tension Capsule", "500", "none"}));
}

TEST_F(GradeShopScreensTest, ARedrawAsksFirstAndNeedsAVideo) {
    // The failures are queued before Enter, since loading may begin with the client, and there are
    // twenty of them so that repeated loads keep failing as well.
    for (int i = 0; i < 20; ++i) ads->loading().script.Push(engine::HeadlessAdLoading::Script::Failed("No fill"));
    Enter(ListAnswer(FiveEntries()));
    OpenPopup();
    ASSERT_TRUE(TapOnTop("_refreshButton"));
    ASSERT_EQ(TopName(), "Popup_ConfirmConsumption");
    EXPECT_EQ(Label("_explain"), "Watch a video to draw a new list?");
    EXPECT_EQ(Label("_titleLabel"), "Grade Shop");
    EXPECT_FALSE(Find("_currecyRoot")->activeInHierarchy()) << "no price shown";
    ASSERT_TRUE(TapOnTop("_okButton"));
    ASSERT_NE(Screen("Popup"), nullptr) << TopName();
    EXPECT_EQ(Label("textInfo", Screen("Popup")), "No video is ready. Please try again later.");
    EXPECT_EQ(Count("/shop/refreshGradeShop"), 0u);
    ClosePopups({"Popup"});
    EXPECT_EQ(Label("_refreshCountLabel"), "(5/5)");
}

TEST_F(GradeShopScreensTest, AWatchedVideoDrawsANewListInPlace) {
    Enter(ListAnswer(FiveEntries()));
    // The new list is shorter than the old one, in another order and with new keys, so cells left
    // from the first drawing would show. Its count of 1 used turns "(5/5)" into "(4/5)".
    server.Route("POST", "/shop/refreshGradeShop",
                 testing::FakeResponse::Text(200, ListAnswer(json::array({Entry(912, 2), Entry(911, 1)}), 1)));
    OpenPopup();
    ASSERT_TRUE(TapOnTop("_refreshButton"));
    ASSERT_TRUE(TapOnTop("_okButton"));
    // The request is sent after the video has run on the virtual clock, so the test waits for it
    // first. The settling that follows gives the answer time to be drawn.
    ASSERT_TRUE(RunUntil([&] { return Count("/shop/refreshGradeShop") == 1; }));
    Settle(1.0, 3);
    EXPECT_EQ(ads->videosShown(), 1);
    EXPECT_EQ(Label("_refreshCountLabel"), "(4/5)");
    EXPECT_EQ(Cell(0), (CellView{"item", "Tension Capsule", "500", "none"}));
    EXPECT_EQ(Cell(1), (CellView{"coin", "3000 Coin", "10", "none"}));
    EXPECT_FALSE(Find("gradeShopCell_2")->activeInHierarchy()) << "two entries now";
    const auto& events = attribution->events();
    EXPECT_NE(std::find(events.begin(), events.end(), "add_gradeshop"), events.end());
}

TEST_F(GradeShopScreensTest, ABuyOfEachKindSellsTheEntryOutInPlace) {
    // Grade 7 is high enough to leave the entries unlocked, so the overlay reads "none" before a
    // buy and a later "sold out" can only come from the buy.
    Enter(ListAnswer(FiveEntries()), 7);
    // The answers keep the player as the login had it (a grade-7 player).
    for (const char* path : {"/shop/buyGradeCurrencyItem", "/shop/buyGradeItem", "/shop/buyGradePartnerItem"})
        server.Route("POST", path, testing::FakeResponse::Text(200, R"({"code":1000,"payment_flag":0,"user_payment_idx":0})"));
    OpenPopup();
    struct Case {
        int position;
        const char* path;
        int key;
    } cases[] = {{0, "/shop/buyGradeCurrencyItem", 901}, {1, "/shop/buyGradeItem", 902}, {4, "/shop/buyGradePartnerItem", 905}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Cell(c.position).overlay, "none");
        Buy(c.position);
        ASSERT_TRUE(RunUntil([&] { return Screen("Popup_Lobby") != nullptr; })) << TopName();
        ASSERT_EQ(Count(c.path), 1u);
        // The newest request has to be the buy, so nothing else may be sent between it and the
        // message. The expected row is the position plus one because FiveEntries lists rows 1 to 5
        // in order.
        const auto body = json::parse(server.requests().back().body);
        EXPECT_EQ(body.value("gs_purchase_key", 0), c.key);
        EXPECT_EQ(body.value("grade_shop_idx", 0), c.position + 1);
        EXPECT_EQ(Label("textInfo", Screen("Popup_Lobby")), "Thank you for your purchase.");
        ClosePopups({"Popup_Lobby"});
        EXPECT_EQ(Cell(c.position).overlay, "sold out");
    }
    EXPECT_EQ(Count("/shop/readGradeItem"), 1u) << "no re-read";
    EXPECT_EQ(Cell(2).overlay, "none");
}

TEST_F(GradeShopScreensTest, AskedBuysOfOtherKindsOrWhileHiddenSendNothing) {
    Enter(ListAnswer(FiveEntries()));
    OpenPopup();
    const std::size_t before = server.requests().size();
    auto& broker = engine::MessageBroker::Default();
    // The message is published straight to the broker, in place of a buy button: purchase key,
    // row, kind. Kind 21 has no buy request of its own here, so the number of requests must stand
    // still.
    broker.Publish(GradeShopViewController::PurchaseItemMessage{906, 6, 21});
    Settle(1.0, 3);
    EXPECT_EQ(server.requests().size(), before) << "a supply box entry";
    ASSERT_TRUE(TapOnTop("_closeButton"));
    // This entry is one the shop does sell while it is open, as the buy test shows with key 902.
    // That nothing is sent must therefore come from the popup being closed, not from the kind.
    broker.Publish(GradeShopViewController::PurchaseItemMessage{902, 2, 5});
    Settle(1.0, 3);
    EXPECT_EQ(server.requests().size(), before) << "the popup is hidden";
}

} // namespace

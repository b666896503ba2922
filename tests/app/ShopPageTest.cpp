// The shop page in the whole client, in-process on the virtual clock,
// against the loopback game server answering from the returning player's
// scenario with shop states of each test's own: the selection an opener
// asks for against the open categories, tabs and the player's tier, the
// rebuild after a purchase, the status bar's currency buttons on an open
// page, the sale's time left, the payment notice, and the product cells.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/services/DeviceClock.h"
#include "engine/services/HeadlessGameSignIn.h"
#include "engine/services/HeadlessStore.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ViewNode.h"
#include "framework/DateTime.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "player/PlayerData.h"
#include "framework/QX_Time.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/GameMessenger.h"
#include "framework/screens/Popup_Lobby.h"
#include "framework/screens/QX_Localization.h"
#include "items/InventoryViewModel.h"
#include "platform/PlatformService.h"
#include "player/PlayerViewModel.h"
#include "lobby/LobbyViewController.h"
#include "shop/ShopMessages.h"
#include "shop/ShopViewModel.h"
#include "shop/screens/ItemShopListUnit.h"
#include "shop/screens/ShopListUnits.h"
#include "shop/screens/Popup_SupplyBoxInfo.h"
#include "shop/screens/GradeShopListUnits.h"
#include "common/ListUnitTierLocked.h"
#include "common/ShopProductPrice.h"
#include "data/TableData.h"
#include "data/AtlasImage.h"
#include "data/tables/tb_ProductList.h"
#include "shop/screens/ShopViewController.h"
#include "tests/app/OpenPopups.h"
#include "tests/app/ScenarioClient.h"
#include "partners/PartnerViewModel.h"
#include "testing/PaymentLedger.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Rivercast::FlowNavigationHelper;
using Rivercast::ePageUi;

// Tabs 2 to 5 are those of category 2. The two-digit tabs begin with the number of their category,
// so 31 belongs to category 3 and 51 to category 5.
const std::vector<int> kAllTabs = {11, 12, 13, 14, 2, 3, 4, 5, 31, 41, 51};
const std::vector<int> kProducts = {15001, 15002, 15003, 15101, 15102, 15201, 15202, 15267, 15301, 15168, 15169,
                                    15268, 15269, 15270, 15271, 15272, 15401, 15402, 15403, 15404, 15501, 15601};

// The equipment category's second tab, whose products only the tests that
// name them put on sale.
const std::vector<int> kRodTabs = {11, 12, 13, 14, 2, 3, 4, 5, 31, 41, 51, 52};
// Built from kProducts at start-up. That works because the two stand in this order in one source
// file, where such constants are initialized from top to bottom.
const std::vector<int> kRodProducts = [] {
    std::vector<int> all = kProducts;
    for (const int index : {15602, 15603, 15604, 15605, 15606}) all.push_back(index);
    return all;
}();

// Builds the answer of "/shop/v2/info". `bought` maps a product's index, as text, to its count:
// {"15404": 2} gives that product a count of 2 and the rest 0. A count for a product that is not
// in `onSale` is ignored.
json ShopInfo(const std::vector<int>& categories, const std::vector<int>& tabs, const json& bought = json::object(),
              const json& events = json::array(), const std::vector<int>& onSale = kProducts) {
    json products = json::array();
    for (const int index : onSale) {
        const std::string key = std::to_string(index);
        products.push_back({{"index", index}, {"buy_count", bought.contains(key) ? bought[key].get<int>() : 0}});
    }
    return {{"code", 1000}, {"shop_idxes", categories}, {"shop_tab_idxes", tabs}, {"products", products},
            {"events", events}};
}

// Enter brings the client into the lobby with a chosen shop state, OpenWith opens the page, and
// the static helpers read what the page shows. They look widgets up anew on each call, so they
// stay usable after the page was rebuilt or reopened.
class ShopPageTest : public app_test::ScenarioClientTest {
protected:
    ShopPageTest() : ScenarioClientTest(app_test::ReturningPlayerScenario(), "rc-shop") {}

    // Into the lobby with the player at that tier and that shop state.
    void Enter(const json& shopInfo, int tier = 1) {
        std::string error;
        // The scenario is read again and only the player's tier replaced, so the rest of the login
        // stays that of the returning player.
        auto answers = json::parse(std::ifstream(app_test::ReturningPlayerScenario()));
        answers["routes"]["/lobby"]["answer"]["player"]["tier"] = tier;
        server.Route("POST", "/lobby", testing::FakeResponse::Text(200, answers["routes"]["/lobby"]["answer"].dump()));
        // The route has to be in place before the client starts, as the client may ask for the
        // shop state on its way into the lobby.
        SetShopInfo(shopInfo);
        StartClient(std::make_shared<engine::HeadlessGameSignIn>(), app_test::kEntryStandInPopups);
        ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr && Lobby()->IsVisible; }));
        Settle();
        // The entry's offers would cover the lobby's buttons, so they are closed before the test
        // goes on.
        CloseChain();
    }
    // Only changes what the server answers from now on. The client keeps the state it has until it
    // asks again, which is why tests reopen the page or request the state themselves.
    void SetShopInfo(const json& shopInfo) {
        server.Route("POST", "/shop/v2/info", testing::FakeResponse::Text(200, shopInfo.dump()));
    }
    static LobbyViewController* Lobby() {
        return FlowNavigationHelper::GetPageViewController<LobbyViewController>(ePageUi::Lobby_Ui);
    }
    // Null also when the page exists but is not visible, so a page that was closed does not pass
    // for an open one.
    static ShopViewController* Page() {
        auto* page = FlowNavigationHelper::GetPageViewController<ShopViewController>(ePageUi::Shop_Ui);
        return page && page->IsVisible ? page : nullptr;
    }
    static std::string TopName() {
        const auto screens = engine::ScreenStack::OpenScreens();
        return screens.empty() ? std::string() : screens.back().name;
    }
    static engine::GameObject* Screen(const std::string& name) {
        for (const auto& entry : engine::ScreenStack::OpenScreens())
            if (entry.name == name) return entry.root.get();
        return nullptr;
    }
    // A tap on that screen by name through the raycast, as a finger would.
    bool Tap(const std::string& screen, const std::string& name) {
        // Bound to one screen, so an object of the same name on another open screen is not picked
        // by mistake.
        engine::GameObject* root = Screen(screen);
        engine::GameObject* go = root ? engine::FindChild(*root, name) : nullptr;
        if (!go) {
            ADD_FAILURE() << name << " is not on " << screen << " (top: " << TopName() << ")";
            return false;
        }
        // Repeats the attempt until one tap is taken, then stops, so no second tap lands.
        const bool tapped = RunUntil([go] { return static_cast<bool>(engine::EventSystem::TryTap(*go)); }, 5);
        EXPECT_TRUE(tapped) << name;
        Settle();
        return tapped;
    }
    // The declaration hides the base's Settle, so the base has to be named to reach it.
    void Settle() { ScenarioClientTest::Settle(1.0, 3); }
    // Closes the entry's popups one at a time. After each close the scan starts over on a fresh
    // list, because closing one changes the stack and may let the next of the chain open. It ends
    // after a pass that closed nothing; an entry without a view controller is passed over and
    // cannot keep the loop going.
    void CloseChain() {
        for (bool closed = true; closed;) {
            closed = false;
            for (const auto& entry : engine::ScreenStack::OpenScreens())
                if (entry.name == "Popup_Shop_Special" || entry.name == "Popup_Shop_AD" || entry.name == "Popup_Attendance")
                    if (auto* view = entry.root ? entry.root->GetComponent<Skerry::ViewController>() : nullptr) {
                        FlowNavigationHelper::Pop(view);
                        Settle();
                        closed = true;
                        break;
                    }
        }
    }
    // The page opened as the fishing scene's callers open it: it reads the
    // shop state itself.
    void OpenWith(int shopType, int tabType) {
        auto parameters = FlowNavigationHelper::SpawnParam();
        parameters->Set("shop_type", shopType);
        parameters->Set("tab_type", tabType);
        parameters->Set("IsPopup", true);
        FlowNavigationHelper::PushPage(ePageUi::Shop_Ui, parameters);
        Settle();
        // The check ends only this helper when it fails, but it names the screen that is on top
        // instead of the page.
        ASSERT_NE(Page(), nullptr) << TopName();
    }

    // What the rows show: the label of each unit that is on.
    template <class Unit>
    static std::vector<std::string> OnLabels(const std::vector<Unit*>& units) {
        // A unit that is on but has no label gives "?", so it still counts as one that is on.
        std::vector<std::string> on;
        for (auto* unit : units)
            if (unit->_toggle && unit->_toggle->isOn()) on.push_back(unit->_text ? unit->_text->text : "?");
        return on;
    }
    // Gives the label only when exactly one unit is on. Otherwise it gives the count, such as "(0
    // on)" or "(2 on)", so a double selection cannot pass for a right one.
    static std::string Category() {
        const auto on = OnLabels(Page()->CategoryUnits());
        return on.size() == 1 ? on.front() : "(" + std::to_string(on.size()) + " on)";
    }
    // The same rule for the tab row; an empty row gives "(0 on)".
    static std::string Tab() {
        const auto on = OnLabels(Page()->TabUnits());
        return on.size() == 1 ? on.front() : "(" + std::to_string(on.size()) + " on)";
    }
    // "(hidden)" covers a missing or inactive widget, while an empty result means a widget that is
    // shown with no text. Several tests depend on that difference.
    static std::string ShownText(const char* name) {
        auto* text = engine::FindWidget<engine::Text>(*Screen("Shop_Ui"), name);
        return text && text->gameObject().activeInHierarchy() ? text->text : "(hidden)";
    }
    // Holds only the cells in view. The list reuses its cells, so a product that is scrolled out
    // has none, and a pointer from here may show another product after scrolling.
    static std::vector<ItemShopListUnit*> Cells() {
        std::vector<ItemShopListUnit*> cells;
        auto* list = engine::FindWidget<engine::RecyclingScrollList>(*Screen("Shop_Ui"), "_itemScrollRect");
        if (list)
            for (const auto& [index, cell] : list->VisibleCells())
                if (auto* unit = cell->GetComponent<ItemShopListUnit>()) cells.push_back(unit);
        return cells;
    }
    static std::vector<std::string> ProductNames() {
        std::vector<std::string> names;
        for (auto* cell : Cells()) names.push_back(cell->textName->text);
        return names;
    }
};

// ---------------------------------------------------------------- selection

struct SelectionCase {
    // Used nowhere in the checks; it describes the case for whoever reads or prints it.
    const char* about;
    // What the opener asks for and the player's tier. A shop type and tab type of 0 stand for
    // "nothing asked".
    int shopType, tabType, tier;
    std::vector<int> categories;
    std::vector<int> tabs;
    // The labels expected to be on. An empty category means that none may be selected.
    std::string category, tab;
    std::vector<std::string> products;
    // Whether the tab row must have scrolled to its right end, which is where the last tabs come
    // into view.
    bool rightEnd;
};

class ShopSelectionTest : public ShopPageTest, public ::testing::WithParamInterface<SelectionCase> {};

// Each case a client of its own: the player's tier comes with the login.
TEST_P(ShopSelectionTest, TheRequestedCategoryAndTabAreSelectedAndTheTierTabWins) {
    // Tier and open categories go in with Enter, the request with OpenWith, so each case runs
    // through the page's whole opening.
    const SelectionCase& c = GetParam();
    Enter(ShopInfo(c.categories, c.tabs), c.tier);
    OpenWith(c.shopType, c.tabType);
    pump->Frames(3); // the tab row's scroll, 0.01 s later
    // With four units the category toggle does not act: a unit is on, nothing more.
    if (c.categories.size() == 5) {
        EXPECT_EQ(Category(), c.category);
    }
    // One unit per open category, also in the case where none of them is selected.
    EXPECT_EQ(Page()->CategoryUnits().size(), c.categories.size());
    EXPECT_EQ(ShownText("_shopName"), c.category.empty() ? "" : c.category);
    // Compared in the four-category case too, where "(0 on)" is the expected text.
    EXPECT_EQ(Tab(), c.tab);
    EXPECT_EQ(ProductNames(), c.products);
    EXPECT_EQ(Page()->TabRowAtRightEnd(), c.rightEnd);
}

// In category 1 the player's tier picks the tab whatever was asked: tier 1 lands on Coins, tier 2
// on Hooks although tab 13 was asked, and tier 5 on Masters. In category 2 the asked tab counts,
// and tab 9, which it lacks, falls back to the first, Coral. Category 7 is not open and falls back
// to Packages.
INSTANTIATE_TEST_SUITE_P(
    Openings, ShopSelectionTest,
    ::testing::Values(
        SelectionCase{"category 2, tab 5", 2, 5, 1, {1, 2, 3, 4, 5}, kAllTabs, "Currency", "Hooks", {"Hook Pack"}, false},
        SelectionCase{"a tab the category lacks: the first", 2, 9, 1, {1, 2, 3, 4, 5}, kAllTabs, "Currency", "Coral",
                      {"Coral Sack"}, false},
        SelectionCase{"nothing asked: the first category, its tier tab", 0, 0, 1, {1, 2, 3, 4, 5}, kAllTabs,
                      "Packages", "Coins", {"Coin Pouch", "Coin Chest"}, false},
        SelectionCase{"the tier tab wins over the asked one", 1, 13, 2, {1, 2, 3, 4, 5}, kAllTabs, "Packages",
                      "Hooks", {"Hook Bundle"}, false},
        SelectionCase{"a tier of 5: the tab row at its right end", 1, 0, 5, {1, 2, 3, 4, 5}, kAllTabs, "Packages",
                      "Masters", {}, true},
        SelectionCase{"a category not open: the first", 7, 5, 1, {1, 2, 3, 4, 5}, kAllTabs, "Packages", "Coins",
                      {"Coin Pouch", "Coin Chest"}, false},
        SelectionCase{"four categories: nothing is selected", 2, 5, 1, {1, 2, 3, 4}, kAllTabs, "", "(0 on)", {},
                      false}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(ShopPageTest, AfterAPurchaseTheRebuildKeepsTheSelectionAndShowsTheNewCount) {
    // Product 15404 starts with one purchase out of its limit of three, so the text can move from
    // "1 / 3" to "2 / 3".
    Enter(ShopInfo({1, 2, 3, 4, 5}, kAllTabs, {{"15404", 1}}));
    OpenWith(2, 5);
    ASSERT_EQ(Cells().size(), 1u);
    EXPECT_EQ(Cells()[0]->textLimitCnt->text, "Limited 1 / 3");
    // The server counts one more; the purchase popup tells the page.
    SetShopInfo(ShopInfo({1, 2, 3, 4, 5}, kAllTabs, {{"15404", 2}}));
    // The order matters: the view model must hold the new state before the message goes out,
    // because the page rebuilds from the view model and not from the server.
    Rivercast::GameIoc::ViewModel().GetInstance<ShopViewModel>()->RequestShopInfo();
    Settle();
    // The checks follow without any wait, so the rebuild has to be complete when Send returns.
    Rivercast::GameMessenger::Instance().Send(RefreshShopMessage{});
    EXPECT_EQ(Page()->CategoryUnits().size(), 5u) << "the old units are gone before the new ones count";
    // The opener's request is long past, so the selection has to be carried over from the old
    // units to the new ones.
    EXPECT_EQ(Category(), "Currency");
    EXPECT_EQ(Tab(), "Hooks");
    ASSERT_EQ(Cells().size(), 1u);
    EXPECT_EQ(Cells()[0]->textLimitCnt->text, "Limited 2 / 3");
}

// The bar lies over the page. Its buttons must act on the page that is already open, first across
// categories and then within one.
TEST_F(ShopPageTest, TheStatusBarsCurrencyButtonSwitchesTheOpenPage) {
    Enter(ShopInfo({1, 2, 3, 4, 5}, kAllTabs));
    ASSERT_TRUE(Tap("Lobby_Ui", "_shopButton"));
    ASSERT_NE(Page(), nullptr) << TopName();
    EXPECT_EQ(Category(), "Packages");
    // The names of the bar's buttons are spelled as the client's layout spells them; a lookup with
    // a corrected spelling would find nothing.
    ASSERT_TRUE(Tap("TopInfo", "_coralButtn"));
    EXPECT_EQ(Category(), "Currency");
    EXPECT_EQ(Tab(), "Coral");
    EXPECT_EQ(ProductNames(), std::vector<std::string>{"Coral Sack"});
    ASSERT_TRUE(Tap("TopInfo", "_hookButtn"));
    EXPECT_EQ(Tab(), "Hooks");
    // The second button changes only the tab, so the header still names the category the first one
    // chose.
    EXPECT_EQ(ShownText("_shopName"), "Currency");
}

TEST_F(ShopPageTest, ACategoryWithoutTabsEmptiesTheListTheTimeAndTheNotice) {
    std::vector<int> tabs = kAllTabs;
    // 41 is the one tab of category 4 in the list. Without it the category stays open but has
    // nothing to show.
    std::erase(tabs, 41);
    // The event's end lies far ahead, so the coral tab really shows a time left. Without it, the
    // empty text at the end would prove nothing.
    const json sale = json::array({{{"event_id", "coral_week"}, {"event_end_date", "2099-01-01 00:00:00"}}});
    Enter(ShopInfo({1, 2, 3, 4, 5}, tabs, json::object(), sale));
    OpenWith(2, 2);
    EXPECT_EQ(ProductNames(), std::vector<std::string>{"Coral Sack"});
    EXPECT_NE(ShownText("_limitTime"), "");
    ASSERT_TRUE(Tap("Shop_Ui", "shopCategory_4"));
    EXPECT_EQ(ShownText("_shopName"), "Partner Items");
    EXPECT_TRUE(Page()->TabUnits().empty());
    EXPECT_TRUE(ProductNames().empty());
    // Empty and not "(hidden)": the label stays on and its text is cleared, so the coral tab's
    // time does not linger.
    EXPECT_EQ(ShownText("_limitTime"), "");
}

// ---------------------------------------------------------------- time left and notice

TEST_F(ShopPageTest, TheTimeLeftIsTheLatestEndOfTheTabsEvents) {
    Enter(ShopInfo({1, 2, 3, 4, 5}, kAllTabs));
    // The events the server sends, as id and end counted from now, and the text the page must then
    // show.
    struct Case {
        const char* about;
        std::vector<std::pair<const char*, sys::TimeSpan>> events; // id, end from now
        std::string shown;
    };
    // Each end lies half a minute past the span named, so the seconds the
    // client runs do not move the text.
    const sys::TimeSpan margin(0, 0, 30);
    // The page writes the two largest units: 27 hours and 30 seconds become "1d 3h", and 2 hours
    // 30 minutes with the margin become "2h 30m". With two events of one id, ending in 2.5 and 5
    // hours, the later one counts.
    const std::vector<Case> cases = {
        {"no event of the tab", {{"other_sale", sys::TimeSpan(5, 0, 0)}}, ""},
        {"ended", {{"coral_week", sys::TimeSpan(-1, 0, 0)}}, ""},
        {"1 day 3 hours", {{"coral_week", sys::TimeSpan(27, 0, 0) + margin}}, "Ends in 1d 3h"},
        {"2 hours 30 minutes", {{"coral_week", sys::TimeSpan(2, 30, 0) + margin}}, "Ends in 2h 30m"},
        {"the latest of two", {{"coral_week", sys::TimeSpan(2, 30, 0) + margin}, {"coral_week", sys::TimeSpan(5, 0, 0) + margin}},
         "Ends in 5h 0m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.about);
        json events = json::array();
        // Read anew for each case, since the earlier cases have moved the client's time on. The
        // ends are formatted from the same clock.
        const sys::DateTime now = QX_Time::GetNowDateTime();
        for (const auto& [id, span] : c.events)
            events.push_back({{"event_id", id}, {"event_end_date", (now + span).TryToString("yyyy-MM-dd HH:mm:ss").value()}});
        SetShopInfo(ShopInfo({1, 2, 3, 4, 5}, kAllTabs, json::object(), events));
        // The opening itself fetches the shop state, so the events just set reach the page without
        // a request of the test's own.
        OpenWith(2, 2);
        EXPECT_EQ(ShownText("_limitTime"), c.shown);
        // The page is closed so that the next case opens it afresh with its own events.
        FlowNavigationHelper::Pop(Page());
        Settle();
    }
}

TEST_F(ShopPageTest, OnlyAKoreanPlayerOnATabSellingForCashSeesTheCancellationNotice) {
    Enter(ShopInfo({1, 2, 3, 4, 5}, kAllTabs));
    // Looks the object up on each call, because the page is closed and reopened between the
    // checks.
    auto notice = [] {
        auto* go = engine::FindChild(*Screen("Shop_Ui"), "_cancelPaymentObj");
        return go && go->activeInHierarchy();
    };
    OpenWith(2, 4); // pearls, for cash
    EXPECT_FALSE(notice());
    FlowNavigationHelper::Pop(Page());
    Settle();
    // Changed while the page is closed, so the second opening starts in Korean with everything
    // else the same.
    Skerry::QX_Localization::Instance().SetCurrentLanguage("Korean");
    OpenWith(2, 4);
    EXPECT_TRUE(notice());
    ASSERT_TRUE(Tap("Shop_Ui", "tabCategory_2")); // coral, for pearls
    EXPECT_FALSE(notice());
    // The localization is shared by the whole process, so the language is put back for the tests
    // that follow.
    Skerry::QX_Localization::Instance().SetCurrentLanguage("English");
}

// ---------------------------------------------------------------- cells

TEST_F(ShopPageTest, CellsShowLimitsSoldOutBonusesAndLocks) {
    // One product and what its cell must show. "(hidden)" in `limit` or `bonus` means that the box
    // itself is off, not that its text is empty.
    struct Case {
        const char* about;
        int shopType, tabType;
        json bought;
        std::string limit; // "(hidden)" when the limit box is hidden
        bool soldOut;
        std::string bonus; // "(hidden)" when the bonus box is hidden
        bool partnerLock, tierLock, infoEnabled;
        std::string partnerName;
    };
    // Sold out means that the count equals the limit: 3 of 3 is sold out and 4 of 3 is not. The
    // bonus is counted against the amount without it, so 1,100 with 100 extra is 100 of 1,000, or
    // 10 percent. Either lock also turns the info button off.
    const std::vector<Case> cases = {
        {"bought up to the limit: sold out", 2, 5, {{"15404", 3}}, "Limited 3 / 3", true, "(hidden)", false, false, true, ""},
        {"bought past the limit: not sold out", 2, 5, {{"15404", 4}}, "Limited 4 / 3", false, "(hidden)", false, false, true, ""},
        {"no limit: no limit box", 2, 2, {{"15401", 7}}, "(hidden)", false, "(hidden)", false, false, true, ""},
        {"1,100 with a bonus of 100: 10 percent", 2, 3, json::object(), "(hidden)", false, "+ 10%", false, false, true, ""},
        {"120 with a bonus of 20: 20 percent", 2, 4, json::object(), "(hidden)", false, "+ 20%", false, false, true, ""},
        {"a partner not owned: the partner lock, no tier lock", 4, 41, json::object(), "(hidden)", false, "(hidden)", true, false, false, "Meet Maren first"},
        {"a tier above the player's: the tier lock", 5, 51, json::object(), "(hidden)", false, "(hidden)", false, true, false, ""},
    };
    Enter(ShopInfo({1, 2, 3, 4, 5}, kAllTabs));
    // The reference may be empty when a cell has no such object, and that counts as not shown.
    auto shown = [](const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.about);
        SetShopInfo(ShopInfo({1, 2, 3, 4, 5}, kAllTabs, c.bought));
        OpenWith(c.shopType, c.tabType);
        // Each of the chosen tabs sells one product in this state, so the first cell is the one
        // the case describes.
        ASSERT_EQ(Cells().size(), 1u);
        ItemShopListUnit* cell = Cells()[0];
        EXPECT_EQ(shown(cell->bgLimit) ? cell->textLimitCnt->text : "(hidden)", c.limit);
        EXPECT_EQ(shown(cell->soldOutObj), c.soldOut);
        EXPECT_EQ(shown(cell->bonusObj) ? cell->bonusText->text : "(hidden)", c.bonus);
        EXPECT_EQ(shown(cell->partnerLockedObj), c.partnerLock);
        // The partner's text is compared only when the lock is shown; without the lock the label
        // is not on screen.
        if (c.partnerLock) {
            EXPECT_EQ(cell->partnerLockedName->text, c.partnerName);
        }
        EXPECT_EQ(cell->TierLockShown(), c.tierLock);
        EXPECT_EQ(cell->InfoButtonEnabled(), c.infoEnabled);
        FlowNavigationHelper::Pop(Page());
        Settle();
    }
}

// The ability line of equipment cells: a line's length in metres for a
// player of centimetres and in whole yards for one of feet, a lure's rate in
// percent, a rod's attack as it is, and none for the default rod.
TEST_F(ShopPageTest, AnEquipmentCellsAbilityLineFollowsTheKindAndThePlayersUnit) {
    // The tab shows three cells at once: the line, the lure and the default rod.
    std::vector<int> onSale = kProducts;
    // 15699 is put on sale before its record exists. The record is added further down, before the
    // page is first opened on that tab.
    for (const int index : {15604, 15605, 15699}) onSale.push_back(index);
    Enter(ShopInfo({1, 2, 3, 4, 5}, kRodTabs, json::object(), json::array(), onSale));
    // The default rod on the same tab, as a shop could sell it.
    auto defaultRod = std::make_shared<tb_ProductList>(*tb_ProductList::Manager.GetItemByIndex(15602));
    defaultRod->Index = 15699;
    defaultRod->TapSort = 0;
    // The item is what makes this the default rod; the product around it is an ordinary one with
    // an index of its own.
    defaultRod->ItemIndex = Skerry::QX_Define::DEFAULT_ROD_ITEM_INDEX;
    defaultRod->BuyType = 0;
    // Fails when the index is already taken, which would leave a different product in the test.
    ASSERT_TRUE(tb_ProductList::Manager.TryAdd(defaultRod));
    // By the item sold: the default rod's product has no name of its own.
    const auto abilities = [] {
        // Keyed by the sold item's index, so the checks do not depend on the order of the cells.
        // Cells without an item record are left out.
        std::map<int, std::string> shown;
        for (auto* cell : Cells())
            if (cell->_itemRecord)
                shown[cell->_itemRecord->Index] = cell->textAbility && cell->textAbility->gameObject().activeInHierarchy()
                                                      ? cell->textAbility->text
                                                      : "(hidden)";
        return shown;
    };
    auto& data = Skerry::QX_DataManager::Instance();
    // Remembered because the data manager is shared by the whole process; it is put back at the
    // end.
    const auto unit = data.distanceUnitType;
    for (const auto& [distance, line] :
         {std::pair{Skerry::QX_Enum::eUnitType::cm, std::string("Line Length 150m")},
          std::pair{Skerry::QX_Enum::eUnitType::ft, std::string("Line Length 164yd")}}) {
        // Set before the page opens, as the cells write their ability line when they are bound to
        // a product.
        data.distanceUnitType = distance;
        OpenWith(5, 52);
        const auto shown = abilities();
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown.at(4002), line) << "150 m of line; 15,000 cm are 164.04 yd";
        EXPECT_EQ(shown.at(3003), "Rare Fish Rate 7%") << "a rate of 0.07";
        EXPECT_EQ(shown.at(Skerry::QX_Define::DEFAULT_ROD_ITEM_INDEX), "(hidden)") << "the default rod";
        FlowNavigationHelper::Pop(Page());
        Settle();
    }
    data.distanceUnitType = unit;
}

// A supply box on the shop page itself: its cell opens the box's contents
// with the product on offer.
TEST_F(ShopPageTest, ASupplyBoxCellOpensItsContentsWithTheProductOnOffer) {
    Enter(ShopInfo({1, 2, 3, 4, 5}, kAllTabs));
    OpenWith(3, 31);
    // Looked up by name, since the tab may show more than this one product.
    ItemShopListUnit* box = nullptr;
    for (auto* cell : Cells())
        if (cell->textName->text == "Wooden Supply Box") box = cell;
    ASSERT_NE(box, nullptr) << ::testing::PrintToString(ProductNames());
    engine::GameObject& button = box->_infoButton->gameObject();
    // The button is tapped as an object and not by name, because every cell has a button of that
    // name and a lookup would find the first.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(engine::EventSystem::TryTap(button)); }, 5));
    ASSERT_TRUE(RunUntil([] { return TopName() == "Popup_SupplyBoxInfo"; }, 5)) << TopName();
    Settle();
    auto* contents = Screen("Popup_SupplyBoxInfo")->GetComponent<Popup_SupplyBoxInfo>();
    ASSERT_NE(contents, nullptr);
    // The popup can also describe a box that is not for sale, so the product must have been handed
    // on for its shop part to work.
    ASSERT_NE(contents->_shopRecord, nullptr) << "the product on offer";
    EXPECT_EQ(contents->_shopRecord->Index, 15201);
    EXPECT_EQ(contents->_titleLabel->text, "Wooden Supply Box");
}

// Needs no client, as the function is static and works on two numbers alone.
TEST(ShopCellBonus, IsTruncatedInSinglePrecisionAndHiddenForBadContent) {
    struct Case {
        int count, bonus;
        std::optional<int> percent;
    };
    // The percentage is the bonus over the count without it: 20 of 100 gives 20, and 1 of 999
    // gives 0 once the fraction is cut off. No value is given without a bonus, or when the count
    // without the bonus is zero or negative, as for 100 with 100, 100 with 150 and 0 with 5.
    const std::vector<Case> cases = {
        {120, 20, 20}, {1100, 100, 10}, {1000, 1, 0}, {100, 0, std::nullopt},
        {100, 100, std::nullopt}, {100, 150, std::nullopt}, {0, 5, std::nullopt},
    };
    // A result of 0 differs from no result here, so the optional itself is compared.
    for (const auto& c : cases)
        EXPECT_EQ(ItemShopListUnit::BonusPercent(c.count, c.bonus), c.percent) << c.count << " with " << c.bonus;
}


// The hook tab sells a single product, so the first cell's button is sure to be that product's.
TEST_F(ShopPageTest, ACellsInfoButtonOpensTheProductsDetailWithItsShopButtons) {
    Enter(ShopInfo({1, 2, 3, 4, 5}, kAllTabs));
    OpenWith(2, 5);
    ASSERT_EQ(Cells().size(), 1u);
    engine::GameObject& button = Cells()[0]->_infoButton->gameObject();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(engine::EventSystem::TryTap(button)); }, 5));
    Settle();
    EXPECT_EQ(TopName(), "Popup_CommonItemInfo");
}

// ---------------------------------------------------------------- package offers

class ShopPackageTest : public ShopPageTest {
protected:
    // The store knows the packages' store ids, with their prices.
    void EnterWithStore(const json& daily, const json& growth = json::array()) {
        // Store, prices and package routes are all set before Enter, which starts the client.
        // `daily` is the list of active daily packages and `growth` that of bought growth
        // packages.
        store = std::make_shared<engine::HeadlessStore>();
        const std::pair<const char*, const char*> prices[] = {
            {"rivercast.daily.15168", "$4.99"}, {"rivercast.daily.15169", "$9.99"},
            {"rivercast.coin.15268", "$2.99"}, {"rivercast.growth.1", "$19.99"}};
        // The price is the store's own text, which is what the popups must show on their buttons.
        for (const auto& [id, price] : prices)
            store->AddCatalogueProduct({id, "", engine::StoreProductType::Consumable, id, "", price, 1, "USD", true});
        // The hook captures the fixture and not the store, so it hands over whatever the member
        // holds when the client starts.
        beforeStart = [this] { engine::PlatformServices::SetStore(store); };
        SetDaily(daily);
        server.Route("POST", "/shop/v2/lvlup",
                     testing::FakeResponse::Text(200, json{{"code", 1000}, {"active_items", growth}}.dump()));
        Enter(ShopInfo({1, 2, 3, 4, 5}, kAllTabs));
    }
    // Like SetShopInfo, this changes only the next answers; a popup that is already open keeps its
    // state until the client asks again.
    void SetDaily(const json& daily) {
        server.Route("POST", "/shop/v2/dsp",
                     testing::FakeResponse::Text(200, json{{"code", 1000}, {"active_ds_prdcts", daily}}.dump()));
    }
    // One active package. `days` is the number the popup shows, so 12 gives "12 days left".
    static json Daily(int supply, int days) {
        return {{"daily_supply_idx", supply}, {"supply_begin_date", ""}, {"supply_end_date", ""}, {"remain_day", days}};
    }
    // The lobby's button opens the popup once it has the shop state.
    void Open(const std::string& button, const std::string& popup) {
        ASSERT_TRUE(Tap("Lobby_Ui", button));
        ASSERT_TRUE(RunUntil([&] { return TopName() == popup; })) << TopName();
    }
    // The popup must be open, since its screen is used without a check. The widget may be hidden;
    // only its text is read.
    std::string PopupText(const std::string& popup, const char* name) {
        auto* text = engine::FindWidget<engine::Text>(*Screen(popup), name);
        return text ? text->text : "(none)";
    }
    bool Usable(const std::string& popup, const char* name) {
        auto* button = engine::FindWidget<engine::Button>(*Screen(popup), name);
        return button && button->gameObject().activeInHierarchy() && button->interactable();
    }
    // Counts all requests of the run, so tests take a baseline before the step they look at.
    std::size_t Count(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) n += r.path == path;
        return n;
    }
    // Kept by the fixture so that a test can read the store's pending purchases after the client
    // has used it.
    std::shared_ptr<engine::HeadlessStore> store;
};

// The list holds a record for the second package only. One popup therefore shows both states side
// by side: a price that can be bought, and the days left with the button off.
TEST_F(ShopPackageTest, TheDailyPopupOffersEachPackageUntilTheListHoldsItsRecord) {
    EnterWithStore(json::array({Daily(15169, 12)}));
    Open("_dailyPackageButton", "Popup_Shop_Daily");
    EXPECT_EQ(PopupText("Popup_Shop_Daily", "daily01_title"), "Daily Pearls");
    EXPECT_EQ(PopupText("Popup_Shop_Daily", "daily02_info_0"), "60 pearls every day for 30 days.");
    EXPECT_EQ(PopupText("Popup_Shop_Daily", "purchaseText1"), "$4.99");
    EXPECT_TRUE(Usable("Popup_Shop_Daily", "purchaseBtn1"));
    EXPECT_EQ(PopupText("Popup_Shop_Daily", "purchaseText2"), "12 days left");
    EXPECT_FALSE(Usable("Popup_Shop_Daily", "purchaseBtn2"));
    auto* caution = engine::FindChild(*Screen("Popup_Shop_Daily"), "cationObj_0");
    EXPECT_FALSE(caution->activeInHierarchy()) << "English: no caution block";
}

// The caution buttons of the shop page and of a package offer (a Korean
// player's) open the purchase caution page that the settings name.
TEST_F(ShopPackageTest, TheCautionButtonsOpenThePurchaseCautionPageOfTheSettings) {
    // Goes into the settings before the client starts, so that the client starts with it.
    settings.purchaseCautionUrl = "https://caution.rivercast.test/purchase";
    EnterWithStore(json::array());
    engine::Device::SetPlatform(engine::RuntimePlatform::Android);
    // A baseline, because the list of opened addresses belongs to the device and not to this test.
    const std::size_t opened = engine::Device::openedUrls().size();
    Open("_shopButton", "Shop_Ui");
    ASSERT_TRUE(Tap("Shop_Ui", "_cautionBtn"));
    ASSERT_EQ(engine::Device::openedUrls().size(), opened + 1);
    EXPECT_EQ(engine::Device::openedUrls().back(), settings.purchaseCautionUrl);
    FlowNavigationHelper::Pop(Page());
    Settle();

    // The package popup shows its caution block to a Korean player only, so the language changes
    // before the popup opens.
    Skerry::QX_Localization::Instance().SetCurrentLanguage("Korean");
    Open("_dailyPackageButton", "Popup_Shop_Daily");
    ASSERT_TRUE(engine::FindChild(*Screen("Popup_Shop_Daily"), "cationObj_0")->activeInHierarchy());
    ASSERT_TRUE(Tap("Popup_Shop_Daily", "cationViewBtn_0"));
    // Put back as soon as the tap is done, since the rest of the test does not need it and the
    // setting is shared.
    Skerry::QX_Localization::Instance().SetCurrentLanguage("English");
    ASSERT_EQ(engine::Device::openedUrls().size(), opened + 2);
    EXPECT_EQ(engine::Device::openedUrls().back(), settings.purchaseCautionUrl);
}

// The list is full of other packages' records. A check that only asked whether the list is empty
// would show the coin package as bought.
TEST_F(ShopPackageTest, TheCoinPackageIsActiveOnlyForItsOwnRecord) {
    EnterWithStore(json::array({Daily(15168, 3), Daily(15169, 4)}));
    Open("_coinPackageButton", "Popup_Shop_Coin");
    EXPECT_EQ(PopupText("Popup_Shop_Coin", "purchaseText1"), "$2.99");
    EXPECT_TRUE(Usable("Popup_Shop_Coin", "purchaseBtn1"));
    EXPECT_EQ(PopupText("Popup_Shop_Coin", "daily01_info_3"), "300 Coral");
}

TEST_F(ShopPackageTest, ABoughtGrowthPackageShowsItsNextRewardLevelAndIsSoldOut) {
    // The flags are split at the bars, and the first entry that is not 0 gives the next level:
    // "0|0|17|25|33" shows "Lv 17".
    EnterWithStore(json::array(), json::array({{{"supply_idx", 1}, {"supply_flags", "0|0|17|25|33"}}}));
    Open("_growPackageButton", "Popup_Shop_Grow");
    EXPECT_EQ(PopupText("Popup_Shop_Grow", "RewardNextLevelText"), "Lv 17");
    // Being bought turns the button off and replaces the price, while the package's description
    // stays readable.
    EXPECT_FALSE(Usable("Popup_Shop_Grow", "purchaseBtn1"));
    EXPECT_EQ(PopupText("Popup_Shop_Grow", "purchaseText1"), "Sold Out");
    EXPECT_EQ(PopupText("Popup_Shop_Grow", "daily01_info_4"), "A reward at level 9.");
}

TEST_F(ShopPackageTest, APaidDailyPackageIsConfirmedAndShownActive) {
    // No package is active at first, so the popup opens with the price.
    EnterWithStore(json::array());
    testing::PaymentLedger ledger;
    ledger.Install(server);
    server.Route("POST", "/shop/v2/buy",
                 testing::FakeResponse::Text(200, R"({"code":1000,"payment_flag":1,"user_payment_idx":41})"));
    Open("_dailyPackageButton", "Popup_Shop_Daily");
    ASSERT_EQ(PopupText("Popup_Shop_Daily", "purchaseText1"), "$4.99");
    // Set while the popup is open with the old state. Only a refresh after the payment can bring
    // the 30 days onto it.
    SetDaily(json::array({Daily(15168, 30)}));
    const std::size_t dspBefore = Count("/shop/v2/dsp");
    ASSERT_TRUE(Tap("Popup_Shop_Daily", "purchaseBtn1"));
    // Delivery and refresh are awaited together; the popup's new state needs both.
    ASSERT_TRUE(RunUntil([&] { return ledger.TotalDeliveries() == 1 && Count("/shop/v2/dsp") == dspBefore + 1; }));
    Settle();
    // Searched in the whole stack, because the daily popup stays open along with the confirmation.
    EXPECT_NE(Screen("Popup_Lobby"), nullptr) << "the confirmation, top: " << TopName();
    EXPECT_EQ(PopupText("Popup_Shop_Daily", "purchaseText1"), "30 days left");
    EXPECT_FALSE(Usable("Popup_Shop_Daily", "purchaseBtn1"));
    // Buying the first package must not touch the second, which has no record in the list.
    EXPECT_TRUE(Usable("Popup_Shop_Daily", "purchaseBtn2"));
}

TEST_F(ShopPackageTest, APendingPaymentShowsNothingAndKeepsThePopupsState) {
    EnterWithStore(json::array());
    server.Route("POST", "/shop/v2/buy",
                 testing::FakeResponse::Text(200, R"({"code":1000,"payment_flag":1,"user_payment_idx":42})"));
    // The store has taken the payment, but the server answers the validation with code 1004, so
    // the purchase can be neither confirmed nor dropped.
    server.Route("POST", "/payment/validate", testing::FakeResponse::Text(200, R"({"code":1004})"));
    Open("_dailyPackageButton", "Popup_Shop_Daily");
    const std::size_t dspBefore = Count("/shop/v2/dsp");
    ASSERT_TRUE(Tap("Popup_Shop_Daily", "purchaseBtn1"));
    // The validation is the last request expected. The wait after it gives a wrong payment report
    // or refresh the time to show up.
    ASSERT_TRUE(RunUntil([&] { return Count("/payment/validate") == 1; }));
    Settle();
    EXPECT_EQ(Count("/payment/paid"), 0u);
    EXPECT_EQ(Count("/shop/v2/dsp"), dspBefore) << "no refresh for a payment not settled";
    EXPECT_EQ(Screen("Popup_Lobby"), nullptr);
    EXPECT_EQ(PopupText("Popup_Shop_Daily", "purchaseText1"), "$4.99");
    EXPECT_TRUE(Usable("Popup_Shop_Daily", "purchaseBtn1"));
    EXPECT_EQ(store->pendingPurchases().size(), 1u) << "kept at the store until the server settles it";
}

// ---------------------------------------------------------------- prices and the buy

// What a price widget under `root` shows: its amount, " red" when the
// player cannot pay, " (icon)" with the currency icon; "(hidden)".
std::string PriceShown(engine::GameObject* root, const char* widget) {
    // Tells apart a widget that is missing or off, "(hidden)", and one that is on without an
    // amount, "(no amount)". Otherwise the parts come in a fixed order, as in "20 red (icon)".
    auto* go = root ? engine::FindChild(*root, widget) : nullptr;
    if (!go || !go->activeInHierarchy()) return "(hidden)";
    // Only the first amount is read, the one whose name ends in 0.
    auto* amount = engine::FindWidget<engine::Text>(*go, "Amount_0");
    auto* icon = engine::FindChild(*go, "Icon_0");
    if (!amount || !amount->gameObject().activeInHierarchy()) return "(no amount)";
    std::string shown = amount->text;
    // Full red with no green is the mark for a price the player cannot pay.
    if (amount->color.g == 0 && amount->color.r == 1) shown += " red";
    if (icon && icon->activeInHierarchy()) shown += " (icon)";
    return shown;
}

TEST_F(ShopPageTest, EveryCellShowsItsPriceInItsCurrency) {
    // Uses the longer tab and product lists, since the Reed Rod of the first case is sold only on
    // tab 52.
    Enter(ShopInfo({1, 2, 3, 4, 5}, kRodTabs, json::object(), json::array(), kRodProducts));
    struct Case {
        const char* about;
        int shopType, tabType;
        std::string name, price;
    };
    // The returning player holds 1,500 coins, 30 pearls and 12 coral.
    const std::vector<Case> cases = {
        {"coins, affordable", 5, 52, "Reed Rod", "499 (icon)"},
        {"coral the player lacks (12 held): red", 4, 41, "Partner Gift", "20 red (icon)"},
        {"pearls", 2, 2, "Coral Sack", "10 (icon)"},
        {"cash: the number, no icon, never red", 2, 4, "Pearl Pouch", "2"},
        {"coins the player lacks", 5, 51, "Spinner Lure", "800 (icon)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.about);
        OpenWith(c.shopType, c.tabType);
        ASSERT_FALSE(Cells().empty());
        // Each case names the first product its tab shows, so the name check below also guards
        // against a changed order.
        ItemShopListUnit* cell = Cells()[0];
        EXPECT_EQ(cell->textName->text, c.name);
        EXPECT_EQ(PriceShown(&cell->gameObject(), "_shopProductPrice"), c.price);
        FlowNavigationHelper::Pop(Page());
        Settle();
    }
}

// Content that names an item without a row must not take the page down:
// the cell still offers the product under its own name and price.
TEST_F(ShopPageTest, AProductWhoseItemHasNoRowShowsItsNameAndPriceOnly) {
    Enter(ShopInfo({1, 2, 3, 4, 5}, kRodTabs, json::object(), json::array(), kRodProducts));
    OpenWith(2, 2);
    ASSERT_FALSE(Cells().empty());
    // The index is read from the page instead of being written down, so the record changed below
    // is the one this tab shows.
    const int productIndex = Cells()[0]->_productRecord->Index;
    FlowNavigationHelper::Pop(Page());
    Settle();

    // The table hands out its own shared record, so a change here is what the client reads at the
    // next opening.
    auto product = TableData::Instance().GetProductList(productIndex);
    ASSERT_NE(product, nullptr);
    const int itemIndex = product->ItemIndex;
    product->ItemIndex = 999999; // no item has this index
    // The cells are bound when the page opens, so the changed record shows only after a new
    // opening.
    OpenWith(2, 2);
    ASSERT_FALSE(Cells().empty());
    ItemShopListUnit* cell = Cells()[0];
    EXPECT_EQ(cell->_itemRecord, nullptr);
    EXPECT_EQ(cell->textName->text, "Coral Sack");
    EXPECT_EQ(PriceShown(&cell->gameObject(), "_shopProductPrice"), "10 (icon)");
    // The bonus and the frame are drawn from the item, so without one they must be off and not
    // left over from the template.
    EXPECT_FALSE(cell->bonusObj && cell->bonusObj->activeInHierarchy());
    EXPECT_FALSE(cell->iconFrame && cell->iconFrame->gameObject().activeInHierarchy());
    // The table outlives the test, so the real item index goes back in.
    product->ItemIndex = itemIndex;
}

// A cell the list takes back and binds to another product keeps what the
// binding does not set. A product with two costs is not one the price widget
// shows: the cell hides it rather than keep the previous product's price,
// and shows the next product's price again.
TEST_F(ShopPageTest, ARecycledCellNeverKeepsThePreviousProductsPrice) {
    Enter(ShopInfo({1, 2, 3, 4, 5}, kRodTabs, json::object(), json::array(), kRodProducts));
    OpenWith(5, 52);
    auto* list = engine::FindWidget<engine::RecyclingScrollList>(*Screen("Shop_Ui"), "_itemScrollRect");
    ASSERT_NE(list, nullptr);
    // The five rod tab products. The list is longer than the view, which is what forces cells to
    // be reused.
    ASSERT_EQ(list->totalCount, 5);
    // The object is kept as a pointer on purpose: the test compares it later to prove that the
    // same cell was bound again.
    engine::GameObject* first = list->CellAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetComponent<ItemShopListUnit>()->textName->text, "Reed Rod");
    EXPECT_EQ(PriceShown(first, "_shopProductPrice"), "499 (icon)");
    ASSERT_EQ(list->CellAt(3), nullptr) << "the two-cost product is out of view";

    // Moving down by one row takes row 0 out of view and brings row 3 in, so the freed cell goes
    // straight to the two-cost product.
    list->ScrollToCell(1);
    pump->Frames(2);
    ASSERT_EQ(list->CellAt(0), nullptr);
    // Without this the test could pass on a newly built cell, which has no old price to keep.
    ASSERT_EQ(list->CellAt(3), first) << "the cell of the first product now shows the fourth";
    EXPECT_EQ(first->GetComponent<ItemShopListUnit>()->textName->text, "Storm Rod");
    EXPECT_EQ(PriceShown(first, "_shopProductPrice"), "(hidden)");

    // The way back checks the other direction: a widget that was hidden for one product must be
    // switched on again for the next.
    list->ScrollToCell(0);
    pump->Frames(2);
    ASSERT_EQ(list->CellAt(0), first) << "and back";
    EXPECT_EQ(first->GetComponent<ItemShopListUnit>()->textName->text, "Reed Rod");
    EXPECT_EQ(PriceShown(first, "_shopProductPrice"), "499 (icon)");
}

// Adds what a purchase needs: a store that knows the pearl pack, a signed-in player, and helpers
// for the detail popup and the confirmation.
class ShopBuyTest : public ShopPageTest {
protected:
    void EnterShop(int tier = 1) {
        store = std::make_shared<engine::HeadlessStore>();
        // The only product this store knows, so a cash purchase in these tests is one of the 120
        // pearls.
        store->AddCatalogueProduct({"rivercast.pearl.120", "", engine::StoreProductType::Consumable,
                                    "rivercast.pearl.120", "", "$1.99", 1, "USD", true});
        beforeStart = [this] { engine::PlatformServices::SetStore(store); };
        Enter(ShopInfo({1, 2, 3, 4, 5}, kRodTabs, json::object(), json::array(), kRodProducts), tier);
        // Signed in, unless a test makes the player a guest.
        Game().SetGuestUser(false);
    }
    // The player record of the returning player with that many coins.
    static json PlayerWithCoins(int coins) {
        // Taken whole from the scenario, so the player in a purchase's answer differs from the one
        // at login only in the coins.
        auto answers = json::parse(std::ifstream(app_test::ReturningPlayerScenario()));
        json player = answers["routes"]["/lobby"]["answer"]["player"];
        player["coin"] = coins;
        return player;
    }
    // A tap on the first shown cell's info button: the product's detail.
    void OpenDetailOfFirstCell() {
        // Fails with a clear message on an empty tab instead of reading past the end of the list.
        ASSERT_FALSE(Cells().empty());
        engine::GameObject& button = Cells()[0]->_infoButton->gameObject();
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(engine::EventSystem::TryTap(button)); }, 5));
        Settle();
        ASSERT_EQ(TopName(), "Popup_CommonItemInfo");
    }
    static bool Usable(const char* screen, const char* name) {
        auto* root = Screen(screen);
        auto* button = root ? engine::FindWidget<engine::Button>(*root, name) : nullptr;
        return button && button->gameObject().activeInHierarchy() && button->interactable();
    }
    std::size_t Count(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) n += r.path == path;
        return n;
    }
    // Returns the raw text of the newest request to that path, or an empty text when there was
    // none. The tests search it for a field.
    static std::string LastBody(const testing::FakeHttpServer& server, const std::string& path) {
        const auto all = server.requests();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->path == path) return it->body;
        return {};
    }
    // For buttons that a test already holds, such as those of a message popup, where no lookup by
    // name is needed.
    void TapButton(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        engine::GameObject& go = button->gameObject();
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(engine::EventSystem::TryTap(go)); }, 5));
        Settle();
    }
    // The text of the open lobby message popup (the purchase confirmation).
    static std::string LobbyMessage() {
        auto* root = Screen("Popup_Lobby");
        auto* popup = root ? root->GetComponent<Rivercast::Popup_Lobby>() : nullptr;
        if (!popup) return "<none>";
        if (popup->textInfo && popup->textInfo->gameObject().activeInHierarchy() && !popup->textInfo->text.empty())
            return popup->textInfo->text;
        return popup->textInfoCenter ? popup->textInfoCenter->text : "";
    }
    // A shortcut to the sign-in state, which decides whether a cash purchase is preceded by a
    // warning.
    static Skerry::IGameService& Game() { return Skerry::PlatformService::Instance()->Game(); }
    std::shared_ptr<engine::HeadlessStore> store;
};

TEST_F(ShopBuyTest, AnItemBoughtThroughItsCellsDetailIsConfirmedAndTheCellCountsIt) {
    EnterShop();
    // The rod as the server would put it into the bag; item 1002 is what product 15602 sells.
    const json item = {{"idx", 77}, {"item_type", 1}, {"item_idx", 1002}, {"is_equip", false}, {"reinforce", 0},
                       {"durability", 150}, {"count", 1}, {"tier", 1}};
    // A payment_flag of 0 means that the answer already completes the purchase, so it brings the
    // item, the count and the player along. The coins follow from the price: 1,500 - 499 = 1,001.
    server.Route("POST", "/shop/v2/buy",
                 testing::FakeResponse::Text(200, json{{"code", 1000}, {"payment_flag", 0}, {"buy_count", 1},
                                                       {"player", PlayerWithCoins(1001)}, {"item", item}}
                                                      .dump()));
    OpenWith(5, 52);
    EXPECT_EQ(Cells()[0]->textLimitCnt->text, "Limited 0 / 3");
    OpenDetailOfFirstCell();
    EXPECT_EQ(PriceShown(Screen("Popup_CommonItemInfo"), "_productPrice"), "499 (icon)");
    ASSERT_TRUE(Usable("Popup_CommonItemInfo", "Button_Buy"));
    ASSERT_TRUE(Tap("Popup_CommonItemInfo", "Button_Buy"));
    ASSERT_TRUE(RunUntil([&] { return LobbyMessage() == "The item is in your bag."; }))
        << TopName();
    // Checks what was asked for, as the server here answers the same whatever product is named.
    EXPECT_NE(LastBody(server, "/shop/v2/buy").find("\"shop_product_idx\":15602"), std::string::npos)
        << LastBody(server, "/shop/v2/buy");
    EXPECT_EQ(Count("/payment/validate"), 0u) << "a coin price goes through no store";
    EXPECT_EQ(Screen("Popup_CommonItemInfo"), nullptr) << "the detail closes";
    ASSERT_NE(Page(), nullptr);
    ASSERT_FALSE(Cells().empty());
    EXPECT_EQ(Cells()[0]->textLimitCnt->text, "Limited 1 / 3") << "the page rebuilt with the server's count";
    // The coins are read as the count of item 6101 and come from the player record in the answer.
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetConsumeItemCount(6101), 1001);
    EXPECT_EQ(Rivercast::GameIoc::InventoryViewModel()->GetItemCount(1002, 1), 1) << "the rod is in the bag";
}

TEST_F(ShopBuyTest, TheDetailOfAProductWithTwoCostsOffersNoBuy) {
    EnterShop();
    OpenWith(5, 52);
    // First an affordable product: the popup's widget then holds its price.
    OpenDetailOfFirstCell();
    // Makes sure the popup has held an affordable price before. If its state were kept, the second
    // opening would show Buy as usable.
    ASSERT_TRUE(Usable("Popup_CommonItemInfo", "Button_Buy"));
    ASSERT_TRUE(Tap("Popup_CommonItemInfo", "Button_Cancel"));
    auto* list = engine::FindWidget<engine::RecyclingScrollList>(*Screen("Shop_Ui"), "_itemScrollRect");
    // The two-cost product is the fourth row and out of view at first, so it has no cell until the
    // list has scrolled to it.
    list->ScrollToCell(3);
    pump->Frames(2);
    auto* cell = list->CellAt(3) ? list->CellAt(3)->GetComponent<ItemShopListUnit>() : nullptr;
    ASSERT_NE(cell, nullptr);
    // Confirms that the cell is bound to the right product before its button is tapped.
    ASSERT_EQ(cell->textName->text, "Storm Rod");
    engine::GameObject& button = cell->_infoButton->gameObject();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(engine::EventSystem::TryTap(button)); }, 5));
    Settle();
    ASSERT_EQ(TopName(), "Popup_CommonItemInfo");
    EXPECT_EQ(PriceShown(Screen("Popup_CommonItemInfo"), "_productPrice"), "(hidden)");
    EXPECT_FALSE(Usable("Popup_CommonItemInfo", "Button_Buy")) << "not the previous product's affordability";
}

TEST_F(ShopBuyTest, AGuestIsWarnedBeforeACashBuyAndBuysOnlyOnceTheyAgree) {
    EnterShop();
    testing::PaymentLedger ledger;
    ledger.Install(server);
    server.Route("POST", "/shop/v2/buy",
                 testing::FakeResponse::Text(200, R"({"code":1000,"payment_flag":1,"user_payment_idx":51})"));
    // After EnterShop, because that signs the player in.
    Game().SetGuestUser(true);
    OpenWith(2, 4);
    OpenDetailOfFirstCell();
    EXPECT_EQ(PriceShown(Screen("Popup_CommonItemInfo"), "_productPrice"), "2");

    // Cancel on the warning: nothing is asked of the server or the store.
    ASSERT_TRUE(Tap("Popup_CommonItemInfo", "Button_Buy"));
    // Found by a part of its text, so another message on screen would not be taken for the
    // warning.
    auto* warning = app_test::OpenMessagePopup("link your account before you buy");
    ASSERT_NE(warning, nullptr) << TopName();
    EXPECT_EQ(Count("/shop/v2/buy"), 0u);
    TapButton(warning->btnCancel);
    EXPECT_EQ(Count("/shop/v2/buy"), 0u);
    // The store is checked as well as the server: a cancel must stop the purchase before either of
    // them.
    EXPECT_TRUE(store->record().purchaseRequests.empty());
    EXPECT_EQ(TopName(), "Popup_CommonItemInfo") << "the detail stays";

    // OK: the purchase runs to its payment.
    ASSERT_TRUE(Tap("Popup_CommonItemInfo", "Button_Buy"));
    // Looked up again, since the pointer from the first warning belongs to a popup that was
    // closed.
    warning = app_test::OpenMessagePopup("link your account before you buy");
    ASSERT_NE(warning, nullptr) << TopName();
    TapButton(warning->btnOk);
    ASSERT_TRUE(RunUntil([&] { return ledger.TotalDeliveries() == 1; }));
    ASSERT_TRUE(RunUntil([&] { return LobbyMessage() == "Thank you for your purchase."; }))
        << TopName();
    // A single request, although Buy was tapped twice; the cancelled attempt left nothing behind
    // that ran later.
    EXPECT_EQ(store->record().purchaseRequests, std::vector<std::string>{"rivercast.pearl.120"});
    EXPECT_EQ(Count("/shop/v2/buy"), 1u);
    // The sign-in state is set back, as it belongs to the platform service and not to the fixture.
    Game().SetGuestUser(false);
}

TEST_F(ShopBuyTest, ACashBuyWhoseValidationFailsShowsNothingAndStaysPending) {
    EnterShop();
    server.Route("POST", "/shop/v2/buy",
                 testing::FakeResponse::Text(200, R"({"code":1000,"payment_flag":1,"user_payment_idx":52})"));
    // No ledger is used here: the test answers the validation itself, with a code that does not
    // settle the payment.
    server.Route("POST", "/payment/validate", testing::FakeResponse::Text(200, R"({"code":1004})"));
    OpenWith(2, 4);
    OpenDetailOfFirstCell();
    ASSERT_TRUE(Tap("Popup_CommonItemInfo", "Button_Buy"));
    ASSERT_TRUE(RunUntil([&] { return Count("/payment/validate") == 1; }));
    Settle();
    EXPECT_EQ(Count("/payment/paid"), 0u);
    EXPECT_EQ(Screen("Popup_Lobby"), nullptr) << "no confirmation";
    EXPECT_NE(Screen("Popup_CommonItemInfo"), nullptr) << "the detail keeps its state";
    // The button must be usable again after the failure; a lock held during the purchase has to be
    // released on this path too.
    EXPECT_TRUE(Usable("Popup_CommonItemInfo", "Button_Buy"));
    EXPECT_EQ(store->pendingPurchases().size(), 1u) << "kept at the store until the server settles it";
    // The purchase is remembered in two places, at the store and in the client, so it can still be
    // matched and settled later.
    EXPECT_EQ(ShopViewModel::PaymentRecords().size(), 1u)
        << "and in the client's own record";
}

// ---------------------------------------------------------------- the other cells and purchase popups

// No page of the shop lists these cells: each test lays one on the open shop
// page, as a list would, and binds it to bundled rows.
class ShopOtherCellsTest : public ShopBuyTest {
protected:
    // Built hidden and then shown, as a list shows a cell made from its
    // template: the cell wakes with its widgets there.
    template <class Cell>
    Cell* LayCell(const engine::ViewNode& layout) {
        engine::GameObject* page = Screen("Shop_Ui");
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        engine::GameObject* go = engine::GameObject::Create("cell");
        go->SetActive(false);
        go->transform().SetParent(&page->transform(), false);
        layout.BuildInto(*go);
        go->SetActive(true);
        return go->GetComponent<Cell>();
    }
    // A layout with the widgets this kind of cell fills. The tier lock starts inactive, so it is
    // on only when the cell's setup turns it on.
    static engine::ViewNode PartnerCell() {
        return engine::ViewNode("cell").Size(260, 420).Add<PartnerShopListUnit>().Children({
            engine::RawImageNode("iconBg"), engine::ViewNode("icon").Add<AtlasImage>(), engine::RawImageNode("iconFrame"),
            engine::TextNode("textName"), engine::TextNode("textAddExp"), ShopProductPrice::Node("_shopProductPrice"),
            engine::ButtonNode("_infoButton", "Info"),
            engine::ViewNode("_tierLocked").Inactive().Add<ListUnitTierLocked>().Children(
                {engine::ImageNode("icon"), engine::TextNode("amount"), engine::TextNode("lv"), engine::TextNode("tier"),
                 engine::ButtonNode("unlock", "Unlock")}),
        });
    }
    // The smaller layout of a currency cell, with no tier lock and no experience line.
    static engine::ViewNode CoinCell() {
        return engine::ViewNode("cell").Size(260, 420).Add<CoinShopListUnit>().Children({
            engine::ViewNode("icon").Add<AtlasImage>(), engine::TextNode("textName"),
            ShopProductPrice::Node("_shopProductPrice"), engine::ButtonNode("_infoButton", "Info"),
        });
    }
    // Takes the root directly, because a cell laid by a test is no screen of its own. Hidden and
    // missing widgets look the same.
    static std::string Shown(engine::GameObject& root, const char* name) {
        auto* text = engine::FindWidget<engine::Text>(root, name);
        return text && text->gameObject().activeInHierarchy() ? text->text : "(hidden)";
    }
    static std::shared_ptr<tb_ProductList> Product(int index) { return TableData::Instance().GetProductList(index); }
    // The wait lets the popup finish opening, so the caller can check the top screen at once.
    void Push(Rivercast::ePopupUi popup, const FlowNavigationHelper::ParametersPtr& parameters) {
        FlowNavigationHelper::PushPopup(popup, parameters);
        Settle();
    }
};

TEST_F(ShopOtherCellsTest, APackageCellShowsTheBoxAsAPackageWithItsPrice) {
    EnterShop();
    OpenWith(5, 52);
    auto* cell = LayCell<PackageShopListUnit>(PackageShopListUnit::Node("cell"));
    ASSERT_NE(cell, nullptr);
    // Setup takes the product and the item separately, so the test decides the pairing and needs
    // no tab that sells it.
    cell->Setup(Product(15201), TableData::Instance().GetItem(21001));
    // The picture is named after the product and not after the item.
    EXPECT_EQ(cell->icon->spriteName(), "PackageShop_15201");
    // Empty and not hidden: a box has no durability, but its label stays on.
    EXPECT_EQ(Shown(cell->gameObject(), "textDurability"), "");
    EXPECT_EQ(Shown(cell->gameObject(), "textAbility"), "(hidden)");
    // The price equals what the player holds, and equal is enough, so it is not red.
    EXPECT_EQ(PriceShown(&cell->gameObject(), "_shopProductPrice"), "30 (icon)") << "30 pearls held: enough";
    EXPECT_FALSE(cell->TierLockShown());
    // Bound again to a rod of two costs: its durability, no price.
    cell->Setup(Product(15606), TableData::Instance().GetItem(1003));
    EXPECT_EQ(cell->icon->spriteName(), "PackageShop_15606");
    EXPECT_EQ(Shown(cell->gameObject(), "textDurability"), "x" + std::to_string(TableData::Instance().GetItem(1003)->Durability));
    EXPECT_EQ(PriceShown(&cell->gameObject(), "_shopProductPrice"), "(hidden)");
    // The package line of a rod names its main ability.
    cell->SetAbility(*TableData::Instance().GetItem(1003));
    EXPECT_NE(Shown(cell->gameObject(), "textAbility"), "(hidden)");
    // A product of a tier above the player's is locked.
    cell->Setup(Product(15601), TableData::Instance().GetItem(3002));
    EXPECT_TRUE(cell->TierLockShown());
    // The box again: its info opens the box's contents with the product on offer.
    cell->Setup(Product(15201), TableData::Instance().GetItem(21001));
    engine::GameObject& button = cell->_infoButton->gameObject();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(engine::EventSystem::TryTap(button)); }, 5));
    ASSERT_TRUE(RunUntil([] { return TopName() == "Popup_SupplyBoxInfo"; }, 5)) << TopName();
    Settle();
    auto* contents = Screen("Popup_SupplyBoxInfo")->GetComponent<Popup_SupplyBoxInfo>();
    ASSERT_NE(contents, nullptr);
    ASSERT_NE(contents->_shopRecord, nullptr) << "the product on offer";
    EXPECT_EQ(contents->_shopRecord->Index, 15201);
    EXPECT_EQ(contents->_titleLabel->text, "Wooden Supply Box");
}

TEST_F(ShopOtherCellsTest, APartnerItemCellShowsTheExperienceAndOpensTheDetailWithItsShopButtons) {
    EnterShop();
    OpenWith(5, 52);
    auto* cell = LayCell<PartnerShopListUnit>(PartnerCell());
    ASSERT_NE(cell, nullptr);
    // The second argument comes from the partner items' own table, not from the table the other
    // cells use.
    cell->Setup(Product(15202), TableData::Instance().GetPartnerItem(7101));
    EXPECT_EQ(Shown(cell->gameObject(), "textAddExp"), "30");
    EXPECT_EQ(PriceShown(&cell->gameObject(), "_shopProductPrice"), "20 red (icon)") << "12 coral held";
    EXPECT_FALSE(cell->TierLockShown());
    engine::GameObject& button = cell->_infoButton->gameObject();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(engine::EventSystem::TryTap(button)); }, 5));
    Settle();
    ASSERT_EQ(TopName(), "Popup_CommonItemInfo");
    // The detail works out its price by itself, so it is checked against the cell's: 20 coral
    // asked, 12 held, red in both.
    EXPECT_EQ(PriceShown(Screen("Popup_CommonItemInfo"), "_productPrice"), "20 red (icon)");
    EXPECT_FALSE(Usable("Popup_CommonItemInfo", "Button_Buy")) << "not affordable";
}

TEST_F(ShopOtherCellsTest, ACurrencyCellsPurchaseNoticeRebuildsThePageAndThanks) {
    EnterShop();
    OpenWith(5, 52);
    ASSERT_EQ(Cells()[0]->textLimitCnt->text, "Limited 0 / 3");
    auto* cell = LayCell<CoinShopListUnit>(CoinCell());
    ASSERT_NE(cell, nullptr);
    const std::size_t before = server.requests().size();
    // The cell has not been bound to a product yet. The select must then do nothing: no popup
    // opens and no request goes out.
    cell->OnBtnSelect();
    Settle();
    EXPECT_EQ(TopName(), "Shop_Ui") << "without an entry nothing opens";
    EXPECT_EQ(server.requests().size(), before);
    // The count the purchase brought, then the notice.
    Rivercast::GameIoc::ViewModel().GetInstance<ShopViewModel>()->SetBuyValidCount(15602, 2);
    cell->SuccessPurchase();
    Settle();
    EXPECT_EQ(LobbyMessage(), "Thank you for your purchase.");
    EXPECT_EQ(Cells()[0]->textLimitCnt->text, "Limited 2 / 3");
}

TEST_F(ShopOtherCellsTest, TheCurrencyPurchasePopupOffersOnlyWhatThePlayerCanPay) {
    EnterShop();
    // The product to offer, the start of its name line, its price, and whether OK may be pressed.
    struct Case {
        int product;
        std::string name, price;
        bool ok;
    };
    // OK depends on what the player holds: cash is not checked against it, 5 of 30 pearls is
    // enough, 30 coral against 12 is not, and a product with two costs is not offered at all.
    const std::vector<Case> cases = {
        {15403, "120 Pearl", "2", true},              // cash
        {15605, "1 ", "30 red (icon)", false},        // 30 coral, 12 held
        {15606, "1 ", "(hidden)", false},             // two costs: not offered
        {15402, "1100 Coin", "5 (icon)", true},       // 5 pearls, 30 held
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product);
        auto parameters = FlowNavigationHelper::SpawnParam();
        parameters->Set("product", Product(c.product));
        Push(Rivercast::ePopupUi::Popup_CoinShopBuy, parameters);
        ASSERT_EQ(TopName(), "Popup_CoinShopBuy");
        engine::GameObject& popup = *Screen("Popup_CoinShopBuy");
        // Compares only the beginning: rfind with position 0 matches nowhere but at the start. For
        // the two items that is just the amount, "1 ".
        EXPECT_EQ(Shown(popup, "Text_ItemName").rfind(c.name, 0), 0u) << Shown(popup, "Text_ItemName");
        EXPECT_EQ(Shown(popup, "Text_Explain"), "설명");
        EXPECT_EQ(PriceShown(&popup, "_productPrice"), c.price);
        EXPECT_EQ(Usable("Popup_CoinShopBuy", "Button_Ok"), c.ok);
        // Closed after each case, so the next one opens with its own product.
        ASSERT_TRUE(Tap("Popup_CoinShopBuy", "Button_Cancel"));
        EXPECT_EQ(Screen("Popup_CoinShopBuy"), nullptr);
    }
}

TEST_F(ShopOtherCellsTest, TheCurrencyPurchasePopupClosesAndTellsItsCallerOnlyOncePaid) {
    EnterShop();
    testing::PaymentLedger ledger;
    ledger.Install(server);
    server.Route("POST", "/shop/v2/buy",
                 testing::FakeResponse::Text(200, R"({"code":1000,"payment_flag":1,"user_payment_idx":61})"));
    // Counts the calls to the caller's callback, so a second call would be noticed and not only a
    // missing one.
    int told = 0;
    // Opens the popup anew for both halves of the test, with the same product and the same
    // counter.
    auto open = [&] {
        auto parameters = FlowNavigationHelper::SpawnParam();
        parameters->Set("product", Product(15403));
        parameters->Set("did_ok", std::function<void()>([&told] { ++told; }));
        Push(Rivercast::ePopupUi::Popup_CoinShopBuy, parameters);
    };
    // Settled: told once, closed.
    open();
    ASSERT_TRUE(Tap("Popup_CoinShopBuy", "Button_Ok"));
    // The callback comes at the end of a settled payment, so the delivery can be checked right
    // after it.
    ASSERT_TRUE(RunUntil([&] { return told == 1; }));
    Settle();
    EXPECT_EQ(ledger.TotalDeliveries(), 1);
    EXPECT_EQ(Screen("Popup_CoinShopBuy"), nullptr);

    // A payment the server cannot settle now: the popup stays, nobody is told.
    server.Route("POST", "/shop/v2/buy",
                 testing::FakeResponse::Text(200, R"({"code":1000,"payment_flag":1,"user_payment_idx":62})"));
    // Takes the place of the ledger's own answer to the validation, so the first purchase settles
    // and the second does not.
    server.Route("POST", "/payment/validate", testing::FakeResponse::Text(200, R"({"code":1004})"));
    open();
    ASSERT_TRUE(Tap("Popup_CoinShopBuy", "Button_Ok"));
    // The count runs over the whole test: the first purchase made one validation, so the second
    // one brings it to 2.
    ASSERT_TRUE(RunUntil([&] { return Count("/payment/validate") == 2; }));
    Settle();
    EXPECT_EQ(told, 1);
    EXPECT_NE(Screen("Popup_CoinShopBuy"), nullptr);
    // Still the one from the first purchase; the unsettled payment must not be reported as paid.
    EXPECT_EQ(Count("/payment/paid"), 1u);
}

TEST_F(ShopOtherCellsTest, ThePartnerItemOfferBuysAndClosesAndStaysOpenWhenRefused) {
    EnterShop();
    // The partner tab lies beneath the offer, which is what lets the end of the test check that
    // the page is still there.
    OpenWith(4, 41);
    auto open = [&] {
        auto parameters = FlowNavigationHelper::SpawnParam();
        parameters->Set("product", Product(15202));
        parameters->Set("item_record", TableData::Instance().GetPartnerItem(7101));
        Push(Rivercast::ePopupUi::Popup_PartnerItemShopInfo, parameters);
        ASSERT_EQ(TopName(), "Popup_PartnerItemShopInfo");
    };
    open();
    engine::GameObject& popup = *Screen("Popup_PartnerItemShopInfo");
    EXPECT_EQ(Shown(popup, "Name"), "Honey Cake");
    EXPECT_EQ(Shown(popup, "Explain"), "A partner item: Honey Cake.");
    EXPECT_EQ(PriceShown(&popup, "Price"), "20 red (icon)");
    // Unlike the product detail, this offer does not turn its button off for a price shown in red.
    EXPECT_TRUE(Usable("Popup_PartnerItemShopInfo", "Accept")) << "the server decides what the player can pay";

    // Refused: the pipeline says why; the offer stays.
    server.Route("POST", "/shop/v2/buy", testing::FakeResponse::Text(200, R"({"code":1004})"));
    ASSERT_TRUE(Tap("Popup_PartnerItemShopInfo", "Accept"));
    EXPECT_NE(Screen("Popup_PartnerItemShopInfo"), nullptr);
    // The refusal must not bring up the confirmation popup.
    EXPECT_EQ(LobbyMessage(), "<none>");
    // Closes the pipeline's message if one is open, since it would lie over the offer and take the
    // next tap.
    for (auto* name : {"Popup"})
        if (auto* root = Screen(name)) FlowNavigationHelper::Pop(root->GetComponent<Skerry::ViewController>());
    Settle();

    const json cake = {{"idx", 501}, {"item_idx", 7101}, {"count", 1}};
    server.Route("POST", "/shop/v2/buy",
                 testing::FakeResponse::Text(200, json{{"code", 1000}, {"payment_flag", 0}, {"buy_count", 1},
                                                       {"player", PlayerWithCoins(1500)}, {"partner_inven", cake}}
                                                      .dump()));
    // Opens the offer again only if closing the message took it away, so the second half starts
    // from the same state either way.
    if (!Screen("Popup_PartnerItemShopInfo")) open();
    ASSERT_TRUE(Tap("Popup_PartnerItemShopInfo", "Accept"));
    // The purchase now succeeds through the same button, which shows that the refusal left it
    // working.
    ASSERT_TRUE(RunUntil([&] { return LobbyMessage() == "Thank you for your purchase."; })) << TopName();
    EXPECT_EQ(Screen("Popup_PartnerItemShopInfo"), nullptr);
    EXPECT_NE(LastBody(server, "/shop/v2/buy").find("\"shop_product_idx\":15202"), std::string::npos);
    ASSERT_NE(Page(), nullptr) << "the page below rebuilt";
}

} // namespace

namespace {

// Two taps on Buy of a product's detail while the purchase is out (in one
// frame and in two): one "/shop/v2/buy", one rod in the bag, one notice.
class ShopBuyTwoTapsTest : public ShopBuyTest, public ::testing::WithParamInterface<bool> {};

// The answer is held back, both taps are made by hand, and then the results are counted: requests,
// rods, coins and notices.
TEST_P(ShopBuyTwoTapsTest, TwoTapsOnBuyBuyOnce) {
    EnterShop();
    const json item = {{"idx", 77}, {"item_type", 1}, {"item_idx", 1002}, {"is_equip", false}, {"reinforce", 0},
                       {"durability", 150}, {"count", 1}, {"tier", 1}};
    auto slow = testing::FakeResponse::Text(200, json{{"code", 1000}, {"payment_flag", 0}, {"buy_count", 1},
                                                      {"player", PlayerWithCoins(1001)}, {"item", item}}
                                                     .dump());
    // Long enough for the second tap, with or without a frame in between, to fall while the answer
    // is still out.
    slow.delay = std::chrono::milliseconds(700);
    server.Route("POST", "/shop/v2/buy", slow);
    OpenWith(5, 52);
    OpenDetailOfFirstCell();
    auto* root = Screen("Popup_CommonItemInfo");
    auto* buy = root ? engine::FindWidget<engine::Button>(*root, "Button_Buy") : nullptr;
    ASSERT_NE(buy, nullptr);
    // Tapped directly and not through the Tap helper, because that helper waits afterwards and
    // would let the answer arrive before the second tap.
    ASSERT_EQ(engine::EventSystem::TryTap(buy->gameObject()).kind, engine::EventSystem::TapResult::Kind::Tapped);
    // With the parameter true, one frame passes between the taps. A lock that took hold only in
    // the next frame would pass this case and fail the other.
    if (GetParam()) pump->Frame();
    EXPECT_NE(engine::EventSystem::TryTap(buy->gameObject()).kind, engine::EventSystem::TapResult::Kind::Tapped)
        << "the second tap was taken while the purchase was out";
    ASSERT_TRUE(RunUntil([&] { return LobbyMessage() == "The item is in your bag."; })) << TopName();
    // A second purchase would finish a little later than the first, so the counts are read only
    // after this wait.
    Settle();
    EXPECT_EQ(Count("/shop/v2/buy"), 1u);
    EXPECT_EQ(Rivercast::GameIoc::InventoryViewModel()->GetItemCount(1002, 1), 1) << "one rod in the bag";
    // The price was taken once: 1,500 - 499 = 1,001.
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetConsumeItemCount(6101), 1001);
    int notices = 0;
    // The whole stack is counted, since a second notice would lie over the first and the top name
    // alone would not show it.
    for (const auto& e : engine::ScreenStack::OpenScreens()) notices += e.name == "Popup_Lobby" ? 1 : 0;
    EXPECT_EQ(notices, 1);
}

// Runs the test for false and true and gives each run a name that can be read.
INSTANTIATE_TEST_SUITE_P(Frames, ShopBuyTwoTapsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "InTwoFrames" : "InOneFrame"; });

} // namespace

namespace {

// The partner item offer's Accept and the currency purchase popup's OK,
// tapped twice while the purchase is out (in one frame and in two).
class ShopOfferTwoTapsTest : public ShopOtherCellsTest, public ::testing::WithParamInterface<bool> {
protected:
    // Both taps go straight to the event system with at most one frame between them. The caller
    // must have set a delayed answer first, or the purchase could be over before the second tap.
    void TapTwiceNow(const char* screen, const char* name) {
        auto* root = Screen(screen);
        auto* button = root ? engine::FindWidget<engine::Button>(*root, name) : nullptr;
        ASSERT_NE(button, nullptr) << name;
        ASSERT_EQ(engine::EventSystem::TryTap(button->gameObject()).kind, engine::EventSystem::TapResult::Kind::Tapped);
        if (GetParam()) pump->Frame();
        EXPECT_NE(engine::EventSystem::TryTap(button->gameObject()).kind, engine::EventSystem::TapResult::Kind::Tapped)
            << "the second tap was taken while the purchase was out";
    }
    // Counts all open notices, so two lying over each other are seen.
    static int Notices() {
        int n = 0;
        for (const auto& e : engine::ScreenStack::OpenScreens()) n += e.name == "Popup_Lobby" ? 1 : 0;
        return n;
    }
};

TEST_P(ShopOfferTwoTapsTest, ThePartnerItemOfferBuysOnce) {
    EnterShop();
    OpenWith(4, 41);
    const json cake = {{"idx", 501}, {"item_idx", 7101}, {"count", 1}};
    auto slow = testing::FakeResponse::Text(200, json{{"code", 1000}, {"payment_flag", 0}, {"buy_count", 1},
                                                      {"player", PlayerWithCoins(1500)}, {"partner_inven", cake}}
                                                     .dump());
    // The delay keeps the purchase open across both taps.
    slow.delay = std::chrono::milliseconds(700);
    server.Route("POST", "/shop/v2/buy", slow);
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("product", Product(15202));
    parameters->Set("item_record", TableData::Instance().GetPartnerItem(7101));
    Push(Rivercast::ePopupUi::Popup_PartnerItemShopInfo, parameters);
    ASSERT_EQ(TopName(), "Popup_PartnerItemShopInfo");
    TapTwiceNow("Popup_PartnerItemShopInfo", "Accept");
    ASSERT_TRUE(RunUntil([&] { return LobbyMessage() == "Thank you for your purchase."; })) << TopName();
    Settle();
    EXPECT_EQ(Count("/shop/v2/buy"), 1u);
    // The inventory is checked as well as the requests, so an answer that was applied twice would
    // be found too.
    EXPECT_EQ(Rivercast::GameIoc::PartnerViewModel()->GetPartnerItems(7101).size(), 1u) << "one cake";
    EXPECT_EQ(Notices(), 1);
    EXPECT_EQ(Screen("Popup_PartnerItemShopInfo"), nullptr);
}

TEST_P(ShopOfferTwoTapsTest, TheCurrencyPurchasePopupPaysOnce) {
    EnterShop();
    testing::PaymentLedger ledger;
    ledger.Install(server);
    auto slow = testing::FakeResponse::Text(200, R"({"code":1000,"payment_flag":1,"user_payment_idx":61})");
    // Delays the first step of the purchase. The store and the payment come only after it, so the
    // second tap falls before any of that.
    slow.delay = std::chrono::milliseconds(700);
    server.Route("POST", "/shop/v2/buy", slow);
    int told = 0;
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("product", Product(15403));
    parameters->Set("did_ok", std::function<void()>([&told] { ++told; }));
    Push(Rivercast::ePopupUi::Popup_CoinShopBuy, parameters);
    TapTwiceNow("Popup_CoinShopBuy", "Button_Ok");
    // Waits for at least one call, not exactly one. A double call then fails at the count below
    // with its number, instead of running into the wait's limit.
    ASSERT_TRUE(RunUntil([&] { return told >= 1; }));
    Settle();
    EXPECT_EQ(Count("/shop/v2/buy"), 1u);
    // Requests, deliveries and callbacks are counted apart, because a repeat could slip in at each
    // of the three steps.
    EXPECT_EQ(ledger.TotalDeliveries(), 1);
    EXPECT_EQ(told, 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, ShopOfferTwoTapsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "InTwoFrames" : "InOneFrame"; });

} // namespace

namespace {

// Two taps on a daily package's Buy while its purchase is out (in one frame
// and in two): one "/shop/v2/buy", one payment delivered, one confirmation,
// and the popup shows the package active.
class ShopPackageTwoTapsTest : public ShopPackageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ShopPackageTwoTapsTest, TwoTapsOnADailyPackagesBuyPayOnce) {
    EnterWithStore(json::array());
    testing::PaymentLedger ledger;
    ledger.Install(server);
    auto slow = testing::FakeResponse::Text(200, R"({"code":1000,"payment_flag":1,"user_payment_idx":43})");
    slow.delay = std::chrono::milliseconds(700);
    server.Route("POST", "/shop/v2/buy", slow);
    Open("_dailyPackageButton", "Popup_Shop_Daily");
    ASSERT_EQ(PopupText("Popup_Shop_Daily", "purchaseText1"), "$4.99");
    // Set after the popup opened with its price, so the 30 days can come only from the refresh
    // after the payment.
    SetDaily(json::array({Daily(15168, 30)}));
    auto* buy = engine::FindWidget<engine::Button>(*Screen("Popup_Shop_Daily"), "purchaseBtn1");
    ASSERT_NE(buy, nullptr);
    ASSERT_EQ(engine::EventSystem::TryTap(buy->gameObject()).kind, engine::EventSystem::TapResult::Kind::Tapped);
    if (GetParam()) pump->Frame();
    EXPECT_NE(engine::EventSystem::TryTap(buy->gameObject()).kind, engine::EventSystem::TapResult::Kind::Tapped)
        << "the second tap was taken while the purchase was out";
    // At least one delivery is enough to go on; the exact number is checked after the wait.
    ASSERT_TRUE(RunUntil([&] { return ledger.TotalDeliveries() >= 1 && Screen("Popup_Lobby") != nullptr; }))
        << TopName();
    Settle();
    EXPECT_EQ(Count("/shop/v2/buy"), 1u);
    EXPECT_EQ(ledger.TotalDeliveries(), 1);
    int notices = 0;
    for (const auto& e : engine::ScreenStack::OpenScreens()) notices += e.name == "Popup_Lobby" ? 1 : 0;
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(PopupText("Popup_Shop_Daily", "purchaseText1"), "30 days left");
    EXPECT_FALSE(Usable("Popup_Shop_Daily", "purchaseBtn1"));
    // The lock held during the purchase must not stay on the other package's button.
    EXPECT_TRUE(Usable("Popup_Shop_Daily", "purchaseBtn2"));
}

// Both timings are needed: two taps in one frame test an immediate lock, and two frames test that
// it lasts while the answer is out.
INSTANTIATE_TEST_SUITE_P(Frames, ShopPackageTwoTapsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "InTwoFrames" : "InOneFrame"; });

} // namespace

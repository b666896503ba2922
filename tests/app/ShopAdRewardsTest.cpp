// The offers the lobby's entry opens, in the whole client, in-process on the
// virtual clock against the loopback game server: the ad rewards (no ad
// loaded, coral, the CP bundle against the bag's room, the two daily rewards
// against their last claim at several time zones) and the special package of
// the player's level band (its gear, its price, a paid purchase).
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/services/DeviceClock.h"
#include "engine/services/HeadlessAttribution.h"
#include "engine/services/HeadlessGameSignIn.h"
#include "engine/services/HeadlessRewardedVideoAd.h"
#include "engine/services/HeadlessStore.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/DateTime.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/ScreenTemplates.h"
#include "items/InventoryViewModel.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "protocol/records/Currency.h"
#include "shop/ShopViewModel.h"
#include "tests/app/ScenarioClient.h"
#include "testing/PaymentLedger.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Rivercast::FlowNavigationHelper;
using Watch = engine::HeadlessRewardedVideoAd::ShowOutcome;

// The path is built from the source root, so the scenario is found whatever directory the test
// binary runs in.
fs::path Scenario(const char* name) { return app_test::SourceRoot() / "testing" / "scenarios" / name; }

// What the reward popup was last shown with (the partner room's popup; this
// stand-in keeps the currencies it was handed).
struct RewardShown {
    // Counts the calls to Show, so a test can wait for the first and later prove that no second
    // one came.
    int shows = 0;
    bool hadCurrencies = false;
    // Stays -1 until currencies arrive, which keeps "none handed over" apart from a record that
    // holds 0 coral.
    int coral = -1;
};
// Global because the popup is built from a template inside the client and the tests hold no
// pointer to it. The fixture's constructor resets it, so each test counts from zero.
RewardShown g_reward;

class RewardPopupStandIn : public Rivercast::PopupViewController {
public:
    // The base runs first, so the popup is shown as any other and can be found on the screen
    // stack; only then are the parameters recorded. The using declaration below keeps the base's
    // other Show overloads visible, which this override would otherwise hide.
    void Show(const Skerry::ParametersReader& parameters) override {
        PopupViewController::Show(parameters);
        ++g_reward.shows;
        std::shared_ptr<Rivercast::Service::Param::Currency> currencies;
        // A parameter that is present but holds a null pointer counts as no currencies, the same
        // as a missing one.
        g_reward.hadCurrencies = parameters.TryGetValue("Currencies", currencies) && currencies;
        g_reward.coral = currencies ? currencies->coral : -1;
    }
    using PopupViewController::Show;
};

// Reads the login's answer into `lobby`, lets a test change it and the device services, and then
// starts the client with both. The order is fixed: edit the members first, call Start after.
class LobbyOffersTest : public app_test::ScenarioClientTest {
protected:
    // The scenario goes to the base for the loopback server and is kept here as well, because the
    // login's answer is parsed from the same file.
    explicit LobbyOffersTest(const char* scenario = "new-player.json")
        : ScenarioClientTest(Scenario(scenario), "rc-offers"), scenarioFile(Scenario(scenario)) {
        // A private copy of the login's answer. Changing it does nothing by itself; Start turns it
        // into the route's text.
        lobby = json::parse(std::ifstream(scenarioFile))["routes"]["/lobby"]["answer"];
        g_reward = {};
    }
    // The fixed zone is process-wide state. Clearing it in the destructor covers tests that leave
    // early through a failed ASSERT, so a zone of +9 hours does not reach the next test.
    ~LobbyOffersTest() override { sys::LocalTimeZone::SetFixedOffset(std::nullopt); }

    // Into the lobby with the login's answer as `lobby` holds it, the
    // entry's popups left open.
    void Start() {
        // The answer is dumped here, once. Changes to `lobby` after this call no longer reach the
        // client.
        server.Route("POST", "/lobby", testing::FakeResponse::Text(200, lobby.dump()));
        // Runs as part of the client's start, so the clock and the services are in place before
        // the client uses them. The clock and the store are touched only when the test has set
        // them.
        beforeStart = [this] {
            if (clockAt) engine::DeviceClock::Set(*clockAt);
            engine::PlatformServices::SetRewardedVideoAd(ad);
            engine::PlatformServices::SetAttribution(attribution);
            if (store) engine::PlatformServices::SetStore(store);
        };
        StartClient(std::make_shared<engine::HeadlessGameSignIn>(), app_test::kEntryStandInPopups);
        // Over the start-up's own template, before anything opens it.
        engine::Resources::RegisterTemplate(
            std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_PartnerlReward", [](engine::GameObject& root) {
                engine::ViewNode("Popup_PartnerlReward").Stretch().Group().Add<RewardPopupStandIn>().BuildRoot(root);
            });
        // A failed ASSERT in a helper leaves only the helper, not the test. That is one reason the
        // tests check the top screen again after Start.
        ASSERT_TRUE(RunUntil([] {
            auto* page = FlowNavigationHelper::GetPageViewController<Skerry::ViewController>(Rivercast::ePageUi::Lobby_Ui);
            return page && page->IsVisible;
        }));
        // The lobby being visible does not mean its popups are open yet; this further wait lets
        // the entry's offers come up.
        Settle(1.0, 3);
    }

    // Returns the first open screen of that name, or null. The pointer belongs to the screen
    // stack, so look it up again after anything was closed or reopened.
    static engine::GameObject* Screen(const std::string& name) {
        for (const auto& entry : engine::ScreenStack::OpenScreens())
            if (entry.name == name) return entry.root.get();
        return nullptr;
    }
    // Finds the object by name on one given screen, then taps it through the event system. A
    // missing object is reported with the screen that is on top and returns false without ending
    // the test, so callers wrap the call in ASSERT_TRUE.
    bool Tap(const std::string& screen, const std::string& name) {
        engine::GameObject* root = Screen(screen);
        engine::GameObject* go = root ? engine::FindChild(*root, name) : nullptr;
        if (!go) {
            ADD_FAILURE() << name << " is not on " << screen << " (top: " << TopName() << ")";
            return false;
        }
        // The tap is repeated until the event system takes it, with a limit of 5. The loop ends at
        // the first one taken, so one call lands at most one tap.
        const bool tapped = RunUntil([go] { return static_cast<bool>(engine::EventSystem::TryTap(*go)); }, 5);
        EXPECT_TRUE(tapped) << name;
        Settle(1.0, 3);
        return tapped;
    }
    // Gives "(none)" when the screen or the widget is missing, which differs from a widget with an
    // empty text. It does not look at whether the widget is visible.
    std::string TextOf(const std::string& screen, const char* name) {
        engine::GameObject* root = Screen(screen);
        auto* text = root ? engine::FindWidget<engine::Text>(*root, name) : nullptr;
        return text ? text->text : "(none)";
    }
    // A button counts as usable only when it exists, is active together with its parents, and is
    // interactable. A false result alone does not tell which of the three failed.
    bool Usable(const std::string& screen, const char* name) {
        engine::GameObject* root = Screen(screen);
        auto* button = root ? engine::FindWidget<engine::Button>(*root, name) : nullptr;
        return button && button->gameObject().activeInHierarchy() && button->interactable();
    }
    // Counts over the whole run, the start-up included, by exact path. Each comparison adds 0 or
    // 1.
    std::size_t Count(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) n += r.path == path;
        return n;
    }
    // Walks the requests from the newest back. With no request to that path the result is a null
    // value; a body that is not JSON gives a discarded value instead of an exception.
    json LastBody(const std::string& path) const {
        const auto requests = server.requests();
        for (auto it = requests.rbegin(); it != requests.rend(); ++it)
            if (it->path == path) return json::parse(it->body, nullptr, false);
        return json();
    }
    // The navigator's history can still hold a popup that is no longer shown, so visibility is
    // checked too and null means that no message is on screen.
    static Skerry::BasePopup* MessagePopup() {
        auto* popup = FlowNavigationHelper::Navigator()->GetHistoryUiEntity<Skerry::BasePopup>("Popup");
        return popup && popup->IsVisible ? popup : nullptr;
    }
    // Looks the text up in the client's own localization, so the expectations follow the text
    // tables instead of repeating their wording.
    static std::string Text(const std::string& key, Skerry::eTextCategory category) {
        return Skerry::QX_Localization::Instance().GetText(key, category);
    }
    // Reads the amount the status bar shows, or -1 without the bar or its label. std::stoi stops
    // at the first character that is no digit, so "1,500" would read as 1; the amounts compared
    // here are 12 and 19.
    int BarCoral() {
        auto* bar = Screen("TopInfo");
        auto* coral = bar ? engine::FindWidget<engine::Text>(*bar, "_coralLabel") : nullptr;
        return coral ? std::stoi(coral->text) : -1;
    }

    fs::path scenarioFile;
    json lobby;
    // Created with the fixture, so a test can script loads and shows before Start and read the
    // counters afterwards from the same object the client uses.
    std::shared_ptr<engine::HeadlessRewardedVideoAd> ad = std::make_shared<engine::HeadlessRewardedVideoAd>();
    std::shared_ptr<engine::HeadlessAttribution> attribution = std::make_shared<engine::HeadlessAttribution>();
    // Null unless a test sets it, and then Start leaves the platform's store as it is.
    std::shared_ptr<engine::HeadlessStore> store;
    // The device's time at the start, when set.
    std::optional<std::chrono::system_clock::time_point> clockAt;
};

// The text a server sends for an instant, in UTC.
std::string UtcText(std::chrono::system_clock::time_point at) {
    // Formats the instant with a trailing Z. A failed conversion gives an empty text.
    return sys::DateTime::FromTimePoint(at).TryToString("yyyy-MM-ddTHH:mm:ssZ").value_or("");
}

class AdRewardsTest : public LobbyOffersTest {};

TEST_F(AdRewardsTest, TheEntryOffersTheAdRewardsWithEveryButtonOfANewPlayerOn) {
    Start();
    ASSERT_EQ(TopName(), "Popup_Shop_AD");
    for (const char* button : {"CoralBtn", "CPBtn", "Daily1ADBtn", "Daily2ADBtn", "CloseBtn"})
        EXPECT_TRUE(Usable("Popup_Shop_AD", button)) << button;
    ASSERT_TRUE(Tap("Popup_Shop_AD", "CloseBtn"));
    // The closed popup must have left the stack, not just be covered; only then does the next step
    // show that the lobby's button opened it anew.
    EXPECT_EQ(Screen("Popup_Shop_AD"), nullptr);
    // The lobby's free rewards button opens it again.
    ASSERT_TRUE(Tap("Lobby_Ui", "_adRewardButton"));
    EXPECT_EQ(TopName(), "Popup_Shop_AD");
}

TEST_F(AdRewardsTest, WithoutALoadedAdEveryRewardSaysSoAndSendsNothing) {
    // No video ever loads (the front asks at its start and the lobby again).
    for (int i = 0; i < 10; ++i) ad->loading().script.Push(engine::HeadlessAdLoading::Script::Hold());
    Start();
    ASSERT_EQ(TopName(), "Popup_Shop_AD");
    // Taken after the start, so the comparison at the end covers only what the four taps caused.
    // It counts requests to all paths, not just the reward ones.
    const std::size_t sent = server.requests().size();
    for (const char* button : {"CoralBtn", "CPBtn", "Daily1ADBtn", "Daily2ADBtn"}) {
        ASSERT_TRUE(Tap("Popup_Shop_AD", button)) << button;
        auto* message = MessagePopup();
        ASSERT_NE(message, nullptr) << button;
        EXPECT_EQ(message->textInfo->text, Text("Popup_Free_Error", Skerry::eTextCategory::Popup)) << button;
        // The message has to go before the next round, because the next tap is aimed at the offers
        // beneath it.
        message->BtnOk();
        Settle(1.0, 3);
        EXPECT_EQ(TopName(), "Popup_Shop_AD") << button << ": the offers stay open";
    }
    EXPECT_EQ(server.requests().size(), sent);
    // Proves that the message came in place of a video and not after one.
    EXPECT_EQ(ad->videosShown(), 0);
}

TEST_F(AdRewardsTest, ACoralAdAppliesThePlayerShowsTheRewardAndIsTracked) {
    // A copy of the player is changed, so the login still answers with 12 coral and the step to 19
    // can only come from the reward's answer.
    json player = lobby["player"];
    player["coral"] = 19;
    // No "drop_currencies": the reward popup gets empty currencies.
    server.Route("POST", "/user/advetise/reward",
                 testing::FakeResponse::Text(200, json{{"code", 1000}, {"player", player}}.dump()));
    Start();
    ASSERT_EQ(BarCoral(), 12);
    ASSERT_TRUE(Tap("Popup_Shop_AD", "CoralBtn"));
    // The popup is the last visible effect of the video, the request and its answer, so waiting
    // for it covers the whole chain.
    ASSERT_TRUE(RunUntil([&] { return g_reward.shows == 1; }));
    Settle(1.0, 3);
    EXPECT_EQ(LastBody("/user/advetise/reward")["advertising"], true);
    EXPECT_EQ(BarCoral(), 19);
    EXPECT_EQ(TopName(), "Popup_PartnerlReward");
    EXPECT_TRUE(g_reward.hadCurrencies);
    // 0 and not -1: the popup was handed a currency record, and that record was empty.
    EXPECT_EQ(g_reward.coral, 0);
    EXPECT_EQ(attribution->events(), std::vector<std::string>{"add_home_01"});

    // A video closed before its end grants nothing and sends nothing.
    ClosePopups({"Popup_PartnerlReward"});
    // Scripts the outcome of the next show. The earlier one ran without a script and was granted,
    // so both outcomes meet the same button in one client.
    ad->ScriptShow(Watch::ClosedEarly);
    ASSERT_TRUE(Tap("Popup_Shop_AD", "CoralBtn"));
    // What follows expects nothing to happen, so the client first gets time in which a wrong
    // request or popup would show up.
    Settle(1.0, 3);
    EXPECT_EQ(Count("/user/advetise/reward"), 1u);
    EXPECT_EQ(g_reward.shows, 1);
}

// The bag of the new player: its items take this many slots.
constexpr int kNewPlayersUsedSlots = 6;

// One size of the bag and what the client should do with it: `requested` says whether the reward
// is asked of the server at all.
struct BagCase {
    const char* name;
    int freeSlots;
    bool requested;
};
class CpRewardTest : public LobbyOffersTest, public ::testing::WithParamInterface<BagCase> {};

// Both cases watch the ad. With too little room the client stops there with a message; with enough
// room it sends the request, and the reward must arrive even though the popup that asked is gone.
TEST_P(CpRewardTest, TheBundleIsAskedOnlyWithFourFreeSlotsAndListedAlsoAfterTheOffersClosed) {
    const BagCase c = GetParam();
    // The size is derived from the room wanted: 6 used slots and 4 free give a bag_size of 10, and
    // 3 free give 9.
    lobby["player"]["bag_size"] = kNewPlayersUsedSlots + c.freeSlots;
    json answer = {{"code", 1000},
                   {"player", lobby["player"]},
                   {"reward_currencies", {{"coin", 300}, {"coral", 0}, {"pearl", 0}, {"hook", 0}}},
                   {"reward_exp", 0},
                   {"reward_items", json::array()},
                   {"reward_partner_invens", json::array()},
                   {"reward_gifts", json::array()},
                   {"reward_supply_boxes", json::array()}};
    // Only the answer's copy of the player gets 1,800 coins. The login's player is untouched, so
    // the final check can tell that this answer was applied.
    answer["player"]["coin"] = 1800;
    // Answered late, so that the offers are closed by then.
    auto late = testing::FakeResponse::Text(200, answer.dump());
    late.delay = std::chrono::milliseconds(300);
    server.Route("POST", "/user/advetise/reward/cp", late);
    Start();
    const auto inventory = Rivercast::GameIoc::InventoryViewModel();
    // Guards the constant of used slots. If the scenario's items changed, the free slots worked
    // out above would be wrong, and this line fails first.
    ASSERT_EQ(inventory->GetTotalItemCount(), kNewPlayersUsedSlots);
    ASSERT_TRUE(Tap("Popup_Shop_AD", "CPBtn"));
    if (!c.requested) {
        auto* message = MessagePopup();
        ASSERT_NE(message, nullptr) << c.name;
        // The client refuses by itself but shows the same text it has for the server's result code
        // 1215.
        EXPECT_EQ(message->textInfo->text, Skerry::QX_Localization::Instance().GetProtocolResult(1215)) << c.name;
        EXPECT_EQ(Count("/user/advetise/reward/cp"), 0u) << c.name;
        EXPECT_EQ(ad->videosShown(), 1) << c.name << ": the ad was watched all the same";
        // The case without room ends here, since there is no request to wait for.
        return;
    }
    // Waits for the request to reach the server. Its answer is still 300 ms away, which leaves
    // time to close the offers.
    ASSERT_TRUE(RunUntil([&] { return Count("/user/advetise/reward/cp") == 1; })) << c.name;
    // Closed with shorter waits than usual, so that the late answer does not come in while the
    // popup is still closing.
    ClosePopups({"Popup_Shop_AD"}, 0.0, 1);
    ASSERT_EQ(Screen("Popup_Shop_AD"), nullptr);
    // The notice must come from something that outlives the offers popup, because the popup was
    // checked to be gone just before.
    ASSERT_TRUE(RunUntil([&] { return Screen("Popup_MissionRewardReceiveNotify") != nullptr; })) << TopName();
    Settle(1.0, 3);
    EXPECT_EQ(LastBody("/user/advetise/reward/cp")["advertising"], true);
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetCoin(), 1800) << "the notice applied the player record";
}

// The generator makes its own names because a test name may hold only letters, digits and
// underscores, and the `name` field has spaces and brackets.
INSTANTIATE_TEST_SUITE_P(Bag, CpRewardTest,
                         ::testing::Values(BagCase{"four free slots (36 of 40)", 4, true},
                                           BagCase{"three free slots (37 of 40)", 3, false}),
                         [](const auto& info) { return info.param.freeSlots == 4 ? "FourFree" : "ThreeFree"; });

// The parameter is the device's offset from UTC in whole hours.
class DailyAdTest : public LobbyOffersTest, public ::testing::WithParamInterface<int> {};

TEST_P(DailyAdTest, ADailyRewardComesBackAfterAWholeDayInUtcWhateverTheZone) {
    // Set before the start, so the login's claim times are already read under this zone. The
    // fixture's destructor clears it.
    sys::LocalTimeZone::SetFixedOffset(sys::TimeSpan(GetParam(), 0, 0));
    // 02:00 UTC on a fixed day. At +9 the device shows 11:00 of that day and at -5 it shows 21:00
    // of the day before, so the two zones disagree about the local date.
    const auto now = std::chrono::system_clock::time_point(std::chrono::hours(24 * 20815) + std::chrono::hours(2));
    using std::chrono::minutes;
    // This claim lies at 02:01 UTC of the previous day. A rule that only compared calendar dates
    // would already offer the reward again; a rule of 24 whole hours must not.
    lobby["last_daily_ad_reward1"] = UtcText(now - minutes(23 * 60 + 59));
    lobby["last_daily_ad_reward2"] = UtcText(now - minutes(24 * 60));
    clockAt = now;
    server.Route("POST", "/user/advetise/reward/daily",
                 testing::FakeResponse::Text(
                     200, json{{"code", 1000}, {"player", lobby["player"]},
                               {"reward_currencies", {{"coin", 0}, {"coral", 0}, {"pearl", 10}, {"hook", 0}}}}
                              .dump()));
    Start();
    ASSERT_EQ(TopName(), "Popup_Shop_AD");
    EXPECT_FALSE(Usable("Popup_Shop_AD", "Daily1ADBtn")) << "claimed 23 h 59 min ago";
    EXPECT_TRUE(Usable("Popup_Shop_AD", "Daily2ADBtn")) << "claimed 24 h ago";

    // A minute on, the next show offers the first again.
    engine::DeviceClock::Move(minutes(1));
    // Closing and opening again matters: the test expects the new state from the next show, not
    // from a popup that stayed open.
    ClosePopups({"Popup_Shop_AD"});
    ASSERT_TRUE(Tap("Lobby_Ui", "_adRewardButton"));
    ASSERT_EQ(TopName(), "Popup_Shop_AD");
    EXPECT_TRUE(Usable("Popup_Shop_AD", "Daily1ADBtn"));

    // Claimed: its button is off at once, the other keeps its state.
    ASSERT_TRUE(Tap("Popup_Shop_AD", "Daily1ADBtn"));
    ASSERT_TRUE(RunUntil([&] { return g_reward.shows == 1; }));
    Settle(1.0, 3);
    // Compares the whole body, so an extra field would fail too. The added parentheses keep the
    // commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(LastBody("/user/advetise/reward/daily"), (json{{"type", 1}, {"advertising", true}}));
    EXPECT_EQ(g_reward.coral, 0);
    EXPECT_FALSE(Usable("Popup_Shop_AD", "Daily1ADBtn"));
    EXPECT_TRUE(Usable("Popup_Shop_AD", "Daily2ADBtn"));
    // The view model must agree with the button: true means the reward can be claimed, and it is
    // false right after the claim.
    EXPECT_FALSE(Rivercast::GameIoc::PlayerViewModel()->IsDaily1AdCheck());
    // A day on, with the claim stored as a universal time.
    engine::DeviceClock::Move(std::chrono::hours(24));
    // A claim kept as local time but read as UTC would seem nine hours later at +9, so only 15 of
    // the 24 hours would appear to have passed and this would be false.
    EXPECT_TRUE(Rivercast::GameIoc::PlayerViewModel()->IsDaily1AdCheck());
}

// The refusal comes as HTTP 200 with a result code other than 1000, so it is the code that must
// stop the client from storing a claim time.
TEST_P(DailyAdTest, ARefusedDailyRewardKeepsItsTimeAndItsButton) {
    sys::LocalTimeZone::SetFixedOffset(sys::TimeSpan(GetParam(), 0, 0));
    server.Route("POST", "/user/advetise/reward/daily", testing::FakeResponse::Text(200, R"({"code":1215})"));
    Start();
    ASSERT_TRUE(Tap("Popup_Shop_AD", "Daily2ADBtn"));
    // Waits for the request and the message together. The message alone could have another cause,
    // and the request alone does not mean that its answer was handled.
    ASSERT_TRUE(RunUntil([&] { return Count("/user/advetise/reward/daily") == 1 && MessagePopup() != nullptr; }));
    Settle(1.0, 3);
    EXPECT_EQ(g_reward.shows, 0);
    EXPECT_TRUE(Rivercast::GameIoc::PlayerViewModel()->IsDaily2AdCheck());
    MessagePopup()->BtnOk();
    Settle(1.0, 3);
    EXPECT_TRUE(Usable("Popup_Shop_AD", "Daily2ADBtn"));
}

// One zone ahead of UTC and one behind, since a mix-up of local and universal time shifts the span
// in opposite directions. The names spell out the sign because a test name cannot hold one.
INSTANTIATE_TEST_SUITE_P(Zones, DailyAdTest, ::testing::Values(9, -5),
                         [](const auto& info) { return info.param > 0 ? std::string("Plus9") : std::string("Minus5"); });

class SpecialPackageTest : public LobbyOffersTest {
protected:
    SpecialPackageTest() : LobbyOffersTest("returning-player.json") {}

    // The shop's answer with the five package products. `bought` applies to 15270 alone, the
    // package the level 20 tests buy; the others stay at 0.
    static json ShopState(int bought) {
        json products = json::array();
        for (int index = 15268; index <= 15272; ++index)
            products.push_back({{"index", index}, {"buy_count", index == 15270 ? bought : 0}});
        return {{"code", 1000}, {"shop_idxes", {1, 2, 3, 4, 5}}, {"shop_tab_idxes", {11, 2, 3, 4, 5}},
                {"products", products}, {"events", json::array()}};
    }
    // A player of level 20 (the second band), the store selling its package.
    void StartAtLevel20() {
        // The level goes into the login's answer and the store into the member before Start,
        // because Start reads both.
        lobby["player"]["level"] = 20;
        store = std::make_shared<engine::HeadlessStore>();
        store->AddCatalogueProduct({"rivercast.special.15270", "", engine::StoreProductType::Consumable,
                                    "rivercast.special.15270", "", "$29.99", 1, "USD", true});
        server.Route("POST", "/shop/v2/info", testing::FakeResponse::Text(200, ShopState(0).dump()));
        Start();
        // The package popup opens over the ad rewards on its own, so the test waits for it to be
        // on top before reading it.
        ASSERT_TRUE(RunUntil([] { return TopName() == "Popup_Shop_Special"; })) << TopName();
        Settle(1.0, 3);
    }
    // The popup has to be open, as its screen is used without a check. "(none)" stands for a
    // missing image.
    std::string Sprite(const std::string& name) {
        auto* image = engine::FindWidget<engine::Image>(*Screen("Popup_Shop_Special"), name);
        return image ? image->sprite : "(none)";
    }
    // Takes the view model from the container the client itself uses, so a test sees the live
    // state.
    static std::shared_ptr<ShopViewModel> Shop() { return Rivercast::GameIoc::ViewModel().GetInstance<ShopViewModel>(); }
};

TEST_F(SpecialPackageTest, AtLevel20TheEntryOffersTheSecondBandsPackageOverTheAdRewards) {
    StartAtLevel20();
    const auto screens = engine::ScreenStack::OpenScreens();
    ASSERT_GE(screens.size(), 2u);
    // The list runs from the bottom screen to the top one, so the one before the last lies
    // directly beneath the package. The size check above keeps the subtraction from wrapping
    // around.
    EXPECT_EQ(screens[screens.size() - 2].name, "Popup_Shop_AD");
    EXPECT_EQ(TextOf("Popup_Shop_Special", "daily01_title"), "Angler Package II");
    EXPECT_EQ(TextOf("Popup_Shop_Special", "daily01_info_0"), Text("Sub_Name_tb_Shop_15270", Skerry::eTextCategory::Shop));
    EXPECT_EQ(TextOf("Popup_Shop_Special", "purchaseText1"), "$29.99");
    EXPECT_TRUE(Usable("Popup_Shop_Special", "purchaseBtn1"));
    EXPECT_EQ(Sprite("mainImg"), "Item_2");
    const char* gear[] = {"Item_1009", "Item_2009", "Item_3009", "Item_4009", "Item_5319"};
    for (int j = 0; j < 5; ++j) EXPECT_EQ(Sprite("subImg_" + std::to_string(j)), gear[j]) << j;
    EXPECT_EQ(TextOf("Popup_Shop_Special", "GearValue"), "10");
    EXPECT_FALSE(engine::FindChild(*Screen("Popup_Shop_Special"), "cationObj_0")->activeInHierarchy())
        << "English: no caution block";

    // Closing re-evaluates nothing: the offer's flag stays as it was.
    const bool offered = Shop()->IsSpecialPackage.Value();
    ASSERT_TRUE(Tap("Popup_Shop_Special", "closeBtn"));
    EXPECT_EQ(TopName(), "Popup_Shop_AD");
    EXPECT_EQ(Shop()->IsSpecialPackage.Value(), offered);
}

TEST_F(SpecialPackageTest, APaidPackageAsksTheShopStateAgainClosesAndConfirms) {
    testing::PaymentLedger ledger;
    ledger.Install(server);
    server.Route("POST", "/shop/v2/buy",
                 testing::FakeResponse::Text(200, R"({"code":1000,"payment_flag":1,"user_payment_idx":51})"));
    StartAtLevel20();
    ASSERT_TRUE(Shop()->IsSpecialPackage.Value());
    // Replaced after the entry, so the first state says "not bought" and only the refresh after
    // the payment says "bought".
    server.Route("POST", "/shop/v2/info", testing::FakeResponse::Text(200, ShopState(1).dump()));
    const std::size_t infoBefore = Count("/shop/v2/info");
    ASSERT_TRUE(Tap("Popup_Shop_Special", "purchaseBtn1"));
    // Both halves are needed: exactly one payment delivered, and exactly one new request for the
    // shop state on top of those made at the entry.
    ASSERT_TRUE(RunUntil([&] { return ledger.TotalDeliveries() == 1 && Count("/shop/v2/info") == infoBefore + 1; }));
    Settle(1.0, 3);
    EXPECT_EQ(LastBody("/shop/v2/buy").value("shop_product_idx", 0), 15270) << LastBody("/shop/v2/buy").dump();
    EXPECT_EQ(Screen("Popup_Shop_Special"), nullptr) << TopName();
    EXPECT_EQ(TopName(), "Popup_Lobby");
    const std::string bought = Skerry::QX_Localization::Instance().GetTextCommon("Common_Success_Buy");
    // The message popup has a centred and a plain text widget; either one may carry the
    // confirmation.
    EXPECT_TRUE(TextOf("Popup_Lobby", "textInfoCenter") == bought || TextOf("Popup_Lobby", "textInfo") == bought);
    EXPECT_FALSE(Shop()->IsSpecialPackage.Value()) << "bought: the offer is off";
}

TEST_F(SpecialPackageTest, AFailedRefreshAfterThePaymentKeepsTheOfferOpen) {
    testing::PaymentLedger ledger;
    ledger.Install(server);
    server.Route("POST", "/shop/v2/buy",
                 testing::FakeResponse::Text(200, R"({"code":1000,"payment_flag":1,"user_payment_idx":52})"));
    StartAtLevel20();
    // The payment itself still succeeds; only the refresh that follows it is answered with code
    // 1001.
    server.Route("POST", "/shop/v2/info", testing::FakeResponse::Text(200, R"({"code":1001})"));
    const std::size_t infoBefore = Count("/shop/v2/info");
    ASSERT_TRUE(Tap("Popup_Shop_Special", "purchaseBtn1"));
    ASSERT_TRUE(RunUntil([&] { return ledger.TotalDeliveries() == 1 && Count("/shop/v2/info") == infoBefore + 1; }));
    Settle(1.0, 3);
    // Without a fresh shop state the client cannot tell that the package is bought, so the offer
    // stays and no confirmation appears.
    EXPECT_NE(Screen("Popup_Shop_Special"), nullptr);
    EXPECT_EQ(Screen("Popup_Lobby"), nullptr);
    EXPECT_NE(MessagePopup(), nullptr) << "the pipeline's popup says why";
}

TEST_F(SpecialPackageTest, AGearButtonOpensThatPiecesDetail) {
    // The returning player of level 12: the first band, 15269.
    server.Route("POST", "/shop/v2/info", testing::FakeResponse::Text(200, ShopState(0).dump()));
    Start();
    ASSERT_TRUE(RunUntil([] { return TopName() == "Popup_Shop_Special"; })) << TopName();
    Settle(1.0, 3);
    EXPECT_EQ(TextOf("Popup_Shop_Special", "daily01_title"), "Angler Package I");
    EXPECT_EQ(TextOf("Popup_Shop_Special", "GearValue"), "5");
    // The first and the last of the five gear buttons, which shows that each opens its own piece
    // and not a fixed one.
    const std::pair<const char*, const char*> gear[] = {{"gearBtn_0", "Angler Rod"}, {"gearBtn_4", "Angler Capsule"}};
    for (const auto& [button, name] : gear) {
        ASSERT_TRUE(Tap("Popup_Shop_Special", button)) << button;
        ASSERT_EQ(TopName(), "Popup_CommonItemInfo") << button;
        EXPECT_EQ(TextOf("Popup_CommonItemInfo", "Text_ItemName"), name);
        // The detail covers the package popup, so it has to close before the next gear button is
        // tapped.
        ClosePopups({"Popup_CommonItemInfo"});
        EXPECT_EQ(TopName(), "Popup_Shop_Special");
    }
}

} // namespace

// The partner fishing popups in the whole client, in-process on the virtual
// clock, against the loopback game server answering from the level-ten
// scenario: the popup opened from the lobby after its fishings are read, the
// stages and slot cells, a cast and the next proposal, the countdown to the
// result with the popup closed, finishing at once with a ticket, collecting
// with a full tank (its shortcut to the tank) and with room, the catch sold,
// kept or given from the result popup (also with the answer slow and the
// button tapped again), another stage focused, and the buy buttons.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "fishtank/FishTankViewModel.h"
#include "fishtank/scene/FishTank_Ui.h"
#include "framework/QX_Time.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "items/InventoryViewModel.h"
#include "partners/PartnerFishingViewModel.h"
#include "partners/PartnerViewModel.h"
#include "partners/fishing/PartnerFishingResultViewController.h"
#include "partners/fishing/PartnerFishingViewController.h"
#include "player/PlayerViewModel.h"
#include "shop/screens/ShopViewController.h"
#include "testing/FakeHttpServer.h"
#include "tests/app/ScenarioClient.h"
#include "tests/app/SlowAnswerFingers.h"

namespace {

using nlohmann::json;
using Rivercast::FlowNavigationHelper;
using Rivercast::ePopupUi;
using State = PartnerFishingFightingState;

std::filesystem::path LevelTenPlayer() {
    return app_test::SourceRoot() / "testing" / "scenarios" / "level-ten-player.json";
}

// A date on the client's clock, `seconds` from now, as the server writes it.
std::string At(double seconds) {
    return (QX_Time::GetNowDateTime() + sys::TimeSpan::FromSeconds(seconds)).TryToString("yyyy-MM-dd HH:mm:ss").value();
}

json Biting(int idx, int stage, const std::string& end, bool timepassing = false) {
    return {{"idx", idx},         {"user_idx", 1},      {"stage_idx", stage}, {"fish_index", 10101},
            {"fish_rarity", 2},   {"fish_length", 3050}, {"exp", 12},          {"plus_exp", 3},
            {"partner_idx", 70001}, {"partner_exp", 5}, {"coin", 80},         {"plus_coin", 20},
            {"cost_data", 30},    {"end_time", end},    {"timepassing", timepassing}};
}

json Player(int coin, int hook) {
    return {{"level", 10}, {"exp", 60}, {"grade", 1}, {"grade_exp", 0}, {"bag_size", 30}, {"bag_count", 0},
            {"friend_count", 0}, {"coin", coin}, {"pearl", 60}, {"coral", 40}, {"hook", hook}, {"tier", 1},
            {"hook_charged_time", ""}, {"hook_charge_remain", 240}, {"nickname", "tempName1"}, {"name_check", false}};
}

class PartnerFishingScreensTest : public app_test::ScenarioClientTest {
protected:
    PartnerFishingScreensTest() : ScenarioClientTest(LevelTenPlayer(), "rc-pfish") {}

    void Answer(const std::string& path, json fields, int code = 1000) {
        fields["code"] = code;
        server.Route("POST", path, testing::FakeResponse::Text(200, fields.dump()));
    }
    void Settle() { ScenarioClientTest::Settle(1.0, 3); }
    bool Tap(engine::GameObject* go) {
        if (!go) return false;
        const bool tapped = engine::EventSystem::Tap(*go);
        Settle();
        return tapped;
    }
    template <class T>
    bool Tap(const engine::Ref<T>& widget) {
        return widget ? Tap(&widget->gameObject()) : false;
    }
    void PassContentTutorial() {
        for (int taps = 0; TopName() == "Popup_ContentsTutorial" && taps < 20; ++taps) Tap(OnTop("btnNext"));
    }
    // From the lobby's button, after the fishings are read.
    PartnerFishingViewController* Open() {
        Tap(OnTop("_partnerFishingButton"));
        PassContentTutorial();
        auto* popup = Popup();
        EXPECT_EQ(TopName(), "Popup_PartnerFishing");
        return popup;
    }
    static PartnerFishingViewController* Popup() {
        auto* p = FlowNavigationHelper::GetPopupViewController<PartnerFishingViewController>(ePopupUi::Popup_PartnerFishing);
        return p && p->IsVisible ? p : nullptr;
    }
    static PartnerFishingResultViewController* Result() {
        auto* p = FlowNavigationHelper::GetPopupViewController<PartnerFishingResultViewController>(
            ePopupUi::Popup_PartnerFishingResult);
        return p && p->IsVisible ? p : nullptr;
    }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    // What a slot cell shows: its panel and its texts.
    static std::string Read(const PartnerFishingFishingListItem& cell) {
        if (Shown(cell._castingPanel)) return "casting " + TextOf(cell._partnerNameText) + " x" + TextOf(cell._hookCostText);
        if (Shown(cell._fightingPanel))
            return "fighting " + TextOf(cell._timeText) + (Shown(cell._ticketIcon) ? " ticket" : " coral " + TextOf(cell._coralText));
        if (Shown(cell._resultPanel)) return "result";
        return "none";
    }
    std::vector<std::string> Cells() {
        std::vector<std::string> shown;
        if (auto* p = Popup())
            for (const auto& cell : p->FishingCells()) shown.push_back(cell ? Read(*cell) : "<gone>");
        return shown;
    }
    std::size_t CountOf(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) n += r.path == path;
        return n;
    }
    json LastBody(const std::string& path) const {
        json body;
        for (const auto& r : server.requests())
            if (r.path == path) body = json::parse(r.body);
        return body;
    }
    static Skerry::MessagePopupBase* MessagePopup() {
        for (auto* popup : engine::FindObjectsOfType<Skerry::MessagePopupBase>())
            if (popup->gameObject().activeInHierarchy()) return popup;
        return nullptr;
    }
};

TEST_F(PartnerFishingScreensTest, CastCountDownFinishAndCollect) {
    EnterLobby();
    // Running for 90 s, past its end, and the server's flag with a future end.
    Answer("/partner/readfishing",
           {{"biting_info", {Biting(21, 501, At(90)), Biting(22, 501, At(-60)), Biting(23, 502, At(600), true)}}});
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);

    EXPECT_EQ(TextOf(popup->_hookText), "18");
    EXPECT_EQ(TextOf(popup->_ticketText), "1");
    EXPECT_EQ(TextOf(popup->_rodText), "0/3") << "three rods, three fishings hold them";
    ASSERT_EQ(popup->StageCells().size(), 3u);
    EXPECT_EQ(TextOf(popup->StageCells()[0]->_nameText), "Willow Bend");
    EXPECT_EQ(TextOf(popup->StageCells()[0]->_countText), "2");
    EXPECT_EQ(TextOf(popup->StageCells()[1]->_countText), "1");
    EXPECT_TRUE(popup->StageCells()[0]->Selected());
    EXPECT_TRUE(Shown(popup->StageCells()[0]->_noticeObject)) << "a finished fishing waits there";
    const auto fighting = Cells();
    ASSERT_EQ(fighting.size(), 3u);
    EXPECT_TRUE(fighting[0].starts_with("fighting 00:01:") && fighting[0].ends_with(" ticket")) << fighting[0];
    EXPECT_EQ(fighting[1], "result") << "the first countdown finds it ended";
    EXPECT_EQ(fighting[2], "casting Quenna x1") << "one multiple of the stage's one hook";

    // Three multiples, then the cast.
    auto* casting = popup->FishingCells()[2].get();
    Tap(casting->_upButton);
    Tap(casting->_upButton);
    EXPECT_EQ(Read(*casting), "casting Quenna x3");
    Answer("/partner/fishing", {{"biting_info", Biting(24, 501, At(120))}, {"player", Player(1500, 15)}});
    Tap(casting->_castButton);
    EXPECT_EQ(LastBody("/partner/fishing"), (json{{"stage_idx", 501}, {"partner_idx", 70001}, {"hook_multiple", 3}}));
    ASSERT_EQ(popup->FishingCells().size(), 4u) << "a new casting cell follows the cast";
    EXPECT_EQ(Cells()[3], "casting Quenna x3") << "the next proposal keeps the multiple the hooks pay for";
    EXPECT_EQ(TextOf(popup->_hookText), "15");
    EXPECT_EQ(TextOf(popup->_rodText), "-1/3");
    EXPECT_EQ(TextOf(popup->StageCells()[0]->_countText), "3");

    // Finishing the new one at once with the ticket: a refusal keeps it.
    auto* cast = popup->FishingCells()[2].get();
    ASSERT_NE(cast->FightingDesc(), nullptr);
    Answer("/partner/fishingend", json::object(), 1109);
    Tap(cast->_finishNowButton);
    if (auto* error = MessagePopup()) error->BtnOk();
    Settle();
    EXPECT_EQ(LastBody("/partner/fishingend"), (json{{"idx", 24}, {"cost_check", 1}}));
    EXPECT_EQ(TextOf(popup->_ticketText), "1") << "the ticket leaves the bag only when the server took it";
    EXPECT_EQ(Rivercast::GameIoc::InventoryViewModel()->GetItemCount(5310, 10), 1);
    EXPECT_TRUE(Read(*cast).starts_with("fighting")) << Read(*cast);
    Answer("/partner/fishingend", {{"player", Player(1500, 15)}});
    Tap(cast->_finishNowButton);
    EXPECT_EQ(Read(*cast), "result");
    EXPECT_EQ(TextOf(popup->_ticketText), "0");

    // The first fishing's end passes with the popup closed: the model's
    // timer puts its stage's notice on, the hidden cell's countdown ends it.
    FlowNavigationHelper::BackKey();
    Settle();
    ASSERT_EQ(Popup(), nullptr);
    pump->Seconds(92);
    auto model = Rivercast::GameIoc::ViewModel().GetInstance<PartnerFishingViewModel>();
    EXPECT_TRUE(model->GetFishingStage(501)->Notice.Value());
    EXPECT_EQ(model->GetFightingDesc(21)->State, State::Result);

    // The server's list comes again at the next opening; the second one is
    // collected into the result popup and sold.
    Answer("/partner/readfishing", {{"biting_info", {Biting(22, 501, At(-60))}}});
    popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Cells(), (std::vector<std::string>{"result", "casting Quenna x1"}));
    Answer("/partner/fishingrewardresult",
           {{"biting_info", Biting(22, 501, At(-60))}, {"reward_info", {{{"type", 9}, {"index", 9001}, {"count", 2}}}}});
    Tap(popup->FishingCells()[0]->_resultButton);
    EXPECT_EQ(LastBody("/partner/fishingrewardresult"), (json{{"idx", 22}}));
    auto* result = Result();
    ASSERT_NE(result, nullptr) << TopName();
    EXPECT_EQ(TextOf(result->_fishExpText), "+ 15 (+3)");
    EXPECT_EQ(TextOf(result->_coinText), "+ 100 (+20)");
    EXPECT_EQ(TextOf(result->_partnerNameText), "Quenna");
    ASSERT_EQ(result->RewardCells().size(), 1u);
    EXPECT_EQ(TextOf(result->RewardCells()[0]->_amountText), "x2");
    FlowNavigationHelper::BackKey();
    Settle();
    EXPECT_NE(Result(), nullptr) << "the back key does not close it";

    Answer("/partner/sell", {{"player", Player(1620, 15)}});
    Tap(result->_sellButton);
    EXPECT_EQ(LastBody("/partner/sell"), (json{{"idx", 22}}));
    EXPECT_EQ(TopName(), "Popup_LandingFishHandleResult");
    ASSERT_TRUE(TapOnTop("btnOk")) << TopName();
    Settle();
    EXPECT_EQ(Result(), nullptr);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Cells(), std::vector<std::string>{"casting Quenna x1"}) << "the collected cell left the list";
    EXPECT_EQ(TextOf(popup->StageCells()[0]->_countText), "0");
    EXPECT_EQ(TextOf(popup->_rodText), "3/3");
}

TEST_F(PartnerFishingScreensTest, AProposalIsCutToTheHooksHeld) {
    EnterLobby();
    Answer("/partner/readfishing", {{"biting_info", json::array()}});
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Cells(), std::vector<std::string>{"casting Quenna x1"});
    auto* casting = popup->FishingCells()[0].get();
    for (int i = 0; i < 5; ++i) Tap(casting->_upButton);
    EXPECT_EQ(Read(*casting), "casting Quenna x3") << "up stops at the stage's largest multiple";
    EXPECT_EQ(casting->HookMultiple(), 3);

    // The cast leaves one hook: the next proposal of three is cut to what
    // one hook pays for, then to none.
    Answer("/partner/fishing", {{"biting_info", Biting(31, 501, At(300))}, {"player", Player(1500, 1)}});
    Tap(casting->_castButton);
    ASSERT_EQ(popup->FishingCells().size(), 2u);
    EXPECT_EQ(Cells()[1], "casting Quenna x1");
    EXPECT_EQ(popup->FishingCells()[1]->HookMultiple(), 1);
    Answer("/partner/fishing", {{"biting_info", Biting(32, 501, At(300))}, {"player", Player(1500, 0)}});
    Tap(popup->FishingCells()[1]->_castButton);
    ASSERT_EQ(popup->FishingCells().size(), 3u);
    auto* broke = popup->FishingCells()[2].get();
    EXPECT_EQ(Read(*broke), "casting Quenna x0");
    EXPECT_EQ(broke->HookMultiple(), 0) << "no hooks, no multiple";
    Tap(broke->_upButton);
    EXPECT_EQ(Read(*broke), "casting Quenna x1") << "the hooks are not consulted by the buttons";
    Tap(broke->_downButton);
    EXPECT_EQ(broke->HookMultiple(), 1) << "down stops at one";

    // The partner switch goes round every partner.
    Tap(broke->_changePartnerButton);
    EXPECT_EQ(Read(*broke), "casting Lirabel x1");
    Tap(broke->_changePartnerButton);
    EXPECT_EQ(Read(*broke), "casting Quenna x1");
}

TEST_F(PartnerFishingScreensTest, AFullTankKeepsTheResultAndSendsNothing) {
    // The tank's ten slots all taken.
    std::ifstream in(LevelTenPlayer());
    json scenario = json::parse(in);
    json lobby = scenario["routes"]["/lobby"]["answer"];
    lobby["aquariums"] = {{{"aquarium_idx", 1}, {"slot_count", 10}, {"cur_count", 10}, {"extend", 0}, {"selected", true}}};
    lobby["fishes"] = json::array();
    for (int i = 0; i < 10; ++i)
        lobby["fishes"].push_back({{"idx", 400 + i}, {"aquarium_idx", 1}, {"fish_idx", 10101}, {"fish_rarity", 1},
                                   {"fish_length", 3000}, {"stage_idx", 501}, {"coin", 10}, {"max_growth_coin", 20},
                                   {"is_lock", false}, {"start_time", "2026-12-29 08:00:00"},
                                   {"max_time", "2026-12-30 08:00:00"}});
    server.Route("POST", "/lobby", testing::FakeResponse::Text(200, lobby.dump(), {{"ntf-gb", "2"}, {"ntf-ms", "1"}}));
    EnterLobby();
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Cells(), (std::vector<std::string>{"result", "casting Quenna x1"}));
    Tap(popup->FishingCells()[0]->_resultButton);
    auto* warning = MessagePopup();
    ASSERT_NE(warning, nullptr) << TopName();
    EXPECT_EQ(warning->textInfo->text, "Your fish tank is full.") << "with the shortcut to the tank";
    EXPECT_EQ(CountOf("/partner/fishingrewardresult"), 0u);
    EXPECT_EQ(Result(), nullptr);

    // Its OK is the shortcut to the tank.
    EXPECT_EQ(TextOf(warning->textOk), "Go there");
    ASSERT_TRUE(TapOnTop("btnOk")) << TopName();
    ASSERT_TRUE(RunUntil([] {
        auto* tank = FlowNavigationHelper::GetPageViewController<Rivercast::FishTank_Ui>(Rivercast::ePageUi::FishTank_Ui);
        return tank && tank->IsVisible;
    })) << TopName();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "FishTank");
    EXPECT_EQ(CountOf("/partner/fishingrewardresult"), 0u);
}

// The server decides how many rewards come: more than the layout's cells
// get cells like the first, and each shows its own count.
TEST_F(PartnerFishingScreensTest, MoreRewardsThanCellsAreAllShown) {
    EnterLobby();
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    json rewards = json::array();
    for (int i = 1; i <= 6; ++i) rewards.push_back({{"type", 9}, {"index", 9001}, {"count", i}});
    Answer("/partner/fishingrewardresult", {{"biting_info", Biting(11, 501, At(-60))}, {"reward_info", rewards}});
    Tap(popup->FishingCells()[0]->_resultButton);
    auto* result = Result();
    ASSERT_NE(result, nullptr) << TopName();
    const auto cells = result->RewardCells();
    ASSERT_EQ(cells.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(TextOf(cells[static_cast<std::size_t>(i)]->_amountText), "x" + std::to_string(i + 1));
}

TEST(PartnerFishingTexts, CountdownsAndBonusesReadAsWritten) {
    struct Time {
        double seconds;
        const char* shown;
    };
    // Whole days are not shown.
    for (const Time& t : {Time{25 * 3600, "01:00:00"}, Time{59, "00:00:59"}, Time{3723, "01:02:03"}, Time{0, "00:00:00"}})
        EXPECT_EQ(PartnerFishingFishingListItem::RemainingText(sys::TimeSpan::FromSeconds(t.seconds)), t.shown) << t.seconds;
    struct Plus {
        int value, bonus;
        const char* shown;
    };
    for (const Plus& p : {Plus{100, 20, "+ 120 (+20)"}, Plus{100, 0, "+ 100"}, Plus{5, -1, "+ 5"}})
        EXPECT_EQ(PartnerFishingResultViewController::MakePlus(p.value, p.bonus), p.shown) << p.value << " " << p.bonus;
}

// The sale raises the player a level and the selected partner a level: the
// confirmation's OK closes the result popup, then the player's level-up and,
// once it is closed, the partner's. (No bundled feature opens above the
// partner fishing's level but the master cup, which has no guide.)
TEST_F(PartnerFishingScreensTest, AfterTheCatchTheLevelUpsComeInTurn) {
    std::ifstream in(LevelTenPlayer());
    json scenario = json::parse(in);
    json lobby = scenario["routes"]["/lobby"]["answer"];
    lobby["player"]["level"] = 9;
    server.Route("POST", "/lobby", testing::FakeResponse::Text(200, lobby.dump(), {{"ntf-gb", "2"}, {"ntf-ms", "1"}}));
    EnterLobby();
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    Answer("/partner/fishingrewardresult", {{"biting_info", Biting(11, 501, At(-60))}, {"reward_info", json::array()}});
    Tap(popup->FishingCells()[0]->_resultButton);
    auto* result = Result();
    ASSERT_NE(result, nullptr) << TopName();
    EXPECT_TRUE(result->RewardCells().empty());
    json leveled = Player(1600, 18);
    leveled["level"] = 10;
    Answer("/partner/sell", {{"player", leveled},
                             {"partner_status", {{"idx", 1}, {"partner_idx", 70001}, {"name", nullptr}, {"name_check", false},
                                                 {"level", 2}, {"exp", 120}, {"selected", true}}}});
    Tap(result->_sellButton);
    ASSERT_EQ(TopName(), "Popup_LandingFishHandleResult");
    // The partner's level-up reads the supply boxes before it shows.
    Answer("/shop/buyRead", {{"supply_box", json::array()}});

    std::vector<std::string> shown;
    TapOnTop("btnOk");
    Settle();
    for (int step = 0; step < 8 && TopName() != "Popup_PartnerFishing"; ++step) {
        shown.push_back(TopName());
        if (auto* m = MessagePopup()) shown.back() += ": " + m->textInfo->text;
        bool tapped = false;
        for (const char* button : {"btnTrans", "_okButton", "btnOk", "btnNext", "btnBlindOk"}) {
            engine::GameObject* root = TopRoot();
            engine::GameObject* go = root ? engine::FindChild(*root, button) : nullptr;
            if (!go || !go->activeInHierarchy()) continue;
            tapped = TapOnTop(button);
            break;
        }
        ASSERT_TRUE(tapped) << TopName();
        Settle();
    }
    EXPECT_EQ(Result(), nullptr);
    EXPECT_EQ(shown, (std::vector<std::string>{"Popup_LevelUp", "Popup_PartnerLevelUp", "Popup_PartnerLevelUpNoti"}));
    EXPECT_EQ(TopName(), "Popup_PartnerFishing");
}

} // namespace

namespace partner_fishing_screens_test {

using app_test::Finger;
using Rivercast::GameIoc;

// The level-ten player's login answer of `path`, from the scenario file.
json ScenarioAnswerOf(const std::string& path) {
    std::ifstream in(LevelTenPlayer());
    return json::parse(in)["routes"][path]["answer"];
}

// The first partner's bowl (100 points to a reward) holds 290 points before
// the gift: two rewards waiting, 90 points toward the third.
json PartnersWithAFullBowl() {
    json partners = ScenarioAnswerOf("/partner/partnerinfoAll");
    partners["user_fishbowl"][0]["cur_point"] = 290;
    return partners;
}

// The gift's answer: 22 points more in the bowl, 5 experience more.
json BowlAfterTheGift() {
    json answer = ScenarioAnswerOf("/partner/bowlinput");
    answer["user_fishbowl"]["cur_point"] = 312;
    return answer;
}

// What the confirmation of a handled catch shows.
struct HandledCatch {
    std::string line;    // its text, of the plain line or of the gift's line
    bool giftLine;       // the gift's line shown instead of the plain one
    std::string rewards; // the bowl's rewards ("<hidden>" with the partner box hidden)
    std::string fill;    // the bowl's fill
};

HandledCatch ReadHandled() {
    const std::string screen = "Popup_LandingFishHandleResult";
    const bool gift = app_test::ShownOnScreen(screen, "textInfoGift");
    const bool partnerBox = app_test::ShownOnScreen(screen, "partnerInfoObj");
    return {app_test::TextOnScreen(screen, gift ? "textInfoGift" : "textInfo"), gift,
            partnerBox ? app_test::TextOnScreen(screen, "textFishbowlRewardCount") : "<hidden>",
            partnerBox ? app_test::TextOnScreen(screen, "textFishbowlExp") : "<hidden>"};
}

struct CatchChoice {
    const char* name;
    const char* button; // of the result popup
    const char* path;
    json body;          // what is sent
    int keptMore;       // fish more in the tank
    HandledCatch shown; // the confirmation, as it opens
};

std::vector<CatchChoice> CatchChoices() {
    return {
        {"Put", "_putButton", "/partner/put", {{"idx", 11}}, 1,
         {"The fish swims in your fish tank now.", false, "<hidden>", "<hidden>"}},
        // The bowl as it was before the gift: its fill truncated to whole
        // rewards, and the points beyond them.
        {"Gift", "_giftButton", "/partner/bowlinput", {{"idx", 11}, {"partner_idx", 70001}, {"fishbowl_id", 1}}, 0,
         {"Quenna put the River Carp in her fish bowl.", true, "x2", "90.0%"}},
    };
}

class PartnerCatchChoiceTest : public PartnerFishingScreensTest, public ::testing::WithParamInterface<int> {};

// The catch kept in the tank or given to the partner's bowl from the result
// popup: the request, the confirmation's line (and, for the gift, the bowl
// before it), then its OK closes the result and the slot cell leaves.
TEST_P(PartnerCatchChoiceTest, TheChoiceIsSentConfirmedAndTheCellLeaves) {
    const CatchChoice choice = CatchChoices()[static_cast<std::size_t>(GetParam())];
    server.Route("POST", "/partner/partnerinfoAll", testing::FakeResponse::Text(200, PartnersWithAFullBowl().dump()));
    Answer("/partner/bowlinput", BowlAfterTheGift());
    EnterLobby();
    Answer("/partner/readfishing", {{"biting_info", {Biting(11, 501, At(-60))}}});
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Cells(), (std::vector<std::string>{"result", "casting Quenna x1"}));
    const auto tank = GameIoc::ViewModel().GetInstance<FishTankViewModel>();
    const int kept = tank->GetFishCountForFishTank(1);
    Tap(popup->FishingCells()[0]->_resultButton);
    ASSERT_NE(Result(), nullptr) << TopName();

    // Read as it opens, before the bars run.
    ASSERT_TRUE(engine::EventSystem::Tap(*OnTop(choice.button)));
    ASSERT_TRUE(RunUntil([] { return TopName() == "Popup_LandingFishHandleResult"; })) << TopName();
    EXPECT_EQ(CountOf(choice.path), 1u);
    EXPECT_EQ(LastBody(choice.path), choice.body);
    const HandledCatch shown = ReadHandled();
    EXPECT_EQ(shown.line, choice.shown.line);
    EXPECT_EQ(shown.giftLine, choice.shown.giftLine);
    EXPECT_EQ(shown.rewards, choice.shown.rewards);
    EXPECT_EQ(shown.fill, choice.shown.fill);
    EXPECT_EQ(tank->GetFishCountForFishTank(1), kept + choice.keptMore);

    ASSERT_TRUE(TapOnTop("btnOk")) << TopName();
    Settle();
    EXPECT_EQ(Result(), nullptr);
    ASSERT_NE(Popup(), nullptr) << TopName();
    EXPECT_EQ(Cells(), std::vector<std::string>{"casting Quenna x1"}) << "the handled cell left the list";
    EXPECT_EQ(TextOf(popup->StageCells()[0]->_countText), "0");
}

INSTANTIATE_TEST_SUITE_P(ResultButtons, PartnerCatchChoiceTest,
                         ::testing::Range(0, static_cast<int>(CatchChoices().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(CatchChoices()[static_cast<std::size_t>(info.param)].name);
                         });

// Another stage's cell tapped: the focus moves to it, the slot list is that
// stage's, its notice mark goes while the stage's notice stays, and the
// proposal starts again at one multiple. A stage of a higher tier does not
// take the focus.
TEST_F(PartnerFishingScreensTest, TappingAnotherStageShowsItsFishingsAndHidesOnlyItsMark) {
    EnterLobby();
    // Willow Bend: one running, one finished. Mill Weir: one finished, one running.
    Answer("/partner/readfishing", {{"biting_info",
                                     {Biting(21, 501, At(900)), Biting(22, 501, At(-60)), Biting(31, 502, At(-60)),
                                      Biting(32, 502, At(1800))}}});
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->StageCells().size(), 3u);
    const auto model = GameIoc::ViewModel().GetInstance<PartnerFishingViewModel>();
    auto* willow = popup->StageCells()[0].get();
    auto* mill = popup->StageCells()[1].get();
    auto* misty = popup->StageCells()[2].get();
    ASSERT_TRUE(Shown(willow->_noticeObject));
    ASSERT_TRUE(Shown(mill->_noticeObject));
    // Three multiples proposed on the first stage.
    auto* casting = popup->FishingCells()[2].get();
    Tap(casting->_upButton);
    Tap(casting->_upButton);
    ASSERT_EQ(Read(*casting), "casting Quenna x3");

    ASSERT_TRUE(Tap(mill->_selectButton));
    EXPECT_TRUE(mill->Selected());
    EXPECT_FALSE(willow->Selected());
    EXPECT_EQ(popup->SelectedStageIndex(), 502);
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0], "result");
    EXPECT_TRUE(cells[1].starts_with("fighting 00:29:")) << cells[1];
    EXPECT_EQ(cells[2], "casting Quenna x1") << "a stage's focus proposes one multiple";
    EXPECT_EQ(popup->FishingCells()[0]->FightingDesc()->BitingInfo->idx, 31);
    EXPECT_EQ(TextOf(mill->_countText), "2");
    EXPECT_FALSE(Shown(mill->_noticeObject)) << "the tapped stage's mark goes";
    EXPECT_TRUE(model->GetFishingStage(502)->Notice.Value()) << "while a result still waits there";
    EXPECT_TRUE(Shown(willow->_noticeObject)) << "the other stage keeps its mark";

    // Back to the first: its own list, its mark gone too.
    ASSERT_TRUE(Tap(willow->_selectButton));
    EXPECT_TRUE(willow->Selected());
    EXPECT_FALSE(mill->Selected());
    ASSERT_EQ(Cells().size(), 3u);
    EXPECT_EQ(popup->FishingCells()[0]->FightingDesc()->BitingInfo->idx, 21);
    EXPECT_EQ(Cells()[1], "result");
    EXPECT_FALSE(Shown(willow->_noticeObject));
    EXPECT_TRUE(model->GetFishingStage(501)->Notice.Value());
    EXPECT_FALSE(Shown(mill->_noticeObject)) << "hidden until the stage list is built again";

    // Misty Gorge wants tier 2; the player is of tier 1.
    Tap(misty->_selectButton);
    EXPECT_FALSE(misty->Selected());
    EXPECT_TRUE(willow->Selected());
    EXPECT_EQ(popup->SelectedStageIndex(), 501);

    // Built again at the next opening: the marks follow the notices again.
    FlowNavigationHelper::BackKey();
    Settle();
    ASSERT_EQ(Popup(), nullptr);
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->StageCells()[0]->_noticeObject));
    EXPECT_TRUE(Shown(popup->StageCells()[1]->_noticeObject));
}

// The page a buy button opens: the shop's category and, for the hooks, its
// tab shown (the others open at their category's first tab).
struct BuyButton {
    const char* button;
    std::string category, tab;
};

std::string OnLabel(const std::vector<std::string>& on) {
    return on.size() == 1 ? on.front() : "(" + std::to_string(on.size()) + " on)";
}

template <class Unit>
std::vector<std::string> LabelsOn(const std::vector<Unit*>& units) {
    std::vector<std::string> on;
    for (auto* unit : units)
        if (unit->_toggle && unit->_toggle->isOn()) on.push_back(unit->_text ? unit->_text->text : "?");
    return on;
}

// Each buy button closes the popup at once and opens the shop at its goods.
TEST_F(PartnerFishingScreensTest, TheBuyButtonsOpenTheShopAtTheirGoods) {
    // The shop's state comes slowly: the popup does not wait for it.
    auto shopInfo = testing::FakeResponse::Text(200, ScenarioAnswerOf("/shop/v2/info").dump());
    shopInfo.delay = std::chrono::milliseconds(500);
    server.Route("POST", "/shop/v2/info", shopInfo);
    EnterLobby();
    const std::vector<BuyButton> rows = {
        {"_buyHookButton", "Currency", "Hooks"},
        {"_buyRodButton", "Partner Items", ""},
        {"_buyTicketButton", "Equipment", ""},
    };
    for (const BuyButton& row : rows) {
        SCOPED_TRACE(row.button);
        auto* popup = Open();
        ASSERT_NE(popup, nullptr);
        engine::GameObject* button = engine::FindChild(popup->gameObject(), row.button);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(engine::EventSystem::Tap(*button));
        pump->Frame();
        EXPECT_EQ(Popup(), nullptr) << "closed before the shop's answer";
        auto* early = FlowNavigationHelper::GetPageViewController<ShopViewController>(Rivercast::ePageUi::Shop_Ui);
        EXPECT_FALSE(early && early->IsVisible) << "the shop waits for its answer";
        ASSERT_TRUE(RunUntil([] {
            auto* shop = FlowNavigationHelper::GetPageViewController<ShopViewController>(Rivercast::ePageUi::Shop_Ui);
            return shop && shop->IsVisible;
        })) << TopName();
        Settle();
        auto* shop = FlowNavigationHelper::GetPageViewController<ShopViewController>(Rivercast::ePageUi::Shop_Ui);
        EXPECT_EQ(OnLabel(LabelsOn(shop->CategoryUnits())), row.category);
        if (!row.tab.empty()) {
            EXPECT_EQ(OnLabel(LabelsOn(shop->TabUnits())), row.tab);
        }
        FlowNavigationHelper::BackKey();
        Settle();
        ASSERT_EQ(TopName(), "Lobby_Ui");
    }
}

// ---------------------------------------------------------------- slow answers

// The result popup's put and gift tapped again while the answer is out:
// one request, one confirmation, one fish in the tank, and the OK removes
// only the handled cell.
struct SlowChoice {
    const char* name;
    const char* button;
    const char* path;
    std::function<json()> answer;
    std::function<void()> check; // the goods, once
};

class PartnerCatchSlowAnswerTest : public app_test::SlowAnswerFingers,
                                   public ::testing::WithParamInterface<std::tuple<int, Finger>> {
public:
    PartnerCatchSlowAnswerTest() : SlowAnswerFingers(LevelTenPlayer(), "rc-pfish-slow") {}
    static std::vector<SlowChoice> Rows();
    static int KeptInTank() {
        return GameIoc::ViewModel().GetInstance<FishTankViewModel>()->GetFishCountForFishTank(1);
    }
    static inline int keptBefore = 0;
    static engine::GameObject* FirstCellResultButton() {
        auto* popup = FlowNavigationHelper::GetPopupViewController<PartnerFishingViewController>(ePopupUi::Popup_PartnerFishing);
        if (!popup || popup->FishingCells().empty() || !popup->FishingCells()[0]) return nullptr;
        auto* button = popup->FishingCells()[0]->_resultButton.get();
        return button ? &button->gameObject() : nullptr;
    }
};

std::vector<SlowChoice> PartnerCatchSlowAnswerTest::Rows() {
    using T = PartnerCatchSlowAnswerTest;
    return {
        {"Put", "_putButton", "/partner/put", [] { return ScenarioAnswerOf("/partner/put"); },
         [] { EXPECT_EQ(T::KeptInTank(), T::keptBefore + 1) << "the catch kept once"; }},
        {"Gift", "_giftButton", "/partner/bowlinput", [] { return BowlAfterTheGift(); },
         [] {
             EXPECT_EQ(GameIoc::PartnerViewModel()->GetFishBowlByPartnerIndex()->Point, 312);
             EXPECT_EQ(T::KeptInTank(), T::keptBefore);
         }},
    };
}

TEST_P(PartnerCatchSlowAnswerTest, SendsOnceAndConfirmsOnce) {
    const auto& [index, finger] = GetParam();
    const SlowChoice row = Rows()[static_cast<std::size_t>(index)];
    server.Route("POST", "/partner/partnerinfoAll", testing::FakeResponse::Text(200, PartnersWithAFullBowl().dump()));
    EnterLobby();
    Answer("/partner/readfishing", {{"biting_info", {Biting(11, 501, At(-60))}}});
    ASSERT_TRUE(TapOnTop("_partnerFishingButton"));
    for (int taps = 0; TopName() == "Popup_ContentsTutorial" && taps < 20; ++taps) TapOnTop("btnNext");
    ASSERT_EQ(TopName(), "Popup_PartnerFishing");
    keptBefore = KeptInTank();
    Tap(FirstCellResultButton());
    ASSERT_EQ(TopName(), "Popup_PartnerFishingResult");

    Slow(row.path, row.answer());
    Press(app_test::FindOnScreen("Popup_PartnerFishingResult", row.button), finger, [&] {
        if (auto* b = app_test::FindOnScreen("Popup_PartnerFishingResult", row.button); b && b->activeInHierarchy())
            TapNow(b);
    });
    if (HasFatalFailure()) return;
    EXPECT_EQ(Sent(row.path), 1u) << row.path;
    EXPECT_EQ(OpenCount("Popup_LandingFishHandleResult"), 1) << "one confirmation";
    row.check();

    ASSERT_TRUE(TapOnTop("btnOk")) << TopName();
    AwaitAnswers();
    EXPECT_FALSE(IsOpen("Popup_PartnerFishingResult"));
    EXPECT_FALSE(IsOpen("Popup_LandingFishHandleResult"));
    auto* popup = FlowNavigationHelper::GetPopupViewController<PartnerFishingViewController>(ePopupUi::Popup_PartnerFishing);
    ASSERT_TRUE(popup && popup->IsVisible) << TopName();
    ASSERT_EQ(popup->FishingCells().size(), 1u) << "only the handled cell left";
    EXPECT_TRUE(popup->FishingCells()[0]->_castingPanel->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(
    ResultButtons, PartnerCatchSlowAnswerTest,
    ::testing::Combine(::testing::Range(0, static_cast<int>(PartnerCatchSlowAnswerTest::Rows().size())),
                       ::testing::Values(Finger::TwiceInOneFrame, Finger::TwiceInTwoFrames, Finger::BackKeyThenAgain)),
    [](const ::testing::TestParamInfo<std::tuple<int, Finger>>& info) {
        return std::string(PartnerCatchSlowAnswerTest::Rows()[static_cast<std::size_t>(std::get<0>(info.param))].name) +
               "_" + app_test::NameOf(std::get<1>(info.param));
    });

} // namespace partner_fishing_screens_test

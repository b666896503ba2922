// The master cup page and its banners in the whole client, in-process on the
// virtual clock, against the loopback game server answering from the
// returning player's scenario: the lobby's master cup button (its content
// tutorial passed first), the units and their default selection, the detail
// with its countdown, entering a contest, the ranking and reward views, the
// page coming back with the lobby after a cup, and the banners planned after
// each schedule load.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/AtlasImage.h"
#include "data/tables/tb_Stage.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/SceneManager.h"
#include "engine/services/HeadlessGameSignIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Text.h"
#include "events/NotifyMessage.h"
#include "events/mastercup/MasterCupViewModel.h"
#include "events/screens/MasterCupUnitViewController.h"
#include "events/screens/MasterCupViewController.h"
#include "fishing/hud/RC_InGame_MasterCupRankingInfo.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/RC_TopInfo.h"
#include "lobby/LobbyViewController.h"
#include "platform/AdbrixWrapper.h"
#include "platform/PlatformService.h"
#include "player/PlayerData.h"
#include "framework/screens/QX_Localization.h"
#include "tests/app/OpenPopups.h"
#include "tests/app/ScenarioClient.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Rivercast::FlowNavigationHelper;
using Rivercast::ePageUi;

// One schedule entry as the server sends it (server time 09:00 on the day).
json Entry(int idx, int status, int type, const std::string& begin, const std::string& end, bool joined = false,
           int rank = 0, int score = 0, int stage = 502, int cupIndex = 2) {
    json cup{{"index", cupIndex}, {"mastercup_id", cupIndex}, {"name", "Cup"}, {"mastercup_type", type},
             {"min_level", 5}, {"max_level", 99}, {"fish_index", 10104}, {"stage", stage},
             {"player_joined", joined}, {"player_reward_received", false}, {"player_reward_index", 0}};
    if (joined)
        cup["player_rank"] = {{"rank", rank}, {"lang", "us"}, {"level", 12}, {"grade", 1}, {"nickname", "Fisher"},
                              {"pf_img", ""}, {"score", score}};
    return {{"mts_idx", idx}, {"mts_date", "2026-12-28"}, {"mts_seq", idx}, {"status", status},
            {"begin_date", "2026-12-28 " + begin}, {"end_date", "2026-12-28 " + end}, {"mastercup_id", cupIndex},
            {"master_cup", cup}};
}
std::string Schedule(const json& entries) {
    return json{{"code", 1000}, {"server_time", "2026-12-28 09:00:00"}, {"mastercup_schedules", entries}}.dump();
}

class MasterCupScenarioTest : public app_test::ScenarioClientTest {
protected:
    MasterCupScenarioTest() : ScenarioClientTest(app_test::ReturningPlayerScenario(), "rc-mastercup") {}

    void Enter() {
        signIn = std::make_shared<engine::HeadlessGameSignIn>();
        EnterLobby(signIn);
    }
    static LobbyViewController* Lobby() {
        return FlowNavigationHelper::GetPageViewController<LobbyViewController>(ePageUi::Lobby_Ui);
    }
    static MasterCupViewController* Page() {
        auto* page = FlowNavigationHelper::GetPageViewController<MasterCupViewController>(ePageUi::MasterCup_Ui);
        return page && page->IsVisible ? page : nullptr;
    }
    // Taps a button of the top screen by name, as a finger would.
    bool Tap(const std::string& name) {
        engine::GameObject* go = OnTop(name);
        if (!go) return false;
        const bool tapped = engine::EventSystem::Tap(*go);
        Settle();
        return tapped;
    }

    // Until no request is out and none was sent for a second of clock time.
    void Settle() { ScenarioClientTest::Settle(1.0, 3); }
    // The lobby's master cup button, and the cup's content tutorial tapped
    // through when it comes.
    void OpenPage() {
        ASSERT_EQ(TopName(), "Lobby_Ui");
        Tap("_masterButton");
        for (int taps = 0; TopName() == "Popup_ContentsTutorial" && taps < 20; ++taps) Tap("btnNext");
        ASSERT_NE(Page(), nullptr) << TopName();
        ASSERT_EQ(TopName(), "MasterCup_Ui");
    }
    // The page shown again from the lobby with the schedule the server now sends.
    void ShowAgain(const std::string& schedule) {
        server.Route("POST", "/mastercup", testing::FakeResponse::Text(200, schedule));
        if (Page()) {
            FlowNavigationHelper::BackKey();
            Settle();
            ASSERT_EQ(Page(), nullptr);
        }
        OpenPage();
    }

    std::vector<std::string> PathsSince(std::size_t mark) const {
        std::vector<std::string> paths;
        const auto all = server.requests();
        for (std::size_t i = mark; i < all.size(); ++i) paths.push_back(all[i].path);
        return paths;
    }
    std::string LastBody(const std::string& path) const {
        std::string body;
        for (const auto& r : server.requests())
            if (r.path == path) body = r.body;
        return body;
    }

    // What the page shows.
    struct Shown {
        int units = 0;
        std::vector<int> marked; // units whose selection mark shows
        std::string remain, mention, news, explanation, cupName, fishName;
        bool enterShown = false, enterUsable = false, rankingUsable = false, resultShown = false;
    };
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }
    static Shown Read() {
        Shown s;
        auto* page = Page();
        if (!page) return s;
        for (int i = 0; i < page->unitContainer->childCount(); ++i) {
            auto* unit = page->unitContainer->GetChild(i).gameObject().GetComponent<MasterCupUnitViewController>();
            if (!unit || !unit->gameObject().activeSelf()) continue;
            ++s.units;
            if (unit->selectMark->activeSelf()) s.marked.push_back(unit->index);
        }
        const auto& info = page->masterCupInfo;
        s.remain = TextOf(info.RemainTime);
        s.mention = TextOf(info.MentionInfo);
        s.news = TextOf(info.NewsInfo);
        s.explanation = TextOf(info.CupExplanation);
        s.cupName = TextOf(info.MasterCupName);
        s.fishName = TextOf(info.FishName);
        s.enterShown = info.EnterBtn->gameObject().activeSelf();
        s.enterUsable = info.EnterBtn->interactable();
        s.rankingUsable = info.RankingViewBtn->interactable();
        s.resultShown = info.ResultBtn->gameObject().activeSelf();
        return s;
    }
    static engine::Text* UnitText(int unit, const std::string& name) {
        auto* page = Page();
        if (!page) return nullptr;
        for (int i = 0; i < page->unitContainer->childCount(); ++i) {
            auto* u = page->unitContainer->GetChild(i).gameObject().GetComponent<MasterCupUnitViewController>();
            if (u && u->index == unit) return engine::FindWidget<engine::Text>(u->gameObject(), name);
        }
        return nullptr;
    }

    // The overlay's banner: its text while it shows, else empty.
    static std::string Banner() {
        auto* go = Skerry::QX_UiManager::Instance()->notifyMessageRoot.get();
        if (!go || !go->activeInHierarchy()) return "";
        auto* text = engine::FindWidget<engine::Text>(*go, "textMessage");
        return text ? text->text : "";
    }

    // OK on the pipeline's error popup.
    void AcknowledgeError() {
        bool found = false;
        for (auto* popup : engine::FindObjectsOfType<Skerry::MessagePopupBase>())
            if (popup->gameObject().activeInHierarchy()) {
                popup->BtnOk();
                found = true;
            }
        EXPECT_TRUE(found) << "an error popup";
        Settle();
    }
    static std::vector<int> Marks(std::initializer_list<int> list) { return list; }

    // The page shown again with the schedule; returns the clock at the frame
    // its answer was planned from (the entry `markIdx` identifies the answer).
    double Plan(const std::string& schedule, int markIdx) {
        server.Route("POST", "/mastercup", testing::FakeResponse::Text(200, schedule));
        if (Page()) {
            FlowNavigationHelper::BackKey();
            Settle();
        }
        engine::GameObject* button = TopRoot() ? engine::FindChild(*TopRoot(), "_masterButton") : nullptr;
        EXPECT_TRUE(button && engine::EventSystem::Tap(*button));
        EXPECT_TRUE(RunUntil([markIdx] {
            const auto& list = Rivercast::GameIoc::MasterCupViewModel()->GetMasterCupListDesc();
            return !list.empty() && list.front()->Idx == markIdx;
        }));
        pump->Frames(2); // the page's load goes on in the next routine stage at the latest
        return pump->clock().Now();
    }
    // Frames up to the clock time, noting each banner text as it appears.
    void AdvanceTo(double time) {
        while (pump->clock().Now() < time - 1e-6) {
            pump->Frame(std::min(0.25, time - pump->clock().Now()));
            const std::string now = Banner();
            if (!now.empty() && now != lastBanner) seen.push_back(now);
            lastBanner = now;
        }
    }
    std::vector<std::string> seen;
    std::string lastBanner;

    std::shared_ptr<engine::HeadlessGameSignIn> signIn;
};

// ---- the page as the returning player opens it

TEST_F(MasterCupScenarioTest, TheLobbyButtonOpensThePageWithTheRunningContestSelected) {
    Enter();
    const std::size_t mark = server.requests().size();
    OpenPage();
    const auto paths = PathsSince(mark);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/contentstutoriastate"), 1) << "its content tutorial, once";
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/mastercup"), paths.end());
    EXPECT_EQ(Skerry::QX_UiManager::Instance()->topInfo->nowTopMenuTitle, "Master Cup");

    Shown s = Read();
    EXPECT_EQ(s.units, 3);
    EXPECT_EQ(s.marked, Marks({1})) << "the running contest";
    EXPECT_EQ(s.cupName, "Big Fish");
    EXPECT_EQ(s.fishName, "Reed Pike");
    EXPECT_EQ(s.remain, "1h 29m left") << "ends at 10:30, server time 09:00 and a few seconds";
    EXPECT_EQ(s.mention, "Your biggest: 45.2 cm, rank 3");
    EXPECT_EQ(s.news, "Big Fish is on air now!");
    EXPECT_EQ(s.explanation, "Land the biggest fish.");
    EXPECT_TRUE(s.enterShown && s.enterUsable && s.rankingUsable);
    EXPECT_FALSE(s.resultShown);
    // The units as listed.
    EXPECT_EQ(UnitText(0, "textCupName")->text, "Damage Contest");
    EXPECT_EQ(UnitText(0, "textStatus")->text, "Ended");
    EXPECT_EQ(UnitText(0, "textTime")->text, "08:00 ~ 08:30");
    EXPECT_EQ(UnitText(0, "textJoinLevel")->text, "Lv 5 ~ Lv 99");
    EXPECT_EQ(UnitText(1, "textStatus")->text, "On air");
    EXPECT_EQ(UnitText(2, "textStatus")->text, "Preparing");
    EXPECT_EQ(UnitText(2, "textTime")->text, "11:00 ~ 11:30");

    // Another unit takes the selection; tapping it again keeps its mark.
    Tap("btnSelect_0");
    s = Read();
    EXPECT_EQ(s.marked, Marks({0}));
    EXPECT_EQ(s.cupName, "Damage Contest");
    EXPECT_EQ(s.remain, "Ended");
    EXPECT_EQ(s.mention, "Your damage: 1830, rank 7");
    EXPECT_EQ(s.news, "Big Fish is on air now!") << "the news names the running contest whatever is selected";
    EXPECT_FALSE(s.enterShown);
    EXPECT_TRUE(s.resultShown && s.rankingUsable);
    Tap("btnSelect_0");
    EXPECT_EQ(Read().marked, Marks({0}));
    Tap("btnSelect_2");
    s = Read();
    EXPECT_EQ(s.marked, Marks({2}));
    EXPECT_EQ(s.remain, "Preparing");
    EXPECT_EQ(s.mention, "The cup has not begun yet.");
    EXPECT_TRUE(s.enterShown);
    EXPECT_FALSE(s.enterUsable || s.rankingUsable || s.resultShown);

    // Back to the lobby: the title is cleared.
    FlowNavigationHelper::BackKey();
    Settle();
    EXPECT_EQ(Page(), nullptr);
    EXPECT_EQ(Skerry::QX_UiManager::Instance()->topInfo->nowTopMenuTitle, "");
}

// Schedules in turn, each shown again from the lobby: what is selected and
// what the detail shows. A schedule that selects nothing leaves the index,
// the detail and the countdown of the one before.
TEST_F(MasterCupScenarioTest, TheDefaultSelectionFollowsTheSchedule) {
    struct Row {
        const char* what;
        json entries;
        int units;
        std::vector<int> marked;
        std::string remain, news;
        bool enterShown, enterUsable, rankingUsable, resultShown;
        int selectIndex;
    };
    const std::string on = "Big Fish is on air now!", none = "No cup is on air right now.";
    const std::vector<Row> rows = {
        {"ended, running, preparing",
         json::array({Entry(1, 4, 1, "08:00:00", "08:30:00"), Entry(2, 1, 2, "08:50:00", "10:30:00"),
                      Entry(3, 0, 3, "11:00:00", "11:30:00")}),
         3, {1}, "1h 29m left", on, true, true, true, false, 1},
        {"three preparing: the second",
         json::array({Entry(1, 0, 1, "11:00:00", "11:30:00"), Entry(2, 0, 2, "12:00:00", "12:30:00"),
                      Entry(3, 0, 3, "13:00:00", "13:30:00")}),
         3, {1}, "Preparing", none, true, false, false, false, 1},
        {"two ended around a preparing one: the last ended",
         json::array({Entry(1, 4, 1, "07:00:00", "07:30:00"), Entry(2, 0, 2, "12:00:00", "12:30:00"),
                      Entry(3, 4, 3, "08:00:00", "08:30:00")}),
         3, {2}, "Ended", none, false, false, true, true, 2},
        {"waiting for the result before an ended one",
         json::array({Entry(1, 2, 1, "08:00:00", "08:30:00"), Entry(2, 4, 2, "07:00:00", "07:30:00")}),
         2, {0}, "Calculating", none, false, false, true, true, 0},
        {"one preparing: nothing selected, the detail stays",
         json::array({Entry(1, 0, 3, "11:00:00", "11:30:00")}),
         1, {}, "Calculating", none, false, false, true, true, 0},
        {"three preparing again", json::array({Entry(1, 0, 1, "11:00:00", "11:30:00"), Entry(2, 0, 2, "12:00:00", "12:30:00"),
                                               Entry(3, 0, 3, "13:00:00", "13:30:00")}),
         3, {1}, "Preparing", none, true, false, false, false, 1},
        {"an empty list after a full one", json::array(), 0, {}, "Preparing", none, true, false, false, false, 1},
        {"an unknown status at the second place: selected, nothing of it shown",
         json::array({Entry(1, 0, 1, "11:00:00", "11:30:00"), Entry(2, 7, 2, "12:00:00", "12:30:00")}),
         2, {1}, "Preparing", none, true, false, false, false, 1},
    };
    Enter();
    OpenPage();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ShowAgain(Schedule(row.entries));
        const Shown s = Read();
        EXPECT_EQ(s.units, row.units);
        EXPECT_EQ(s.marked, row.marked);
        EXPECT_EQ(s.remain, row.remain);
        if (row.units > 0) {
            EXPECT_EQ(s.news, row.news);
        }
        EXPECT_EQ(s.enterShown, row.enterShown);
        EXPECT_EQ(s.enterUsable, row.enterUsable);
        EXPECT_EQ(s.rankingUsable, row.rankingUsable);
        EXPECT_EQ(s.resultShown, row.resultShown);
        EXPECT_EQ(Page()->selectIndex, row.selectIndex);
    }
    // The unknown status left its unit's status text empty.
    EXPECT_EQ(UnitText(1, "textStatus")->text, "");
    EXPECT_EQ(UnitText(0, "textStatus")->text, "Preparing");
}

TEST_F(MasterCupScenarioTest, AJoinedPlayerWithoutARankSeesTheRefreshLine) {
    Enter();
    OpenPage();
    ShowAgain(Schedule(json::array({Entry(5, 1, 3, "08:50:00", "10:30:00", true, 0, 0),
                                    Entry(6, 4, 1, "07:00:00", "07:30:00", true, 4, 2500)})));
    Shown s = Read();
    EXPECT_EQ(s.marked, Marks({0}));
    EXPECT_EQ(s.mention, "Your rank is being counted.");
    EXPECT_EQ(s.explanation, "Land the fish in the shortest time.");
    Tap("btnSelect_1");
    EXPECT_EQ(Read().mention, "Your damage: 2500, rank 4");
    // A time attack score: minutes, seconds with hundredths, rank.
    ShowAgain(Schedule(json::array({Entry(5, 1, 3, "08:50:00", "10:30:00", true, 2, 83450)})));
    EXPECT_EQ(Read().mention, "Your best: 1m 23.45s, rank 2");
}

// A running contest's time left shows its whole hours, however many days
// they make (server time 09:00 and a few seconds).
TEST_F(MasterCupScenarioTest, TheTimeLeftShowsTheWholeHours) {
    struct Case {
        std::string end;
        const char* shown;
    } cases[] = {
        {"2026-12-29 11:30:00", "26h 29m left"},
        {"2026-12-31 09:30:00", "72h 29m left"},
        {"2026-12-28 10:30:00", "1h 29m left"},
        {"2026-12-28 09:20:00", "0h 19m left"},
    };
    Enter();
    OpenPage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        json entry = Entry(9, 1, 1, "08:30:00", "09:03:00");
        entry["end_date"] = c.end;
        ShowAgain(Schedule(json::array({entry})));
        EXPECT_EQ(Read().remain, c.shown);
    }
}

// The countdown runs each second to zero, then shows "00" "00" and stops;
// enter stays usable and a join after the end goes to the server.
TEST_F(MasterCupScenarioTest, TheCountdownStopsAtZeroAndEnterStaysUsable) {
    Enter();
    OpenPage();
    ShowAgain(Schedule(json::array({Entry(9, 1, 1, "08:30:00", "09:03:00")})));
    EXPECT_EQ(Read().remain, "0h 2m left");
    pump->Seconds(200, 0.25);
    Shown s = Read();
    EXPECT_EQ(s.remain, "00h 00m left");
    EXPECT_TRUE(s.enterShown && s.enterUsable);
    pump->Seconds(5, 0.25);
    EXPECT_EQ(Read().remain, "00h 00m left") << "it stopped";
    const std::size_t mark = server.requests().size();
    Tap("EnterBtn");
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "InGame"; }));
    const auto paths = PathsSince(mark);
    EXPECT_EQ(paths.front(), "/mastercup/join");
}

// ---- enter

TEST_F(MasterCupScenarioTest, EnterJoinsLoadsTheEstimatedRankingAndStartsTheContest) {
    Enter();
    OpenPage();
    auto& data = Skerry::QX_DataManager::Instance();
    const std::size_t mark = server.requests().size();
    Tap("EnterBtn");
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "InGame"; }));
    const auto paths = PathsSince(mark);
    ASSERT_GE(paths.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(paths.begin(), paths.begin() + 2),
              (std::vector<std::string>{"/mastercup/join", "/mastercup/ranking/ig"}));
    EXPECT_EQ(json::parse(LastBody("/mastercup/join")), (json{{"mts_idx", 102}}));
    EXPECT_EQ(json::parse(LastBody("/mastercup/ranking/ig")), (json{{"mts_idx", 102}}));
    EXPECT_EQ(data.inGameType, Skerry::QX_Enum::eInGameType::MasterCup);
    EXPECT_EQ(data.masterCupType, Skerry::QX_Enum::eMasterCupType::BIG_FISH);
    ASSERT_TRUE(data.playerData && data.playerData->tbStage);
    EXPECT_EQ(data.playerData->tbStage->Index, 502);
    const auto cup = Rivercast::GameIoc::MasterCupViewModel();
    ASSERT_TRUE(cup->masterCupRankingForInGame);
    ASSERT_EQ(cup->masterCupRankingForInGame->size(), 2u);
    EXPECT_EQ(cup->masterCupRankingForInGame->at(1)->nickname, "Fisher");
    EXPECT_FALSE(FlowNavigationHelper::HasPage(ePageUi::MasterCup_Ui)) << "the page was popped";

    // The cup's end takes the player back to the lobby with the page, which loads again.
    const std::size_t back = server.requests().size();
    Rivercast::RC_InGame_MasterCupRankingInfo::GoMasterCupUi();
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Lobby"; }));
    Settle();
    ClosePopups({"Popup_Shop_Special", "Popup_Shop_AD", "Popup_Attendance"});
    const auto again = PathsSince(back);
    ASSERT_NE(Page(), nullptr);
    EXPECT_NE(std::find(again.begin(), again.end(), "/mastercup"), again.end());
    EXPECT_EQ(Read().marked, Marks({1}));
}

TEST_F(MasterCupScenarioTest, AFailedJoinOrEstimateKeepsThePlayerOnThePage) {
    Enter();
    OpenPage();
    server.Route("POST", "/mastercup/join", testing::FakeResponse::Text(200, R"({"code":4001})"));
    std::size_t mark = server.requests().size();
    Tap("EnterBtn");
    AcknowledgeError();
    auto paths = PathsSince(mark);
    EXPECT_EQ(paths, (std::vector<std::string>{"/mastercup/join"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Lobby");
    ASSERT_NE(Page(), nullptr);

    server.Route("POST", "/mastercup/join", testing::FakeResponse::Text(200, R"({"code":1000})"));
    server.Route("POST", "/mastercup/ranking/ig", testing::FakeResponse::Text(200, R"({"code":4001})"));
    mark = server.requests().size();
    Tap("EnterBtn");
    AcknowledgeError();
    paths = PathsSince(mark);
    EXPECT_EQ(paths, (std::vector<std::string>{"/mastercup/join", "/mastercup/ranking/ig"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Lobby");
    EXPECT_NE(Page(), nullptr);
    EXPECT_NE(Skerry::QX_DataManager::Instance().inGameType, Skerry::QX_Enum::eInGameType::MasterCup);
}

// A cup whose stage, fish and cup rows are missing: no fish shown, and enter
// stops after its two requests, changing nothing.
TEST_F(MasterCupScenarioTest, ACupWithoutTableRowsShowsNoFishAndCannotBeEntered) {
    Enter();
    OpenPage();
    json entry = Entry(11, 1, 1, "08:50:00", "10:30:00", false, 0, 0, 99999, 777);
    entry["master_cup"]["fish_index"] = 424242;
    ShowAgain(Schedule(json::array({entry})));
    const Shown s = Read();
    EXPECT_EQ(s.fishName, "");
    EXPECT_FALSE(Page()->masterCupInfo.FishImage->gameObject().activeSelf());
    EXPECT_EQ(s.mention, "You have not entered this cup.");
    const std::size_t mark = server.requests().size();
    Tap("EnterBtn");
    EXPECT_EQ(PathsSince(mark), (std::vector<std::string>{"/mastercup/join", "/mastercup/ranking/ig"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Lobby");
    EXPECT_NE(Page(), nullptr);
    EXPECT_NE(Skerry::QX_DataManager::Instance().inGameType, Skerry::QX_Enum::eInGameType::MasterCup);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.find("99999") != std::string::npos; }));
}

TEST_F(MasterCupScenarioTest, AFailedReloadKeepsTheUnits) {
    Enter();
    OpenPage();
    Tap("btnSelect_0");
    server.Route("POST", "/mastercup", testing::FakeResponse::Text(200, R"({"code":4001})"));
    FlowNavigationHelper::BackKey();
    Settle();
    Tap("_masterButton");
    AcknowledgeError();
    ASSERT_EQ(TopName(), "MasterCup_Ui");
    const Shown s = Read();
    EXPECT_EQ(s.units, 3);
    EXPECT_EQ(s.marked, Marks({0}));
    EXPECT_EQ(s.cupName, "Damage Contest");
    EXPECT_EQ(UnitText(1, "textStatus")->text, "On air");
}

// ---- ranking, result and reward views

TEST_F(MasterCupScenarioTest, TheRankingAndRewardViewsLoadThenOpenTheirPopups) {
    Enter();
    OpenPage();
    server.Route("POST", "/mastercup/ranking",
                 testing::FakeResponse::Text(200, R"({"code":1000,"mts_status":1,"rankings":[],"player_reward_received":false,"player_reward_index":0,"next_rank":0,"next_renew_time":""})"));
    server.Route("POST", "/mastercup/reward/info", testing::FakeResponse::Text(200, R"({"code":1000,"mastercup_rewards":[]})"));
    std::size_t mark = server.requests().size();
    Tap("RankingViewBtn");
    EXPECT_EQ(PathsSince(mark), (std::vector<std::string>{"/mastercup/ranking"}));
    EXPECT_EQ(json::parse(LastBody("/mastercup/ranking"))["mts_idx"], 102);
    // The ranking popup opens over the page; the back key closes it.
    EXPECT_EQ(TopName(), "Popup_MasterCupResult");
    FlowNavigationHelper::BackKey();
    Settle();
    EXPECT_EQ(TopName(), "MasterCup_Ui");

    // The reward view with the ranking failing opens nothing.
    errors.clear();
    server.Route("POST", "/mastercup/ranking", testing::FakeResponse::Text(200, R"({"code":4001})"));
    mark = server.requests().size();
    Tap("RewardBtn");
    AcknowledgeError();
    EXPECT_EQ(PathsSince(mark), (std::vector<std::string>{"/mastercup/reward/info", "/mastercup/ranking"}));
    EXPECT_FALSE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("Popup_MasterCupRankingRewardInfo") != std::string::npos;
    }));
    EXPECT_EQ(TopName(), "MasterCup_Ui");
}

TEST_F(MasterCupScenarioTest, TheRewardClaimSendsTheContest) {
    Enter();
    server.Route("POST", "/mastercup/reward", testing::FakeResponse::Text(200, R"({"code":1000})"));
    const auto handle = Rivercast::GameIoc::MasterCupViewModel()->RequestMasterCupReward(101);
    ASSERT_TRUE(RunUntil([&] { return handle->code != 0; }));
    EXPECT_TRUE(handle->IsSuccess());
    EXPECT_EQ(json::parse(LastBody("/mastercup/reward")), (json{{"mts_idx", 101}}));
}

// ---- the banners

std::string Message(int kind) {
    return Skerry::QX_Localization::Instance().GetText("SystemMessage_MasterCup_" + std::to_string(kind), "SystemMessage");
}

// Each schedule planned from the server time of the login (09:00): the
// banners at their delays after the planning, and none other.
TEST_F(MasterCupScenarioTest, TheBannersArePlannedFromTheSchedule) {
    struct Notice {
        double at; // seconds after the planning
        int kind;
    };
    struct Row {
        const char* what;
        json entries;
        std::vector<Notice> banners;
    };
    const std::vector<Row> rows = {
        {"in progress, ending 25 minutes after T: one end banner 15 minutes on",
         json::array({Entry(201, 1, 1, "08:30:00", "09:25:00"), Entry(202, 0, 2, "11:00:00", "11:30:00")}), {{900, 2}}},
        {"in progress, ending 4 minutes after T: the end itself",
         json::array({Entry(203, 1, 1, "08:30:00", "09:04:00")}), {{240, 3}}},
        {"preparing from 30 to 60 minutes after T: ten minutes before each",
         json::array({Entry(204, 4, 1, "07:00:00", "07:30:00"), Entry(205, 0, 2, "09:30:00", "10:00:00")}),
         {{1200, 0}, {3000, 2}}},
        {"preparing exactly 10 minutes after T: no start banner, the end one still",
         json::array({Entry(206, 0, 3, "09:10:00", "09:40:00")}), {{1800, 2}}},
        {"a notice already past is not shown late; the end one is",
         json::array({Entry(207, 0, 3, "08:55:00", "09:05:00")}), {{300, 3}}},
    };
    Enter();
    OpenPage();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        seen.clear();
        const double t0 = Plan(Schedule(row.entries), row.entries[0]["mts_idx"].get<int>());
        std::vector<std::string> expected;
        for (const auto& banner : row.banners) {
            AdvanceTo(t0 + banner.at - 0.2);
            EXPECT_NE(Banner(), Message(banner.kind)) << "not before " << banner.at << " s";
            AdvanceTo(t0 + banner.at + 0.2);
            EXPECT_EQ(Banner(), Message(banner.kind)) << "at " << banner.at << " s";
            expected.push_back(Message(banner.kind));
        }
        AdvanceTo(pump->clock().Now() + 10);
        EXPECT_EQ(Banner(), "") << "closed after its time";
        EXPECT_EQ(seen, expected);
    }
}

// A planning replaces the one before: planned again with a later end, the
// end banner comes only at the new time; planned with nothing in progress or
// preparing, nothing comes.
TEST_F(MasterCupScenarioTest, EachPlanningReplacesTheOneBefore) {
    Enter();
    OpenPage();
    Plan(Schedule(json::array({Entry(301, 1, 1, "08:30:00", "09:15:00")})), 301);
    double t0 = Plan(Schedule(json::array({Entry(302, 1, 1, "08:30:00", "09:25:00")})), 302);
    seen.clear();
    AdvanceTo(t0 + 899.8);
    EXPECT_TRUE(seen.empty()) << "not at the first plan's time: " << seen.front();
    AdvanceTo(t0 + 900.2);
    EXPECT_EQ(Banner(), Message(2));
    AdvanceTo(t0 + 910);
    EXPECT_EQ(seen, (std::vector<std::string>{Message(2)})) << "one set of banners";

    Plan(Schedule(json::array({Entry(303, 1, 1, "08:30:00", "09:25:00")})), 303);
    t0 = Plan(Schedule(json::array({Entry(304, 4, 1, "07:00:00", "07:30:00")})), 304);
    seen.clear();
    AdvanceTo(t0 + 1000);
    EXPECT_TRUE(seen.empty()) << seen.front();
}

// Each planning cancels the local notification (id 1) and asks for it again
// at the begin of the first preparing contest, in whole seconds of the
// server clock; with nothing preparing it is only cancelled.
TEST_F(MasterCupScenarioTest, TheStartNotificationIsCancelledAndAskedForTheNextPreparingContest) {
    Enter();
    OpenPage();
    auto* push = Skerry::PlatformService::Adbrix();
    ASSERT_NE(push, nullptr);
    const std::string text =
        Skerry::QX_Localization::Instance().GetText("Push_MasterCup_Start", Skerry::eTextCategory::Push);
    ASSERT_FALSE(text.empty());

    std::size_t mark = push->PushRequests().size();
    Plan(Schedule(json::array({Entry(501, 1, 1, "08:30:00", "09:25:00"), Entry(502, 0, 2, "09:40:00", "10:10:00"),
                               Entry(503, 0, 3, "11:00:00", "11:30:00")})),
         501);
    std::vector<std::string> asked(push->PushRequests().begin() + static_cast<std::ptrdiff_t>(mark),
                                   push->PushRequests().end());
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], "unregister:1");
    const std::string head = "register:1:";
    ASSERT_EQ(asked[1].rfind(head, 0), 0u) << asked[1];
    const int delay = std::stoi(asked[1].substr(head.size()));
    EXPECT_LE(delay, 40 * 60) << "the begin of 09:40 from 09:00 on";
    EXPECT_GT(delay, 40 * 60 - 120) << "the server clock has run for the login only";
    EXPECT_EQ(asked[1].substr(asked[1].find(':', head.size()) + 1), text);

    mark = push->PushRequests().size();
    Plan(Schedule(json::array({Entry(504, 1, 1, "08:30:00", "09:25:00"), Entry(505, 4, 2, "07:00:00", "07:30:00")})),
         504);
    asked.assign(push->PushRequests().begin() + static_cast<std::ptrdiff_t>(mark), push->PushRequests().end());
    EXPECT_EQ(asked, (std::vector<std::string>{"unregister:1"})) << "nothing preparing: only the cancellation";
}

// The base time is the login's server time, not advanced: five minutes in
// the lobby later, a contest ending at 09:25 is still announced 15 minutes
// after the planning (at 09:20 by the clock of the login plus five).
TEST_F(MasterCupScenarioTest, TheBaseTimeIsTheLastServerTimeReceived) {
    Enter();
    pump->Seconds(300, 0.25);
    const double t0 = Plan(Schedule(json::array({Entry(401, 1, 2, "08:30:00", "09:25:00")})), 401);
    seen.clear();
    AdvanceTo(t0 + 600.5);
    EXPECT_TRUE(seen.empty()) << "not at 09:15 of the clock";
    AdvanceTo(t0 + 900.2);
    EXPECT_EQ(Banner(), Message(2));
}

// Two banners within the time one stays: the second replaces the text and
// the banner closes at the first one's close.
TEST_F(MasterCupScenarioTest, ASecondBannerReplacesTheTextAndTheEarlierCloseWins) {
    Enter();
    OpenPage();
    const double t0 = Plan(Schedule(json::array({Entry(501, 0, 1, "09:20:00", "09:20:02")})), 501);
    AdvanceTo(t0 + 600.2);
    EXPECT_EQ(Banner(), Message(0));
    AdvanceTo(t0 + 602.2);
    EXPECT_EQ(Banner(), Message(2));
    auto* banner = NotifyMessage::Of(*Skerry::QX_UiManager::Instance());
    AdvanceTo(t0 + 600 + banner->duringTime + 0.5);
    EXPECT_EQ(Banner(), "") << "closed with the first one's time";
}

// A banner planned over the lobby fires in the fishing scene: the overlay
// and its timed calls outlive the scene.
TEST_F(MasterCupScenarioTest, ABannerPlannedInTheLobbyFiresAfterASceneChange) {
    Enter();
    OpenPage();
    const double t0 = Plan(Schedule(json::array({Entry(601, 1, 2, "08:30:00", "09:12:00")})), 601);
    Tap("EnterBtn");
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "InGame"; }));
    ASSERT_LT(pump->clock().Now(), t0 + 100);
    seen.clear();
    AdvanceTo(t0 + 120.2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "InGame");
    EXPECT_EQ(Banner(), Message(2));
    EXPECT_EQ(seen, (std::vector<std::string>{Message(2)}));
}

// A restart from the background logs in again, here on an account below the
// cup's level, which plans no banner: the first login's end banner never
// comes.
TEST_F(MasterCupScenarioTest, ARestartDropsTheFirstLoginsBanners) {
    Enter();
    OpenPage();
    // The end banner is planned 35 minutes on.
    Plan(Schedule(json::array({Entry(701, 1, 1, "08:30:00", "09:45:00")})), 701);
    FlowNavigationHelper::BackKey();
    Settle();
    ASSERT_EQ(TopName(), "Lobby_Ui");
    auto answers = json::parse(std::ifstream(app_test::ReturningPlayerScenario()));
    auto lobby = answers["routes"]["/lobby"]["answer"];
    lobby["player"]["level"] = 1;
    server.Route("POST", "/lobby", testing::FakeResponse::Text(200, lobby.dump()));
    // Half an hour and a minute away: the client asks to restart.
    engine::Engine::Instance().SetApplicationPaused(true);
    pump->Frame(31 * 60.0);
    engine::Engine::Instance().SetApplicationPaused(false);
    pump->Frames(2);
    ASSERT_NE(Banner(), Message(2)) << "the banner is still ahead";
    ASSERT_EQ(TopName(), "Popup");
    engine::ScreenStack::OpenScreens().back().root->GetComponent<Skerry::MessagePopupBase>()->BtnOk();
    ASSERT_TRUE(RunUntil([] {
        const auto& player = Skerry::QX_DataManager::Instance().playerData;
        return Lobby() && Lobby()->IsVisible && player && player->PlayerLevel().Value() == 1;
    }));
    Settle();
    ClosePopups({"Popup_Shop_Special", "Popup_Shop_AD", "Popup_Attendance"});
    // The timed calls do not run while the client is away: the first plan
    // would have fired by the full delay of its banner from now at the latest.
    seen.clear();
    AdvanceTo(pump->clock().Now() + 2100 + 5);
    EXPECT_TRUE(seen.empty()) << seen.front();
    EXPECT_NE(Banner(), Message(2));
}

} // namespace

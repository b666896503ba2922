// The mission screens in the whole client, in-process on the virtual clock,
// against the loopback game server answering from the bundled scenario: the
// mission popup opened from the lobby (its stage strip, the lists and their
// order, the daily derivation and claims, the achievement claims with and
// without a successor, a failed claim), and the help from the lobby's menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <limits>
#include <string>
#include <vector>

#include "data/tables/tb_Help.h"
#include "data/tables/tb_Stage.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/ConsoleFront.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Text.h"
#include "engine/services/HeadlessGameSignIn.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "common/Popup_MissionRewardReceiveNotify.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_Localization.h"
#include "lobby/LobbyViewController.h"
#include "missions/MissionData.h"
#include "missions/screens/Popup_Mission.h"
#include "missions/screens/Popup_MissionStageInfo.h"
#include "missions/tutorial/Popup_Help.h"
#include "testing/FakeHttpServer.h"
#include "testing/FramePump.h"
#include "testing/GameScenario.h"
#include "tests/app/ScenarioClient.h"

namespace {

using Rivercast::FlowNavigationHelper;
using Rivercast::ePopupUi;

// Each test starts its own client, and every check reads live widgets, the client's mission model
// or the server's request log. A test changes one server answer by calling Route before the client
// asks for that path; routing a path again replaces its earlier answer.
class MissionScreensTest : public app_test::ScenarioClientTest {
protected:
    // Tests that route no mission answer of their own lean on the records in this scenario: 1001
    // done, 30002 claimable, 30003 sent as 7 of 5, 40001 claimable. Changing the bundled data
    // changes their expected texts, counts and order.
    MissionScreensTest()
        : ScenarioClientTest(testing::BundledNewPlayerScenario(app_test::SourceRoot()), "rc-mission-screens") {}

    // A returning player past the tutorial, up to the lobby page with its
    // entry popups closed.
    void Enter() {
        // Routed before the client starts, because the lobby is requested on the way in and must
        // already answer with a player past the tutorial.
        server.Route("POST", "/lobby", testing::FakeResponse::Text(200, LobbyAnswer()));
        signIn = std::make_shared<engine::HeadlessGameSignIn>();
        StartClient(signIn, app_test::kEntryStandInPopups, true);
        // The page object can exist before it is shown, so both are awaited. A fatal assertion
        // returns from this helper only; the test that called Enter goes on with its next
        // statement.
        ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr && Lobby()->IsVisible; }));
        Settle();
        // Passes repeat until one full pass closes nothing, since closing one popup may bring up
        // another. If closing Popup_Attendance, the last name, opened Popup_Shop_Special, the next
        // pass would find it.
        for (bool closed = true; closed;) {
            closed = false;
            for (const char* name : {"Popup_Shop_Special", "Popup_Shop_AD", "Popup_Attendance"})
                if (auto* view = Open(name)) {
                    FlowNavigationHelper::Pop(view);
                    // Lets the pop finish, so that the next name is looked up in the stack as it
                    // is afterwards.
                    Settle();
                    closed = true;
                }
        }
    }
    static std::string LobbyAnswer() {
        // The pieces are adjacent raw literals that join into one JSON object, so a comma between
        // two pieces has to stand inside one of them. The mission list is empty here; the popup
        // gets its records from its own request.
        return R"({"code":1000,"bag_filled":0,"player":{"level":12,"exp":0,"grade":1,"grade_exp":0,"bag_size":30,)"
               R"("bag_count":0,"friend_count":0,"coin":1500,"pearl":30,"coral":12,"hook":18,"tier":1,)"
               R"("hook_charged_time":"","hook_charge_remain":240,"nickname":"Fisher","name_check":true},"items":[],)"
               R"("fishes":[],"gifts":[],"fishlog":[],"aquariums":[],"missions":[],"tutorial":{"current_step":5},)"
               R"("contentstutorial":[],"active_ds_prdcts":[],"active_lvlup_prdcts":[],"last_daily_ad_reward1":null,)"
               R"("last_daily_ad_reward2":null,"server_time":"2026-12-28 09:00:00"})";
    }
    static LobbyViewController* Lobby() {
        return FlowNavigationHelper::GetPageViewController<LobbyViewController>(Rivercast::ePageUi::Lobby_Ui);
    }
    // Searches the whole stack, so a screen lying under others is found too. It returns the base
    // type, or null when no open screen has the name; callers that need a concrete popup cast the
    // result and assert on it.
    static Skerry::ViewController* Open(const std::string& name) {
        for (const auto& entry : engine::ScreenStack::OpenScreens())
            if (entry.name == name && entry.root) return entry.root->GetComponent<Skerry::ViewController>();
        return nullptr;
    }
    // The last entry of the open screens is the topmost one. A test that checks only Open would
    // not notice another popup lying over the one it expects.
    static std::string Top() {
        const auto screens = engine::ScreenStack::OpenScreens();
        return screens.empty() ? std::string() : screens.back().name;
    }
    // Makes the tap through the event system instead of calling the handler, so a hidden or
    // covered widget fails the test. Popups lying over the target therefore have to be closed
    // before the next Tap.
    void Tap(engine::Component* widget) {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->gameObject().activeInHierarchy()) << widget->gameObject().name();
        // A player's tap: once nothing lies over it (a change of scene's blind).
        engine::EventSystem::TapResult tapped;
        // The attempt is repeated while frames run until the event system accepts it. The result
        // lives outside the lambda so that the failure message can name what still covered the
        // widget at the last attempt.
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(tapped = engine::EventSystem::TryTap(widget->gameObject())); }))
            << widget->gameObject().name() << " is covered by " << tapped.coveredBy;
        // Requests, answers and popups that follow from the tap have run their course after this,
        // so callers can check the outcome on the next line.
        Settle();
    }
    // The mark is the length of the request log taken before an action, and the result is what was
    // logged from there on. With a mark of 7 and 8 requests logged, it holds the one path at index
    // 7; with nothing new it is empty.
    std::vector<std::string> PathsSince(std::size_t mark) const {
        std::vector<std::string> paths;
        const auto all = server.requests();
        for (std::size_t i = mark; i < all.size(); ++i) paths.push_back(all[i].path);
        return paths;
    }
    // Walks the log from its end, so an earlier request to the same path is passed over. The
    // result is empty if the path was never requested.
    std::string LastBody(const std::string& path) const {
        const auto all = server.requests();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->path == path) return it->body;
        return {};
    }
    // This is the client's own model, not a copy, so a record read after a claim shows what the
    // claim did to it.
    static MissionData& Model() { return *Skerry::QX_DataManager::Instance().missionData; }
    // Null means that no record has this index, which some tests check for. Look the record up
    // again after a claim instead of keeping the pointer, since a claim can take a record out of
    // the list.
    static MissionDataInfo* Record(int index) {
        for (const auto& info : Model().missionDataList)
            if (info->missionIndex == index) return info.get();
        return nullptr;
    }

    // Needs the lobby's mission button uncovered. The checks are EXPECT ones because a fatal
    // assertion cannot be used in a function that returns a value; callers assert that the result
    // is not null before using it.
    Popup_Mission* OpenMissions() {
        const std::size_t mark = server.requests().size();
        Tap(Lobby()->_missionButton.get());
        const auto paths = PathsSince(mark);
        // Searches for the path instead of comparing the whole list, so other requests set off by
        // the tap do not fail the check.
        EXPECT_NE(std::find(paths.begin(), paths.end(), "/mission"), paths.end());
        EXPECT_NE(LastBody("/mission").find("\"mission_type\":-1"), std::string::npos) << LastBody("/mission");
        return dynamic_cast<Popup_Mission*>(Open("Popup_Mission"));
    }

    // What a list shows, cell by cell: "title | name | progress | state".
    template <class Unit>
    static std::vector<std::string> Cells(const std::vector<engine::Ref<Unit>>& cells) {
        std::vector<std::string> out;
        for (const auto& ref : cells) {
            const Unit* cell = ref.get();
            // Hidden cells are left out, so an index into the result equals an index into the list
            // only while no hidden cell comes before it.
            if (!cell || !cell->gameObject().activeInHierarchy()) continue;
            // The number is the index of the active status object: 0 waiting, 1 in progress, 2
            // claimable, 3 done, and -1 when none is active. The loop does not stop at the first
            // one, so the highest active index wins.
            int state = -1;
            for (int i = 0; i < static_cast<int>(cell->statusObj.size()); ++i)
                if (cell->statusObj[i] && cell->statusObj[i]->activeSelf()) state = i;
            out.push_back(cell->txtTitle->text + " | " + cell->txtName->text + " | " + cell->txtAchieveCount->text + " | " +
                          std::to_string(state));
        }
        return out;
    }
    // Expected texts come from the same localization tables as the screens, so the tests compare
    // keys and do not depend on the wording.
    static std::string T(const std::string& key, const std::string& category) {
        return Skerry::QX_Localization::Instance().GetText(key, category);
    }

    // Shared with the client, so that a test can read which achievements the client unlocked. It
    // is null until Enter has run.
    std::shared_ptr<engine::HeadlessGameSignIn> signIn;
};

TEST_F(MissionScreensTest, TheLobbyOpensTheStageTabOnTheFirstRiver) {
    Enter();
    auto* popup = OpenMissions();
    ASSERT_NE(popup, nullptr);
    auto* stage = popup->missionStageObj.get();
    ASSERT_TRUE(stage->gameObject().activeInHierarchy());
    EXPECT_FALSE(popup->missionDailyObj->gameObject().activeInHierarchy());
    EXPECT_EQ(stage->nowTabStageIndex, 501);
    // With the first river selected the strip stays unshifted; compare stage 505, whose strip is
    // expected at -600.
    EXPECT_EQ(stage->contentTab->GetComponent<engine::RectTransform>()->anchoredPosition.x, 0.0f);
    EXPECT_TRUE(popup->tabOn[0]->gameObject().activeSelf());
    EXPECT_FALSE(popup->tabOff[0]->gameObject().activeSelf());
    // No sub-tab for the training pond (500) nor a stage still to come.
    std::vector<int> tabs;
    for (const auto& unit : stage->stageMissionTabListUnitList) tabs.push_back(unit->tbStage->Index);
    EXPECT_EQ(std::count(tabs.begin(), tabs.end(), 500), 0);
    ASSERT_FALSE(stage->stageMissionTabListUnitList.empty());
    // On a sub-tab, buttons[1] is the selected look and buttons[0] the unselected one, and the
    // active one of the two tells the state.
    EXPECT_TRUE(stage->stageMissionTabListUnitList[0]->buttons[1]->gameObject().activeSelf()) << "501 selected";
    // 1002 waits (first by its sort), hidden behind question marks; 1001 is done.
    EXPECT_EQ(Cells(stage->cells),
              (std::vector<std::string>{"??? | ????? | 0 / 2 | 0",
                                        T("MissionTitle_1001", "MissionTitle") + " | " + T("MissionName_101", "MissionName") +
                                            " | 3 / 3 | 3"}));
    // A waiting mission does not react; a finished one opens its detail.
    Tap(stage->cells[0].get());
    // Tap has already made sure that the tap reached the cell, so an unchanged top screen means
    // that the cell ignored it.
    EXPECT_EQ(Top(), "Popup_Mission");
    Tap(stage->cells[1].get());
    EXPECT_EQ(Top(), "Popup_MissionStageInfo");
}

// The stage tab's sub-tabs: a stage with a claimable mission carries the
// reward mark (and so does the stage tab's button); tapping its sub-tab
// selects it, shows its missions and leaves the other's look unselected;
// the mark stays while the mission waits for its claim.
TEST_F(MissionScreensTest, AStageSubTabSelectsItsStageAndCarriesTheRewardMark) {
    // Mission 1001 belongs to stage 501 and is done (state 3); 1003 belongs to stage 502 and is
    // claimable (state 2). Only 502 therefore has something to claim.
    server.Route("POST", "/mission",
                 testing::FakeResponse::Text(
                     200, R"({"code":1000,"missions":[{"type":0,"group_idx":1,"mission_idx":1001,"state":3,"count":3},)"
                          R"({"type":0,"group_idx":5,"mission_idx":1003,"state":2,"count":5}]})"));
    Enter();
    auto* popup = OpenMissions();
    ASSERT_NE(popup, nullptr);
    auto* stage = popup->missionStageObj.get();
    EXPECT_EQ(stage->nowTabStageIndex, 501);
    // Finds a sub-tab by its stage's index instead of its place in the strip, which also holds
    // other stages.
    const auto unitOf = [&](int index) -> StageMissionTabListUnit* {
        for (const auto& unit : stage->stageMissionTabListUnitList)
            if (unit && unit->tbStage && unit->tbStage->Index == index) return unit.get();
        return nullptr;
    };
    StageMissionTabListUnit* first = unitOf(501);
    StageMissionTabListUnit* second = unitOf(502);
    ASSERT_TRUE(first && second);
    // True only when the selected look shows and the unselected one is hidden at the same time.
    const auto selected = [](StageMissionTabListUnit* unit) {
        return unit->buttons[1]->gameObject().activeSelf() && !unit->buttons[0]->gameObject().activeSelf();
    };
    EXPECT_TRUE(selected(first));
    EXPECT_FALSE(selected(second));
    EXPECT_FALSE(first->rewardMark->activeSelf()) << "501's missions hold no claim";
    EXPECT_TRUE(second->rewardMark->activeSelf()) << "502's mission 1003 waits for its claim";
    // The popup's reward marks share the index of the tab buttons: 0 for stages, 1 for dailies, 2
    // for achievements.
    EXPECT_TRUE(popup->rewardMark[0]->activeSelf()) << "the stage tab's button marks it too";

    // An unselected sub-tab shows buttons[0], and that is the one to tap, because Tap refuses an
    // inactive widget.
    Tap(second->buttons[0].get());
    EXPECT_EQ(stage->nowTabStageIndex, 502);
    EXPECT_TRUE(selected(second));
    EXPECT_FALSE(selected(first));
    EXPECT_TRUE(second->rewardMark->activeSelf());
    EXPECT_FALSE(first->rewardMark->activeSelf());
    const auto cells = Cells(stage->cells);
    ASSERT_EQ(cells.size(), 1u);
    // A find result of 0 means that the cell's text begins with this title. The next check reads
    // the count of 5 of 5 and the claimable state.
    EXPECT_EQ(cells[0].find(T("MissionTitle_1003", "MissionTitle")), 0u) << cells[0];
    EXPECT_NE(cells[0].find("5 / 5 | 2"), std::string::npos) << cells[0];

    Tap(first->buttons[0].get());
    EXPECT_EQ(stage->nowTabStageIndex, 501);
    EXPECT_TRUE(selected(first));
    const auto back = Cells(stage->cells);
    ASSERT_FALSE(back.empty());
    // None of the cells may still carry 502's title, which shows that the list was filled anew for
    // 501 and not added to.
    for (const auto& cell : back) EXPECT_EQ(cell.find(T("MissionTitle_1003", "MissionTitle")), std::string::npos) << cell;
}

// The stage mission's detail shows the mission's picture and each reward on
// the background of its rarity, as the console front prints them.
TEST_F(MissionScreensTest, TheStageMissionsDetailShowsItsPictureAndTheRewardsRarity) {
    Enter();
    // Registered before the popup opens, so the images exist when its cells ask for them. Each
    // texture is named after the last part of its path, so "Icon/itemRarity/bg/bg_0" gives "bg_0",
    // and the checks below compare that name.
    for (const char* path : {"Icon/storyMission/storyCharacter_1001", "Icon/itemRarity/bg/bg_0"}) {
        const std::string name = std::string(path).substr(std::string(path).rfind('/') + 1);
        engine::Resources::RegisterImage(path, engine::Texture2D{name, 1, 1, {0, 0, 0, 0}});
    }
    auto* popup = OpenMissions();
    ASSERT_NE(popup, nullptr);
    auto* stage = popup->missionStageObj.get();
    // Guards the index 1 used below; 1001 stands second because the waiting 1002 sorts before it.
    ASSERT_GE(stage->cells.size(), 2u);
    // The finished 1001 (its reward 100 coins, of rarity 0).
    Tap(stage->cells[1].get());
    auto* detail = dynamic_cast<Popup_MissionStageInfo*>(Open("Popup_MissionStageInfo"));
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->missionImage);
    ASSERT_TRUE(detail->missionImage->texture);
    EXPECT_EQ(detail->missionImage->texture->name, "storyCharacter_1001");
    ASSERT_FALSE(detail->rewardBg.empty());
    ASSERT_TRUE(detail->rewardBg[0]);
    EXPECT_TRUE(detail->rewardBg[0]->gameObject().activeInHierarchy());
    ASSERT_TRUE(detail->rewardBg[0]->texture);
    EXPECT_EQ(detail->rewardBg[0]->texture->name, "bg_0");
    std::ostringstream ignored;
    // The checks use the string that Render returns; the stream is there because the constructor
    // takes one.
    engine::ConsoleFront front(ignored);
    const std::string screen = front.Render();
    EXPECT_NE(screen.find("picture storyCharacter_1001"), std::string::npos) << screen;
    // The slot is listed as its button, with the amount as its label.
    EXPECT_NE(screen.find("100  (reward_0)"), std::string::npos) << screen;
    // The mission popup's cell of 1001 shows the same background.
    FlowNavigationHelper::Pop(detail);
    // The detail has been popped and its pointer is not used from here on. The cell of the popup
    // underneath is read next.
    Settle();
    auto* cell = stage->cells[1].get();
    ASSERT_FALSE(cell->rewardBg.empty());
    ASSERT_TRUE(cell->rewardBg[0] && cell->rewardBg[0]->texture);
    EXPECT_EQ(cell->rewardBg[0]->texture->name, "bg_0");
}

TEST_F(MissionScreensTest, TheShownTabsButtonDoesNothingAndTheDailyTabDerivesItsAllCompleteReward) {
    Enter();
    auto* popup = OpenMissions();
    ASSERT_NE(popup, nullptr);
    auto* stage = popup->missionStageObj.get();
    // A copy of the cell references. Equal pointers afterwards show that the same cells are still
    // in place, where equal texts alone would not rule out a rebuilt list.
    const auto stageCells = stage->cells;
    // Called directly because the button of the tab on show is inactive, and Tap would fail on it.
    popup->OnBtnMissionType(0); // the shown tab
    EXPECT_EQ(stage->cells.size(), stageCells.size());
    EXPECT_TRUE(std::equal(stageCells.begin(), stageCells.end(), stage->cells.begin(),
                           [](const auto& a, const auto& b) { return a.get() == b.get(); }))
        << "nothing rebuilt";

    Tap(popup->tabOff[1].get());
    auto* daily = popup->missionDailyObj.get();
    ASSERT_TRUE(daily->gameObject().activeInHierarchy());
    EXPECT_FALSE(stage->gameObject().activeInHierarchy());
    // The sign-in daily (action 401) and the all-complete record are not
    // listed; claimable first, done last; 30003's 7 of 5 shows, and stays, 5.
    const auto cells = Cells(daily->dailyMissionListUnitList);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_NE(cells[0].find("| 4 / 4 | 2"), std::string::npos) << cells[0];
    EXPECT_NE(cells[1].find("| 5 / 5 | 1"), std::string::npos) << cells[1];
    EXPECT_NE(cells[2].find("| 3 / 3 | 3"), std::string::npos) << cells[2];
    // The limit is written into the record as well as the text: the count of 7 sent by the server
    // is 5 in the model. Reaching the full count does not make the mission claimable here; its
    // state stays 1.
    EXPECT_EQ(Record(30003)->nowCount, 5);
    // Only the mission already claimed counts as done. The claimable 30002 does not, so this reads
    // 1 of 3 until it is claimed.
    EXPECT_EQ(daily->textProgress->text, "1 / 3");
    EXPECT_FLOAT_EQ(daily->bar->fillAmount(), 1.0f / 3.0f);
    // The button's text follows the all-complete record: Mission_Button_4 while in progress,
    // Mission_Button_2 when claimable, Mission_Button_3 once claimed.
    EXPECT_EQ(daily->TextAllCompleteReward->text, T("Mission_Button_4", "Mission"));
    EXPECT_EQ(Record(30011)->missionStatus, eMissionStatus::Progress);
    EXPECT_TRUE(popup->rewardMark[1]->activeSelf()) << "30002 can be claimed";

    // Fewer done than listed: the all-complete button previews its rewards.
    std::size_t mark = server.requests().size();
    Tap(daily->buttonAllCompleteReward.get());
    EXPECT_EQ(Top(), "Popup_DailyCompleteReward");
    EXPECT_TRUE(PathsSince(mark).empty());
    // The preview lies over the daily list and would keep the next tap from reaching the claim
    // button.
    FlowNavigationHelper::Pop(Open("Popup_DailyCompleteReward"));
    Settle();

    // The claim: the reward notice, the record done, the list and marks again.
    mark = server.requests().size();
    // The first cell is 30002, because claimable missions are sorted to the top.
    Tap(daily->dailyMissionListUnitList[0]->btnClaim.get());
    // The claim is the only request, so the list, the progress and the marks checked below are
    // updated from its answer without fetching the missions again.
    EXPECT_EQ(PathsSince(mark), (std::vector<std::string>{"/mission/reward"}));
    EXPECT_NE(LastBody("/mission/reward").find("\"mission_idx\":30002"), std::string::npos);
    EXPECT_EQ(Top(), "Popup_MissionRewardReceiveNotify");
    EXPECT_EQ(Record(30002)->missionStatus, eMissionStatus::Complete);
    EXPECT_EQ(daily->textProgress->text, "2 / 3");
    EXPECT_FALSE(popup->rewardMark[1]->activeSelf());
    // With 30002 done and moved behind it, the mission still in progress, 30003, comes first.
    EXPECT_NE(Cells(daily->dailyMissionListUnitList)[0].find("| 5 / 5 | 1"), std::string::npos) << "the one left first";
}

TEST_F(MissionScreensTest, AllDailiesDoneClaimsTheAllCompleteRewardOnce) {
    Enter();
    // Routing after Enter is early enough, since the missions are requested when the popup opens.
    // Of the three records only 30001 is listed; 30010 and 30011 do not count, which gives 1 of 1.
    server.Route("POST", "/mission",
                 testing::FakeResponse::Text(200, R"({"code":1000,"missions":[)"
                                                  R"({"type":1,"group_idx":1,"mission_idx":30001,"state":3,"count":3},)"
                                                  R"({"type":1,"group_idx":6,"mission_idx":30010,"state":1,"count":0},)"
                                                  R"({"type":1,"group_idx":3,"mission_idx":30011,"state":1,"count":0}]})"));
    server.Route("POST", "/mission/reward",
                 testing::FakeResponse::Text(200, R"({"code":1000,"mission":{"type":1,"group_idx":3,"mission_idx":30011,)"
                                                  R"("state":3,"count":0},"reward_currencies":{"coin":0,"coral":0,"pearl":5,"hook":0},)"
                                                  R"("reward_items":[],"reward_exp":0})"));
    auto* popup = OpenMissions();
    ASSERT_NE(popup, nullptr);
    Tap(popup->tabOff[1].get());
    auto* daily = popup->missionDailyObj.get();
    EXPECT_EQ(daily->textProgress->text, "1 / 1");
    EXPECT_EQ(daily->TextAllCompleteReward->text, T("Mission_Button_2", "Mission"));
    // The server sent this record with state 1. The client raises it to claimable because the one
    // listed daily is done, 1 of 1.
    EXPECT_EQ(Record(30011)->missionStatus, eMissionStatus::Reward) << "derived on the client";
    EXPECT_TRUE(daily->buttonAllCompleteReward->interactable());

    const std::size_t mark = server.requests().size();
    Tap(daily->buttonAllCompleteReward.get());
    // Exactly one claim goes out. The button is then off, so a second tap cannot send another.
    EXPECT_EQ(PathsSince(mark), (std::vector<std::string>{"/mission/reward"}));
    EXPECT_NE(LastBody("/mission/reward").find("\"mission_idx\":30011"), std::string::npos);
    EXPECT_EQ(Top(), "Popup_MissionRewardReceiveNotify");
    EXPECT_EQ(daily->TextAllCompleteReward->text, T("Mission_Button_3", "Mission"));
    EXPECT_FALSE(daily->buttonAllCompleteReward->interactable());
    EXPECT_EQ(Record(30011)->missionStatus, eMissionStatus::Complete);
}

// No daily listed is not every daily done: the all-complete reward reads as
// in progress and its button previews the rewards, claiming nothing.
TEST_F(MissionScreensTest, NoDailyListedReadsZeroOfZeroAndNoAllCompleteRecordLeavesTheButtonOff) {
    // The first case has the all-complete record but no daily that is listed; the second has one
    // finished daily but no all-complete record.
    struct Case {
        const char* missions;
        const char* label; // "" for none derived
        bool interactable;
    } cases[] = {
        {R"([{"type":1,"group_idx":6,"mission_idx":30010,"state":1,"count":0},)"
         R"({"type":1,"group_idx":3,"mission_idx":30011,"state":1,"count":0}])",
         "Mission_Button_4", true},
        {R"([{"type":1,"group_idx":1,"mission_idx":30001,"state":3,"count":3}])", "", false},
    };
    Enter();
    // Both cases run in one client, so each pass has to end back in the lobby with its mission
    // button uncovered.
    for (const auto& c : cases) {
        server.Route("POST", "/mission",
                     testing::FakeResponse::Text(200, std::string(R"({"code":1000,"missions":)") + c.missions + "}"));
        auto* popup = OpenMissions();
        ASSERT_NE(popup, nullptr);
        Tap(popup->tabOff[1].get());
        auto* daily = popup->missionDailyObj.get();
        if (*c.label) {
            EXPECT_EQ(daily->textProgress->text, "0 / 0");
            // Nothing listed would make the fraction 0 / 0; the bar is expected at a plain 0.
            EXPECT_FLOAT_EQ(daily->bar->fillAmount(), 0.0f);
            EXPECT_EQ(daily->TextAllCompleteReward->text, T(c.label, "Mission"));
            // Done and listed are equal here, 0 and 0, so comparing the two counts alone would
            // wrongly make the reward claimable. Record can be dereferenced because this case's
            // answer contains 30011.
            EXPECT_EQ(Record(30011)->missionStatus, eMissionStatus::Progress) << "nothing to claim";
            EXPECT_FALSE(popup->rewardMark[1]->activeSelf());
            const std::size_t mark = server.requests().size();
            Tap(daily->buttonAllCompleteReward.get());
            EXPECT_TRUE(PathsSince(mark).empty()) << "no claim is sent";
            EXPECT_EQ(Top(), "Popup_DailyCompleteReward") << "the rewards are previewed";
            // The preview goes first, then the mission popup at the end of the pass, following the
            // order of the stack.
            FlowNavigationHelper::Pop(Open("Popup_DailyCompleteReward"));
            Settle();
        } else {
            EXPECT_EQ(daily->textProgress->text, "1 / 1");
            // All dailies are done, 1 of 1, yet without a 30011 record there is no reward to claim
            // or preview, so the button is off.
            EXPECT_EQ(daily->allRewardMissionData, nullptr);
        }
        EXPECT_EQ(daily->buttonAllCompleteReward->interactable(), c.interactable) << c.missions;
        FlowNavigationHelper::Pop(popup);
        Settle();
    }
}

TEST_F(MissionScreensTest, AnAchievementClaimPutsItsSuccessorInItsPlace) {
    // A copy, not a reference: the loop below overwrites the shared table, and the old ids are
    // needed to put it back.
    const auto savedIds = Skerry::QX_Define::aPlatformAcievementID;
    // Gives each entry from index 1 on an id that shows its index, so the unlocked id tells which
    // entry was used. Entry 0 is left as it is.
    for (std::size_t i = 1; i < savedIds.size(); ++i) Skerry::QX_Define::aPlatformAcievementID[i] = "ach_" + std::to_string(i);
    // Puts the shared table back when the test ends, also when a fatal assertion returns early, so
    // that later tests see the old ids. It refers to savedIds, which is declared first and so
    // outlives it.
    struct Restore {
        decltype(savedIds)& ids;
        ~Restore() { Skerry::QX_Define::aPlatformAcievementID = ids; }
    } restore{savedIds};
    Enter();
    // The answer reports 40001 as done and hands over 40002 already claimable (state 2, count 50).
    server.Route("POST", "/mission/reward",
                 testing::FakeResponse::Text(
                     200, R"({"code":1000,"mission":{"type":2,"group_idx":1,"mission_idx":40001,"state":3,"count":10},)"
                          R"("next_mission":{"type":2,"group_idx":1,"mission_idx":40002,"state":2,"count":50},)"
                          R"("reward_currencies":{"coin":0,"coral":0,"pearl":10,"hook":0},"reward_items":[],"reward_exp":0})"));
    auto* popup = OpenMissions();
    ASSERT_NE(popup, nullptr);
    Tap(popup->tabOff[2].get());
    auto* achieve = popup->missionAchieveObj.get();
    EXPECT_EQ(achieve->nowTabIndex, 0);
    // The list shows one cell for the mission now in progress in its group, not a cell for each
    // step; after the claim it is still one.
    ASSERT_EQ(achieve->cells.size(), 1u);
    EXPECT_EQ(achieve->cells[0]->missionDataInfo->missionIndex, 40001);
    EXPECT_EQ(Cells(achieve->cells)[0].find(T("MissionTitle_40001", "MissionTitle")), 0u);

    Tap(achieve->cells[0]->btnClaim.get());
    EXPECT_EQ(Top(), "Popup_MissionRewardReceiveNotify");
    EXPECT_EQ(Record(40001), nullptr) << "the rewarded record goes";
    ASSERT_NE(Record(40002), nullptr);
    ASSERT_EQ(achieve->cells.size(), 1u);
    EXPECT_EQ(achieve->cells[0]->missionDataInfo->missionIndex, 40002);
    EXPECT_EQ(Cells(achieve->cells)[0].find(T("MissionTitle_40002", "MissionTitle")), 0u);
    // The id comes from entry 2 of the table filled above. It is unlocked although 40002's own
    // reward has not been claimed yet.
    EXPECT_EQ(signIn->achievements().count("ach_2"), 1u)
        << "the successor's achievement is unlocked";

    // The reward notice lies over the popup: closed first, as a player would.
    Tap(FlowNavigationHelper::GetPopupViewController<Popup_MissionRewardReceiveNotify>(
            ePopupUi::Popup_MissionRewardReceiveNotify)
            ->_okButton.get());
    // The other sub-tab, and the popup opened again keeps it.
    Tap(achieve->achieveMissionTabListUnitList[1]->buttons[0].get());
    EXPECT_EQ(achieve->nowTabIndex, 1);
    ASSERT_EQ(achieve->cells.size(), 1u);
    EXPECT_EQ(achieve->cells[0]->missionDataInfo->missionIndex, 40003);
}

TEST_F(MissionScreensTest, AClaimWithoutSuccessorMergesAndAFailedClaimChangesNothing) {
    Enter();
    // The failure lies in the body: the HTTP status is 200, but the code is 5000 instead of the
    // 1000 of a success.
    server.Route("POST", "/mission/reward", testing::FakeResponse::Text(200, R"({"code":5000})"));
    auto* popup = OpenMissions();
    ASSERT_NE(popup, nullptr);
    Tap(popup->tabOff[2].get());
    auto* achieve = popup->missionAchieveObj.get();
    ASSERT_EQ(achieve->cells.size(), 1u);
    // Kept only to compare with later: the same pointer after the failed claim means that the cell
    // was not replaced.
    auto* before = achieve->cells[0].get();
    Tap(achieve->cells[0]->btnClaim.get());
    EXPECT_EQ(Record(40001)->missionStatus, eMissionStatus::Reward) << "nothing merged";
    EXPECT_NE(Top(), "Popup_MissionRewardReceiveNotify");
    EXPECT_EQ(achieve->cells[0].get(), before) << "the list not redrawn";
    // Closes whatever the failure left on top, without relying on its name. The second condition
    // ends the loop when the top screen cannot be looked up, so it cannot run forever.
    while (Top() != "Popup_Mission" && Open(Top())) {
        FlowNavigationHelper::Pop(Open(Top()));
        Settle();
    }

    // The same path now answers with a success. The successor is present but empty, and the reward
    // items and experience are left out altogether.
    server.Route("POST", "/mission/reward",
                 testing::FakeResponse::Text(200, R"({"code":1000,"mission":{"type":2,"group_idx":1,"mission_idx":40001,)"
                                                  R"("state":3,"count":10},"next_mission":{},)"
                                                  R"("reward_currencies":{"coin":0,"coral":0,"pearl":1,"hook":0}})"));
    Tap(achieve->cells[0]->btnClaim.get());
    ASSERT_NE(Record(40001), nullptr) << "an empty successor is none";
    // Without a successor the record stays in the list and takes the state from the answer,
    // whereas a real successor would have removed it.
    EXPECT_EQ(Record(40001)->missionStatus, eMissionStatus::Complete);
    EXPECT_EQ(Record(40002), nullptr);
    EXPECT_NE(Cells(achieve->cells)[0].find("| 10 / 10 | 3"), std::string::npos) << Cells(achieve->cells)[0];
}

TEST_F(MissionScreensTest, TheFishingPagesStagePutsTheStripAtItsPlace) {
    // The popup as the fishing page opens it, on stage 505.
    Enter();
    // Opens the popup directly with its parameters, since the lobby's button gives no stage. Type
    // 0 is the stage tab.
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("mission_type", 0);
    parameters->Set("stage_index", 505);
    auto* popup = FlowNavigationHelper::PushPopup<Popup_Mission>(ePopupUi::Popup_Mission, parameters);
    ASSERT_NE(popup, nullptr);
    // The strip's position is read only after the popup has finished opening.
    Settle();
    EXPECT_EQ(popup->missionStageObj->nowTabStageIndex, 505);
    EXPECT_EQ(popup->missionStageObj->contentTab->GetComponent<engine::RectTransform>()->anchoredPosition.x, -600.0f);
}

TEST_F(MissionScreensTest, TheHelpListsTopicsOpensPagesAndComesBack) {
    Enter();
    Tap(Lobby()->_menuButton.get());
    Tap(Lobby()->_helpButton.get());
    auto* list = dynamic_cast<Popup_Help*>(Open("Popup_Help"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->helpListUnitList.size(), 10u);
    // The list counts from 0 and the topics from 1, so index 4 is topic 5.
    EXPECT_EQ(list->helpListUnitList[4]->textName->text, T("tb_Help_name_5", "Help"));

    // The first three tabs need no shift, and each page after them moves the row by 160: page 4
    // gives (4 - 3) * -160 = -160, and page 5 gives -320.
    struct Case {
        int page;
        float shift;
    } cases[] = {{3, 0.0f}, {4, -160.0f}, {5, -320.0f}};
    // Topic 5 has five pages.
    Tap(list->helpListUnitList[4].get());
    auto* page = dynamic_cast<Popup_HelpDetail*>(Open("Popup_HelpDetail"));
    ASSERT_NE(page, nullptr);
    // The detail replaces the list instead of covering it, so the earlier list pointer is not used
    // again; going back opens the list anew.
    EXPECT_EQ(Open("Popup_Help"), nullptr);
    EXPECT_EQ(page->_titleLbl->text, T("tb_Help_name_5", "Help"));
    EXPECT_EQ(page->_helpInfoLbl->text, T("Help_Info_5_1", "Help"));
    ASSERT_EQ(page->helpDetailTabListUnitList.size(), 5u);
    EXPECT_EQ(page->helpDetailTabListUnitList[2]->txtName[0]->text, T("Help_Detail_name_5_3", "Help"));
    // Tapping the selected tab changes nothing; another tab shows its page.
    Tap(page->helpDetailTabListUnitList[0]->buttons[1].get());
    EXPECT_EQ(page->nowHelpDetailType, 1);
    Tap(page->helpDetailTabListUnitList[2]->buttons[0].get());
    EXPECT_EQ(page->nowHelpDetailType, 3);
    EXPECT_EQ(page->_helpInfoLbl->text, T("Help_Info_5_3", "Help"));
    EXPECT_TRUE(page->helpDetailTabListUnitList[2]->buttons[1]->gameObject().activeSelf());
    EXPECT_FALSE(page->helpDetailTabListUnitList[0]->buttons[1]->gameObject().activeSelf());
    EXPECT_EQ(page->contentRectTransform->anchoredPosition.x, 0.0f) << "the row does not scroll on a tap";
    // Back lands on the list.
    Tap(page->_backButton.get());
    EXPECT_EQ(Top(), "Popup_Help");

    // Opened at a page, the row shifts to keep it in view.
    FlowNavigationHelper::Pop(Open("Popup_Help"));
    Settle();
    for (const auto& c : cases) {
        auto parameters = FlowNavigationHelper::SpawnParam();
        // The type is the topic and detail_type the page within it, both counted from 1.
        parameters->Set("type", 5);
        parameters->Set("detail_type", c.page);
        auto* shown = FlowNavigationHelper::PushPopup<Popup_HelpDetail>(ePopupUi::Popup_HelpDetail, parameters);
        ASSERT_NE(shown, nullptr);
        Settle();
        EXPECT_EQ(shown->contentRectTransform->anchoredPosition.x, c.shift) << c.page;
        // Close and back differ: back leads to the topic list, while close leaves no help screen
        // open.
        Tap(shown->_closeButton.get());
        EXPECT_EQ(Open("Popup_HelpDetail"), nullptr);
        EXPECT_EQ(Open("Popup_Help"), nullptr) << "close only pops";
    }
}

TEST_F(MissionScreensTest, TheMissionPopupsHelpButtonOpensItsPageAndBackGoesToTheList) {
    Enter();
    auto* popup = OpenMissions();
    ASSERT_NE(popup, nullptr);
    // The button is found by its object's name below the popup. A failed lookup would be caught by
    // the null check in Tap.
    auto* help = engine::FindWidget<engine::Button>(popup->gameObject(), "Button_Help");
    Tap(help);
    auto* page = dynamic_cast<Popup_HelpDetail*>(Open("Popup_HelpDetail"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tbHelp->Index, static_cast<int>(eHelp::Mission));
    // The text key shows where the button leads: topic 9, page 1.
    EXPECT_EQ(page->_helpInfoLbl->text, T("Help_Info_9_1", "Help"));
    // The list has not been open in this test, so going back opens it rather than uncovering an
    // earlier one.
    page->OnBackKey();
    Settle();
    EXPECT_EQ(Top(), "Popup_Help");
}

} // namespace

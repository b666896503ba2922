// Goods change hands once in the fish tank and the mission popups, in the
// whole client against the loopback game server answering from the bundled
// new-player scenario, the answer held back: a second tap in the same or the
// next frame, or the back key and the way back to the button, sends once,
// changes the wallet, the tank or the bag once and shows one notice; an
// answer after the tank was left opens nothing over the lobby.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/SceneManager.h"
#include "engine/services/HeadlessGameSignIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RecyclingScrollList.h"
#include "fishtank/FishTankViewModel.h"
#include "fishtank/scene/FishTank_Ui.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "items/InventoryViewModel.h"
#include "lobby/LobbyViewController.h"
#include "lobby/stages/SelectMapFishInfo.h"
#include "lobby/stages/SelectMapListUnit.h"
#include "lobby/stages/SelectMap_Ui.h"
#include "missions/MissionData.h"
#include "missions/screens/Popup_Mission.h"
#include "missions/screens/Popup_MissionStageInfo.h"
#include "missions/screens/Popup_MissionStageStory.h"
#include "player/PlayerViewModel.h"
#include "testing/GameScenario.h"
#include "tests/app/OpenPopups.h"
#include "tests/app/SlowAnswerFingers.h"

namespace {

using app_test::Finger;
using app_test::NameOf;
using nlohmann::json;
using Rivercast::FlowNavigationHelper;

json NewPlayer() {
    // The file is read again at each call and the routes are returned by value, so a caller may
    // edit its answer without changing what another test gets.
    std::ifstream in(testing::BundledNewPlayerScenario(app_test::SourceRoot()));
    return json::parse(in)["routes"];
}
json ScenarioAnswer(const std::string& path) {
    json route = NewPlayer()[path];
    // A route may hold a list of answers instead of one, and then the first is taken.
    if (route.is_array()) route = route[0];
    json answer = route["answer"];
    // The bodies given to Slow() carry no "code", so it is taken out here. The helpers that route
    // a login themselves put 1000 back.
    answer.erase("code");
    return answer;
}

std::shared_ptr<FishTankViewModel> Tanks() { return Rivercast::GameIoc::ViewModel().GetInstance<FishTankViewModel>(); }
int Pearls() { return Rivercast::GameIoc::PlayerViewModel()->GetPearl(); }
int Coins() { return Rivercast::GameIoc::PlayerViewModel()->GetCoin(); }
int Coral() { return Rivercast::GameIoc::PlayerViewModel()->GetCoral(); }
// The checks compare with the text the client's own localisation gives for the key, so a changed
// wording does not break them.
std::string Says(const std::string& key, Skerry::eTextCategory category) {
    return Skerry::QX_Localization::Instance().GetText(key, category);
}

// Declared early because the row's functions take the fixture by reference while the fixture's
// Rows() returns the rows.
class GoodsSlowAnswerTest;

// One button that moves goods, described as the steps the test runs in this order: reach, button,
// the presses with again between them where the finger asks for it, then check.
struct GoodsButton {
    const char* name;
    // The request that must have been sent exactly once when the presses are over.
    const char* path;
    std::function<void(GoodsSlowAnswerTest&)> reach;  // the answers, then up to the button's screen
    // A function and not a pointer, because the button does not exist until reach has opened its
    // screen.
    std::function<engine::GameObject*()> button;
    // Its lookups allow for nothing being there: the screen may have stayed open for its answer or
    // may have closed, and a tap that finds no target is a valid outcome. What counts is the
    // single request and the check.
    std::function<void(GoodsSlowAnswerTest&)> again;  // after the back key: the way back and the button once more
    std::function<void(GoodsSlowAnswerTest&)> check;  // the goods once, one notice, the screen
};

class GoodsSlowAnswerTest : public app_test::SlowAnswerFingers,
                            public ::testing::WithParamInterface<std::tuple<int, Finger>> {
public:
    GoodsSlowAnswerTest()
        : SlowAnswerFingers(testing::BundledNewPlayerScenario(app_test::SourceRoot()), "rc-goods-tank-missions") {}
    static std::vector<GoodsButton> Rows();

    static Rivercast::FishTank_Ui* Tank() {
        auto* page = FlowNavigationHelper::GetPageViewController<Rivercast::FishTank_Ui>(Rivercast::ePageUi::FishTank_Ui);
        // A page that exists but is hidden counts as absent, so a wait on Tank() lasts until the
        // tank is really shown.
        return page && page->IsVisible ? page : nullptr;
    }
    static engine::GameObject* OnTank(const std::string& path) {
        return Tank() ? app_test::FindOnScreen("FishTank_Ui", path) : nullptr;
    }
    // A tap that waits for the object to take it (blinds and fades).
    void TapWhenFree(engine::GameObject* go) {
        // A failed ASSERT in this helper ends the helper alone. The test asks HasFatalFailure()
        // after the whole way to the button, so no row has to ask after each tap.
        ASSERT_NE(go, nullptr);
        engine::EventSystem::TapResult tapped;
        // The condition itself does the tapping, and the wait ends at the first tap that is taken,
        // so the object is pressed once. The last refused result stays in "tapped" and names what
        // covered the object if time runs out.
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(tapped = engine::EventSystem::TryTap(*go)); }))
            << go->name() << " is covered by " << tapped.coveredBy;
        Settle(1.0, 3);
    }
    void EnterTank(bool fishList = true) {
        EnterLobby();
        auto* lobby = FlowNavigationHelper::GetPageViewController<LobbyViewController>(Rivercast::ePageUi::Lobby_Ui);
        ASSERT_NE(lobby, nullptr);
        TapWhenFree(&lobby->_fishTankButton->gameObject());
        ASSERT_TRUE(RunUntil([] { return Tank() != nullptr; }));
        Settle(1.0, 3);
        // The tutorial has a page for each press of its next button. The limit of five keeps a
        // popup that does not close from looping forever, and the line after it then fails with
        // the popup's name.
        for (int i = 0; i < 5 && TopName() == "Popup_ContentsTutorial"; ++i) TapOnTop("btnNext");
        ASSERT_EQ(TopName(), "FishTank_Ui");
        // Rows that work in the tank strip pass false and leave the fish list closed.
        if (fishList) TapWhenFree(OnTank("_slideButton")); // the fish list
    }
    // The tank strip's cell of the second tank (300 coral to buy).
    static engine::GameObject* SecondTankCell() {
        // Cells are counted from zero, so slotFishTank1 is the tank the server calls aquarium_idx
        // 2. Null when the tank page is not shown.
        auto* strip = OnTank("_fishTankListVc");
        return strip ? engine::FindChild(*strip, "slotFishTank1") : nullptr;
    }
    // The scenario's login with the player holding `coral` and these
    // missions, past the first lessons.
    void LoginWith(int coral, const json& missions = json()) {
        json lobby = ScenarioAnswer("/lobby");
        lobby["code"] = 1000;
        lobby["player"]["coral"] = coral;
        // The default argument is a null json, which leaves the scenario's level, lessons and
        // missions alone. An empty array is not null: it would raise the level and leave the
        // player without missions.
        if (!missions.is_null()) {
            lobby["player"]["level"] = 12;
            lobby["tutorial"]["current_step"] = 5;
            lobby["missions"] = missions;
        }
        // Must come before EnterLobby(), which logs in. It answers the same route as TwoTanks(),
        // so of the two the later call would win.
        server.Route("POST", "/lobby", testing::FakeResponse::Text(200, lobby.dump()));
    }
    // The lobby, then the first river's fishing page as a player reaches it,
    // up to the cast: the stage mission's story (or detail) that the page's
    // ready state opens.
    void FishTheFirstRiver(const json& missions, bool cast = true) {
        LoginWith(12, missions);
        EnterLobby();
        TapWhenFree(&LobbyPage()->_fishingButton->gameObject());
        auto* map = FlowNavigationHelper::GetPageViewController<SelectMap_Ui>(Rivercast::ePageUi::SelectMap_Ui);
        ASSERT_NE(map, nullptr);
        TapWhenFree(&map->listSelectMapListUnit[1]->_selectButton->gameObject());
        TapWhenFree(&map->_fishInfo->_startButton->gameObject());
        // The fishing page belongs to another scene, and its widgets can be looked up once that
        // scene is the active one.
        ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "InGame"; }));
        Settle(1.0, 3);
        // Without the cast the ready state is not entered, so no story or detail opens by itself
        // and the page's own mission button can be used.
        if (!cast) return;
        auto* start = engine::FindWidget<engine::Button>(FishingPage()->gameObject(), "Button_Start");
        ASSERT_NE(start, nullptr);
        // The order in the condition matters: the start button is tried only while neither popup
        // is open, so a popup that comes up first ends the wait without a further tap.
        ASSERT_TRUE(RunUntil([&] { return Story() || StageInfo() || engine::EventSystem::TryTap(start->gameObject()); }));
        // The result is not asserted here, since a story or a detail may follow. ReadTheStory()
        // and the rows' own ASSERTs fail if neither came.
        pump->Until([] { return Story() != nullptr || StageInfo() != nullptr; }, 300);
        Settle(1.0, 3);
    }
    static Skerry::ViewController* FishingPage() {
        return FlowNavigationHelper::GetPageViewController<Skerry::ViewController>(Rivercast::ePageUi::InGame_Ui);
    }
    static Popup_MissionStageStory* Story() {
        // Null passes through the cast as null, so a closed popup and a hidden one both read as
        // "no story".
        auto* view = app_test::OpenScreen("Popup_MissionStageStory");
        auto* story = dynamic_cast<Popup_MissionStageStory*>(view);
        return story && story->IsVisible ? story : nullptr;
    }
    static Popup_MissionStageInfo* StageInfo() {
        return dynamic_cast<Popup_MissionStageInfo*>(app_test::OpenScreen("Popup_MissionStageInfo"));
    }
    // The story read to its end (each line typed out, then next), up to the
    // stage mission's detail, shown and taking taps.
    void ReadTheStory() {
        // The story is asked for anew at each step because the tap on its last line closes it.
        // Both limits, eight lines and 2000 frames for each, turn a story that hangs into a
        // failure at the ASSERT below instead of an endless loop.
        for (int line = 0; line < 8 && Story(); ++line) {
            for (int i = 0; i < 2000 && Story() && !Story()->typer.IsComplete(); ++i) pump->Frame();
            // A tap that is refused is not an error: the line is still complete on the next round
            // and the button is tried again.
            if (auto* story = Story()) engine::EventSystem::TryTap(story->btnNext->gameObject());
            pump->Frames(2);
        }
        // Also holds when no story was shown and the detail opened directly, as the loop is then
        // skipped.
        ASSERT_TRUE(pump->Until([] { return StageInfo() != nullptr; }, 300)) << TopName();
        // Gives the detail the frames to finish showing before a row looks at its buttons or
        // presses them.
        pump->Frames(30);
    }
    // The fishing page's stage mission button, when it shows.
    static engine::GameObject* StageMissionButton() {
        auto* page = FishingPage();
        auto* button = page ? engine::FindChild(page->gameObject(), "Button_stageMissionInfo") : nullptr;
        // A hidden button is returned as null, so the row for giving up a mission can test that
        // the button has gone by comparing with null.
        return button && button->activeSelf() ? button : nullptr;
    }
    static std::string FishingPageText(const std::string& name) {
        auto* page = FishingPage();
        auto* text = page ? engine::FindWidget<engine::Text>(page->gameObject(), name) : nullptr;
        return text ? text->text : "(none)";
    }
    // The scenario's login with the second tank open too.
    void TwoTanks() {
        json lobby = ScenarioAnswer("/lobby");
        lobby["code"] = 1000;
        // The new tank is open, empty and not selected, so a fish can be moved into it without a
        // purchase first.
        lobby["aquariums"].push_back(
            {{"aquarium_idx", 2}, {"slot_count", 10}, {"cur_count", 0}, {"extend", 0}, {"selected", false}});
        server.Route("POST", "/lobby", testing::FakeResponse::Text(200, lobby.dump()));
    }
    void EnterMissions(int tab) {
        EnterLobby();
        OpenMissions(tab);
    }
    void OpenMissions(int tab) {
        auto* lobby = FlowNavigationHelper::GetPageViewController<LobbyViewController>(Rivercast::ePageUi::Lobby_Ui);
        ASSERT_NE(lobby, nullptr);
        TapWhenFree(&lobby->_missionButton->gameObject());
        ASSERT_EQ(TopName(), "Popup_Mission");
        // Tab 0 means the tab the popup opens on, which needs no press.
        if (tab > 0) { ASSERT_TRUE(TapOnTop("Button_Tab_off_" + std::to_string(tab))); }
    }
    // The move popup's "move here" button of a tank cell.
    static engine::GameObject* MoveHere(int cell) {
        // Gives null unless the move popup is the top screen, so a press after the popup has
        // closed finds nothing instead of an old cell. The cell index counts from zero: 1 is the
        // second tank.
        auto* top = TopName() == "Popup_FishTankChange" ? TopRoot() : nullptr;
        auto* scroll = top ? engine::FindChild(*top, "_scrollRect") : nullptr;
        auto* list = scroll ? scroll->GetComponent<engine::RecyclingScrollList>() : nullptr;
        auto* go = list ? list->CellAt(cell) : nullptr;
        return go ? engine::FindChild(*go, "BtnChange") : nullptr;
    }
    // The way back to a mission tab as a quick finger takes it while the
    // claim is out: the lobby's button, the popup opened by the list's
    // (fast) answer and its show let run, then the tab.
    void BackToMissions(int tab) {
        // If the popup stayed open for its answer, the way through the lobby is skipped and just
        // the tab is chosen again.
        if (!IsOpen("Popup_Mission")) {
            auto* lobby = LobbyPage();
            // A lobby button that is covered or missing ends the way back quietly: the finger
            // could not have got through, and the row's check still judges the result.
            if (!lobby || engine::EventSystem::TryTap(lobby->_missionButton->gameObject()).kind != TapKind::Tapped) return;
            RunUntil([] { return IsOpen("Popup_Mission"); }, 5);
        }
        // Lets the popup's show run before the tab is pressed, as a press during it may be
        // refused.
        pump->Frames(20);
        if (tab > 0) TryTapOnTop("Button_Tab_off_" + std::to_string(tab));
    }
    static Popup_Mission* Missions() { return dynamic_cast<Popup_Mission*>(app_test::OpenScreen("Popup_Mission")); }
    static MissionDataInfo* Mission(int index) {
        // Returns a pointer into the data manager's own list, or null when the mission is not in
        // it. Claims and give-ups change that list, so the checks look the mission up again
        // instead of keeping the pointer.
        for (const auto& info : Skerry::QX_DataManager::Instance().missionData->missionDataList)
            if (info->missionIndex == index) return info.get();
        return nullptr;
    }
};

// The move's answer: the Silver Dace (502) now in the second tank.
json SilverDaceMoved() {
    // The list of tanks is empty and the fish's own record names tank 2, so the fish counts the
    // check reads have to follow from that one record.
    return json::parse(R"({"aquariums":[],"fish":{"idx":502,"aquarium_idx":2,)"
                       R"("fish_idx":10102,"fish_rarity":1,"fish_length":3600,"stage_idx":1,)"
                       R"("coin":40,"max_growth_coin":120,"is_lock":false,)"
                       R"("start_time":"2026-12-27 09:01:00","max_time":"2026-12-28 09:01:00",)"
                       R"("created":"2026-12-27 09:01:00"}})");
}


// The first achievement's claim answered: ten pearls, and its successor
// (40002, 12 of 50) in its place.
json AchievementClaimed() {
    json answer = ScenarioAnswer("/mission/reward"); // the daily's: its purse and fields
    // The daily claim's answer gives the shape, and the mission, its successor and the purse are
    // written over. State 3 marks the claimed mission and state 1 the running one, which the check
    // reads as Progress. The count of 12 goes on to the successor.
    answer["mission"] = {{"type", 2}, {"group_idx", 1}, {"mission_idx", 40001}, {"state", 3}, {"count", 12}};
    answer["next_mission"] = {{"type", 2}, {"group_idx", 1}, {"mission_idx", 40002}, {"state", 1}, {"count", 12}};
    answer["player"]["coin"] = 1500;
    // The player's purse is a total and reward_currencies is the gain: 60 pearls and the ten won
    // make 70. Counting the reward on top of the purse would show 80.
    answer["player"]["pearl"] = 70;
    answer["reward_currencies"] = {{"coin", 0}, {"coral", 0}, {"pearl", 10}, {"hook", 0}};
    return answer;
}

// Builds a new table at each call, for the range, for the names and for each test, so the order of
// the rows must not change between calls. As a member function it also gives its lambdas the
// fixture's access to the base's members.
std::vector<GoodsButton> GoodsSlowAnswerTest::Rows() {
    using T = GoodsSlowAnswerTest;
    return {
        {"TankSlotPurchase", "/aquarium/extend",
         [](T& t) {
             // The slow answer is in place before the client starts, and it holds for this path
             // alone, so the way to the button runs at normal speed.
             t.Slow("/aquarium/extend", ScenarioAnswer("/aquarium/extend"));
             t.EnterTank();
             // Slots are counted from zero: the tank's ten are slot0 to slot9, and slot10 is the
             // cell that offers more.
             t.TapWhenFree(engine::FindChild(*T::OnTank("slot10"), "_addSlotButton"));
             ASSERT_EQ(T::TopName(), "Popup_FishTankSlotBuy");
         },
         [] { return T::OnTop("Button_Ok"); },
         [](T& t) {
             // The strip's own add-slot button of the tank (the list's
             // add-slot cell lies below the screen, out of a finger's reach).
             if (auto* strip = T::OnTank("_fishTankListVc"))
                 if (auto* cell = engine::FindChild(*strip, "slotFishTank0"))
                     if (auto* add = engine::FindChild(*cell, "_addSlotButton")) engine::EventSystem::TryTap(*add);
             // The purchase popup needs some frames to open before its button can be found on top.
             t.pump->Frames(3);
             t.TryTapOnTop("Button_Ok");
         },
         [](T&) {
             // Ten slots and the two bought make 12. A purchase applied twice would show 14.
             EXPECT_EQ(Tanks()->GetFishTankSlotCount(*Tanks()->GetFishTankInfo(1)), 12) << "two slots bought once";
             EXPECT_EQ(Pearls(), 50) << "the answer's purse, once";
             EXPECT_LE(T::OpenCount("Popup_Lobby"), 1) << "one notice";
             // Two measures of the same rule: the line above limits the notices open now, and this
             // one counts those that carried the purchase's text.
             EXPECT_EQ(T::NoticesSaying(Says("Common_Result_Buy_Slot", Skerry::eTextCategory::Common)), 1);
             EXPECT_EQ(T::OpenCount("Popup_FishTankSlotBuy"), 0) << "the purchase popup closed";
             auto* strip = T::OnTank("_fishTankListVc");
             auto* first = strip ? engine::FindChild(*strip, "slotFishTank0") : nullptr;
             ASSERT_NE(first, nullptr);
             // Three fish in twelve slots: the purchase changes the second number and leaves the
             // fish alone.
             EXPECT_EQ(engine::FindWidget<engine::Text>(*first, "textFishCount")->text, "3/12");
             // Counted from zero, slot11 is the twelfth slot, so the open list has been built
             // again with the new size.
             EXPECT_NE(T::OnTank("slot11"), nullptr) << "the list shows the twelve slots";
         }},
        {"FishMove", "/fishTank/moveFish",
         [](T& t) {
             // The login with two tanks has to be routed before EnterTank(), which starts the
             // client and reads it.
             t.TwoTanks();
             t.Slow("/fishTank/moveFish", SilverDaceMoved());
             t.EnterTank();
             t.TapWhenFree(T::OnTank("slot1"));
             t.TapWhenFree(T::OnTank("_changeFishTankButton"));
             ASSERT_EQ(T::TopName(), "Popup_FishTankChange");
         },
         [] { return T::MoveHere(1); },
         [](T& t) {
             // The popup is opened again from the fish's detail if that button can still be
             // reached. Each lookup is guarded because the move popup may have stayed on top of
             // it.
             if (auto* b = T::OnTank("_changeFishTankButton")) engine::EventSystem::TryTap(*b);
             t.pump->Frames(3);
             if (auto* b = T::MoveHere(1)) engine::EventSystem::TryTap(*b);
         },
         [](T&) {
             EXPECT_EQ(Tanks()->GetHaveFishInfo(502)->fishTankIndex, 2);
             EXPECT_LE(T::OpenCount("Popup_Lobby"), 1) << "one notice";
             EXPECT_EQ(T::NoticesSaying("The fish has moved to its new tank."), 1);
             EXPECT_EQ(T::OpenCount("Popup_FishTankChange"), 0) << "the move popup closed";
             // The first tank held three fish, so one move leaves two.
             EXPECT_EQ(Tanks()->GetFishCountForFishTank(1), 2) << "the first tank keeps two fish";
         }},
        {"FishSaleFromTheDetail", "/fishTank/sell",
         [](T& t) {
             t.Slow("/fishTank/sell", ScenarioAnswer("/fishTank/sell"));
             t.EnterTank();
             t.TapWhenFree(T::OnTank("slot1"));
             t.TapWhenFree(T::OnTank("_sellButton"));
             ASSERT_EQ(T::TopName(), "Popup_FishTankSellFish");
         },
         [] { return T::OnTop("_okButton"); },
         [](T& t) {
             t.TryTapOnTop("_sellButton");
             t.TryTapOnTop("_okButton");
         },
         [](T&) {
             // The fish's record must be gone from the model, not merely from the list on screen.
             EXPECT_EQ(Tanks()->GetHaveFishInfo(502), nullptr) << "the Silver Dace sold";
             EXPECT_EQ(Coins(), 1590);
             EXPECT_LE(T::OpenCount("Popup_Lobby"), 1) << "one notice";
         }},
        {"DailyMissionClaim", "/mission/reward",
         [](T& t) {
             json answer = ScenarioAnswer("/mission/reward");
             // The scenario's answer is given an item stack of four, so that the bag, and not just
             // the purse, would show a reward applied twice: 3 + 4 = 7, against 11.
             answer["reward_items"] = json::array({{{"idx", 77}, {"item_type", 9}, {"item_idx", 9001}, {"is_equip", false},
                                                    {"reinforce", 0}, {"durability", 0}, {"count", 4}, {"tier", 1}}});
             t.Slow("/mission/reward", answer);
             t.EnterMissions(1);
             // Makes sure the tab offers a claim at all. Without it the press would be handed a
             // null button.
             ASSERT_NE(app_test::FindShownFirst(T::TopRoot(), "btnClaim"), nullptr);
         },
         [] { return app_test::FindShownFirst(T::TopRoot(), "btnClaim"); },
         [](T& t) {
             t.BackToMissions(1);
             t.TryTapOnTop("btnClaim");
         },
         [](T&) {
             EXPECT_EQ(T::Mission(30002)->missionStatus, eMissionStatus::Complete);
             EXPECT_EQ(Rivercast::GameIoc::InventoryViewModel()->GetItemCount(9001, 9), 7) << "three held, and the reward's four once";
             EXPECT_LE(T::OpenCount("Popup_MissionRewardReceiveNotify"), 1) << "one notice";
             if (!T::IsOpen("Popup_Mission")) {
                 EXPECT_FALSE(T::IsOpen("Popup_MissionRewardReceiveNotify")) << "no notice over the lobby";
             }
             EXPECT_EQ(T::OpenCount("Popup_MissionRewardReceiveNotify"), 1) << "the claim's notice, once";
             ASSERT_NE(T::Missions(), nullptr) << "the popup stayed for its answer";
             EXPECT_EQ(T::Missions()->missionDailyObj->textProgress->text, "2 / 3");
         }},
        {"TankPurchase", "/aquarium/buy",
         [](T& t) {
             // One tank costs 300 coral, so 350 pays for one and leaves 50, which is not enough
             // for another. The missions argument is left out, so the player's level stays as in
             // the scenario.
             t.LoginWith(350);
             // The slot purchase's answer lends its other fields. The tank in it is replaced by
             // the second one, open and empty, and the fish list is emptied.
             json bought = ScenarioAnswer("/aquarium/extend");
             bought.erase("aquarium");
             bought["player"]["coral"] = 50;
             bought["aquarium"] = {{"aquarium_idx", 2}, {"slot_count", 10}, {"cur_count", 0}, {"extend", 0}, {"selected", false}};
             bought["fishes"] = json::array();
             t.Slow("/aquarium/buy", bought);
             t.EnterTank(false);
             // Checked before the next line looks for the price button inside the cell.
             ASSERT_NE(T::SecondTankCell(), nullptr);
             t.TapWhenFree(engine::FindChild(*T::SecondTankCell(), "_buyButton"));
             ASSERT_EQ(T::TopName(), "Popup_FishTankBuy");
         },
         [] { return T::OnTop("Button_Ok"); },
         [](T& t) {
             if (auto* cell = T::SecondTankCell())
                 if (auto* buy = engine::FindChild(*cell, "_buyButton")) engine::EventSystem::TryTap(*buy);
             t.TryTapOnTop("Button_Ok");
         },
         [](T&) {
             // Fatal on failure, as the next line reads through the pointer.
             ASSERT_NE(Tanks()->GetFishTankInfo(2), nullptr);
             EXPECT_TRUE(Tanks()->GetFishTankInfo(2)->isOpen);
             EXPECT_EQ(Coral(), 50) << "one tank's 300 coral";
             EXPECT_EQ(T::NoticesSaying("The fish tank is yours."), 1);
             EXPECT_EQ(T::OpenCount("Popup_FishTankBuy"), 0) << "the purchase popup closed";
             auto* cell = T::SecondTankCell();
             ASSERT_NE(cell, nullptr);
             // Asks for the button's state in the whole hierarchy, so it also counts as hidden
             // when a parent was switched off.
             EXPECT_FALSE(engine::FindChild(*cell, "_buyButton")->activeInHierarchy()) << "bought: no price on the strip";
             EXPECT_TRUE(engine::FindChild(*cell, "_enterButton")->activeInHierarchy());
             EXPECT_EQ(engine::FindWidget<engine::Text>(*cell, "textFishCount")->text, "0/10");
         }},
        {"AchievementClaim", "/mission/reward",
         [](T& t) {
             t.Slow("/mission/reward", AchievementClaimed());
             t.EnterMissions(2);
             ASSERT_NE(app_test::FindShownFirst(T::TopRoot(), "btnClaim"), nullptr);
         },
         [] { return app_test::FindShownFirst(T::TopRoot(), "btnClaim"); },
         [](T& t) {
             t.BackToMissions(2);
             t.TryTapOnTop("btnClaim");
         },
         [](T&) {
             // A claimed achievement leaves the list, while a claimed daily mission stays in it as
             // Complete. That is why this row expects null where the daily row reads a status.
             EXPECT_EQ(T::Mission(40001), nullptr) << "the claimed record goes";
             ASSERT_NE(T::Mission(40002), nullptr) << "its successor takes its place";
             EXPECT_EQ(T::Mission(40002)->missionStatus, eMissionStatus::Progress);
             EXPECT_EQ(Pearls(), 70) << "the ten pearls once";
             EXPECT_EQ(T::OpenCount("Popup_MissionRewardReceiveNotify"), 1) << "the claim's notice, once";
             ASSERT_NE(T::Missions(), nullptr) << "the popup stayed for its answer";
             const auto& cells = T::Missions()->missionAchieveObj->cells;
             // Fatal on failure because cell 0 is read below. Two cells would mean that the
             // successor was added next to the old entry instead of in its place.
             ASSERT_EQ(cells.size(), 1u);
             EXPECT_EQ(cells[0]->missionDataInfo->missionIndex, 40002);
             EXPECT_EQ(cells[0]->txtTitle->text, Says("MissionTitle_40002", Skerry::eTextCategory::MissionTitle));
             EXPECT_EQ(cells[0]->txtAchieveCount->text, "12 / 50");
         }},
        {"DailyAllCompleteClaim", "/mission/reward",
         [](T& t) {
             // Replaces the mission list so that the daily tab opens with its all-complete reward
             // ready to claim, which the ASSERT on the button confirms before the press. Mission
             // 30011 is the one that this button claims.
             t.server.Route("POST", "/mission",
                            testing::FakeResponse::Text(200, R"({"code":1000,"missions":[)"
                                                             R"({"type":1,"group_idx":1,"mission_idx":30001,"state":3,"count":3},)"
                                                             R"({"type":1,"group_idx":6,"mission_idx":30010,"state":1,"count":0},)"
                                                             R"({"type":1,"group_idx":3,"mission_idx":30011,"state":1,"count":0}]})"));
             json answer = ScenarioAnswer("/mission/reward");
             answer["mission"] = {{"type", 1}, {"group_idx", 3}, {"mission_idx", 30011}, {"state", 3}, {"count", 0}};
             answer["player"]["coin"] = 1500;
             // 60 pearls and the five won make 65. A second reward would show 70.
             answer["player"]["pearl"] = 65;
             answer["reward_currencies"] = {{"coin", 0}, {"coral", 0}, {"pearl", 5}, {"hook", 0}};
             t.Slow("/mission/reward", answer);
             t.EnterMissions(1);
             ASSERT_NE(T::Missions(), nullptr);
             ASSERT_TRUE(T::Missions()->missionDailyObj->buttonAllCompleteReward->interactable());
         },
         [] { return &T::Missions()->missionDailyObj->buttonAllCompleteReward->gameObject(); },
         [](T& t) {
             t.BackToMissions(1);
             t.TryTapOnTop("Button_AllCompleteReward");
         },
         [](T&) {
             EXPECT_EQ(T::Mission(30011)->missionStatus, eMissionStatus::Complete);
             EXPECT_EQ(Pearls(), 65) << "the five pearls once";
             EXPECT_EQ(T::OpenCount("Popup_MissionRewardReceiveNotify"), 1) << "the claim's notice, once";
             ASSERT_NE(T::Missions(), nullptr) << "the popup stayed for its answer";
             auto* daily = T::Missions()->missionDailyObj.get();
             EXPECT_EQ(daily->TextAllCompleteReward->text, Says("Mission_Button_3", Skerry::eTextCategory::Mission));
             EXPECT_FALSE(daily->buttonAllCompleteReward->interactable()) << "claimed: nothing more to claim";
         }},
        {"StageMissionAccept", "/mission/accept",
         [](T& t) {
             t.Slow("/mission/accept", ScenarioAnswer("/mission/accept")); // 1002 running
             // State 0 is a mission on offer and not yet accepted, so the cast brings up its
             // story, and the detail after it shows the accept button.
             t.FishTheFirstRiver(json::array({{{"type", 0}, {"group_idx", 2}, {"mission_idx", 1002}, {"state", 0}, {"count", 0}}}));
             t.ReadTheStory();
             ASSERT_NE(T::StageInfo(), nullptr);
             ASSERT_TRUE(T::StageInfo()->btnAccept->gameObject().activeInHierarchy());
         },
         [] { return &T::StageInfo()->btnAccept->gameObject(); },
         [](T& t) { t.TryTapOnTop("Button_Accept"); },
         [](T&) {
             EXPECT_EQ(T::Mission(1002)->missionStatus, eMissionStatus::Progress);
             EXPECT_EQ(T::StageInfo(), nullptr) << "the detail closed at its answer";
             EXPECT_EQ(T::OpenCount("Popup_MissionStageInfo"), 0);
         }},
        {"StageMissionGiveUp", "/mission/giveup",
         [](T& t) {
             t.Slow("/mission/giveup", json{{"mission", {{"type", 0}, {"group_idx", 1}, {"mission_idx", 1001}, {"state", 0}, {"count", 0}}}});
             // State 1 is a running mission. The page shows its button without a cast, and the
             // detail is opened from there, so no story has to be read.
             t.FishTheFirstRiver(json::array({{{"type", 0}, {"group_idx", 1}, {"mission_idx", 1001}, {"state", 1}, {"count", 0}}}),
                                 false);
             ASSERT_NE(T::StageMissionButton(), nullptr);
             t.TapWhenFree(T::StageMissionButton());
             ASSERT_NE(T::StageInfo(), nullptr);
             // The detail has just been opened, and these frames let it finish showing before its
             // button is pressed.
             t.pump->Frames(30);
         },
         [] { return &T::StageInfo()->btnGiveUp->gameObject(); },
         [](T& t) {
             if (auto* button = T::StageMissionButton()) engine::EventSystem::TryTap(*button);
             t.pump->Frames(20);
             t.TryTapOnTop("Button_GiveUp");
         },
         [](T&) {
             // The answer sends the mission back in state 0, and the client takes its record out
             // of the list instead of keeping it as an offer.
             EXPECT_EQ(T::Mission(1001), nullptr) << "given up: the mission goes";
             EXPECT_EQ(T::StageInfo(), nullptr) << "the detail closed at its answer";
             EXPECT_EQ(T::StageMissionButton(), nullptr) << "the page's mission button goes with it";
         }},
        {"StageMissionClaim", "/mission/reward",
         [](T& t) {
             json answer = ScenarioAnswer("/mission/reward");
             answer["mission"] = {{"type", 0}, {"group_idx", 2}, {"mission_idx", 1002}, {"state", 3}, {"count", 2}};
             answer["player"]["coin"] = 1500;
             answer["player"]["pearl"] = 65;
             answer["reward_currencies"] = {{"coin", 0}, {"coral", 0}, {"pearl", 5}, {"hook", 0}};
             t.Slow("/mission/reward", answer);
             // Mission 1001 is already claimed (state 3) and 1002 is finished but not claimed
             // (state 2), so this claim completes the stage and the all-clear popup has to follow.
             t.FishTheFirstRiver(json::array({{{"type", 0}, {"group_idx", 1}, {"mission_idx", 1001}, {"state", 3}, {"count", 3}},
                                              {{"type", 0}, {"group_idx", 2}, {"mission_idx", 1002}, {"state", 2}, {"count", 2}}}));
             t.ReadTheStory();
             ASSERT_NE(T::StageInfo(), nullptr);
             ASSERT_TRUE(T::StageInfo()->btnClaim->gameObject().activeInHierarchy());
         },
         [] { return &T::StageInfo()->btnClaim->gameObject(); },
         [](T& t) { t.TryTapOnTop("Button_Claim"); },
         [](T& t) {
             EXPECT_EQ(T::Mission(1002)->missionStatus, eMissionStatus::Complete);
             EXPECT_EQ(Pearls(), 65) << "the five pearls once";
             // Fatal on failure because the notice is read and closed below.
             ASSERT_EQ(T::OpenCount("Popup_MissionRewardReceiveNotify"), 1) << "the claim's notice, once";
             // The notice closed: the stage is all clear, shown once, the
             // page's done action handed on by the claim's one answer.
             auto* notice = app_test::OpenScreen("Popup_MissionRewardReceiveNotify");
             t.TapWhenFree(engine::FindChild(notice->gameObject(), "_okButton"));
             t.pump->Frames(10);
             // The detail must not come back once the notice is closed. A done action handed on
             // twice could show as a second all-clear popup.
             EXPECT_EQ(T::OpenCount("Popup_MissionStageInfo"), 0);
             EXPECT_EQ(T::OpenCount("Popup_StageClear"), 1);
         }},
    };
}

TEST_P(GoodsSlowAnswerTest, SendsOnceAndChangesTheGoodsOnce) {
    const auto& [index, finger] = GetParam();
    // Taken by value, because Rows() returns a temporary table that is gone at the end of this
    // line.
    const GoodsButton row = Rows()[static_cast<std::size_t>(index)];
    row.reach(*this);
    // A failed ASSERT inside reach ends that function alone. Without this stop the next line would
    // ask for the button of a screen that did not open.
    if (HasFatalFailure()) return;
    // The button is looked up here, after reach has opened its screen. The way back is passed as a
    // function, to be run between the presses where the finger calls for it.
    Press(row.button(), finger, [&] { row.again(*this); });
    if (HasFatalFailure()) return;
    // Counted before the row's check, so a second request is reported even if the goods came out
    // right.
    EXPECT_EQ(Sent(row.path), 1u) << row.path;
    row.check(*this);
}

// Ten rows, with indexes 0 to 9, and three fingers give thirty tests. The upper bound follows the
// table, so a new row is tested with each finger without a change here.
INSTANTIATE_TEST_SUITE_P(
    TankAndMissionButtons, GoodsSlowAnswerTest,
    ::testing::Combine(::testing::Range(0, static_cast<int>(GoodsSlowAnswerTest::Rows().size())),
                       ::testing::Values(Finger::TwiceInOneFrame, Finger::TwiceInTwoFrames, Finger::BackKeyThenAgain)),
    [](const ::testing::TestParamInfo<std::tuple<int, Finger>>& info) {
        // The row's name and the finger's name make the test's name, such as FishMove followed by
        // the finger, so two rows must not share a name.
        return std::string(GoodsSlowAnswerTest::Rows()[static_cast<std::size_t>(std::get<0>(info.param))].name) + "_" +
               NameOf(std::get<1>(info.param));
    });

// A fish sold from its detail, and the tank left for the lobby before the
// answer: the coins and the fish's leaving reach the models; no list
// rebuild, bubble or "sold" notice shows over the lobby.
class TankLeftBeforeTheAnswerTest : public GoodsSlowAnswerTest {};

// Borrows the parameterised fixture for its helpers. A TEST_F has no parameter, so nothing called
// from here may use GetParam().
TEST_F(TankLeftBeforeTheAnswerTest, TheSaleReachesTheModelsAndNothingOpensOverTheLobby) {
    Slow("/fishTank/sell", ScenarioAnswer("/fishTank/sell"));
    EnterTank();
    TapWhenFree(OnTank("slot1"));
    TapWhenFree(OnTank("_sellButton"));
    ASSERT_EQ(TopName(), "Popup_FishTankSellFish");
    // Tapped directly and not through TapWhenFree(), which lets the client settle afterwards and
    // so could let the answer in before the tank is left.
    ASSERT_TRUE(engine::EventSystem::TryTap(*OnTop("_okButton")));
    // The tank's way out, as its top bar's back button takes it.
    FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby);
    // The answer must find the lobby in place of the tank, so the test goes on when the scene has
    // really changed.
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Lobby"; }));
    Settle(1.0, 3);
    // The sale has to have been sent before the tank was left, otherwise the checks below would
    // say nothing about a late answer.
    ASSERT_EQ(Sent("/fishTank/sell"), 1u);
    EXPECT_EQ(Tanks()->GetHaveFishInfo(502), nullptr);
    EXPECT_EQ(Coins(), 1590);
    // The model checks above show that the answer was taken in, so an empty lobby here means that
    // it was handled without a screen and not that it was lost.
    EXPECT_EQ(TopName(), "Lobby_Ui") << "nothing of the tank over the lobby";
    EXPECT_FALSE(IsOpen("Popup_Lobby"));
}

// An achievement claimed, and the other sub-tab chosen past the overlay
// while the claim is out: the answer puts the successor in the claimed
// mission's own tab, the tab shown keeps its own list, and the pearls come
// once.
class TabChangedWhileTheClaimIsOutTest : public GoodsSlowAnswerTest {};

TEST_F(TabChangedWhileTheClaimIsOutTest, TheSuccessorTakesTheClaimedMissionsPlaceNotTheShownTabs) {
    Slow("/mission/reward", AchievementClaimed());
    EnterMissions(2);
    // Kept across the claim, which is valid as long as the popup stays open for its answer.
    auto* achieve = Missions()->missionAchieveObj.get();
    // The claim starts in the first sub-tab. The answer must find its way back to this one,
    // whatever tab is shown by then.
    ASSERT_EQ(achieve->nowTabIndex, 0);
    ASSERT_EQ(TapNow(app_test::FindShownFirst(TopRoot(), "btnClaim")), TapKind::Tapped);
    engine::Button* other = achieve->achieveMissionTabListUnitList[1]->buttons[0].get();
    // A press through the raycast must be refused while the claim is out, so this path cannot
    // change the tab.
    EXPECT_NE(TapNow(&other->gameObject()), TapKind::Tapped) << "the sub-tab changed while the claim was out";
    other->onClick.Invoke(); // past the overlay, as a press the raycast never sees
    // Confirms that the tab has changed before the answer comes. If it had not, the rest would
    // pass without testing the case.
    ASSERT_EQ(achieve->nowTabIndex, 1);
    AwaitAnswers();
    EXPECT_EQ(Sent("/mission/reward"), 1u);
    // The request names the mission that was tapped, not one from the tab shown afterwards.
    EXPECT_NE(Bodies("/mission/reward").front().find("\"mission_idx\":40001"), std::string::npos);
    EXPECT_EQ(Mission(40001), nullptr);
    ASSERT_NE(Mission(40002), nullptr);
    // 60 pearls and the ten won, once, although the tab shown at the answer was another.
    EXPECT_EQ(Pearls(), 70);
    ASSERT_EQ(OpenCount("Popup_MissionRewardReceiveNotify"), 1);
    ASSERT_EQ(achieve->cells.size(), 1u);
    EXPECT_EQ(achieve->cells[0]->missionDataInfo->missionIndex, 40003) << "the shown tab keeps its own mission";

    // The notice lies over the popup, so it is closed before the first sub-tab can be pressed.
    TapWhenFree(engine::FindChild(app_test::OpenScreen("Popup_MissionRewardReceiveNotify")->gameObject(), "_okButton"));
    TapWhenFree(&achieve->achieveMissionTabListUnitList[0]->buttons[0]->gameObject());
    ASSERT_EQ(achieve->cells.size(), 1u);
    // Shows that the successor was kept for the first tab while the second was on screen: the list
    // is filled from the mission data when the tab is chosen again.
    EXPECT_EQ(achieve->cells[0]->missionDataInfo->missionIndex, 40002) << "the successor in the claimed one's tab";
    EXPECT_EQ(achieve->cells[0]->txtAchieveCount->text, "12 / 50");
}

} // namespace

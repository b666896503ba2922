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
#include "engine/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RecyclingScrollList.h"
#include "fishtank/FishTankViewModel.h"
#include "fishtank/scene/FishTank_Ui.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "items/InventoryViewModel.h"
#include "lobby/LobbyViewController.h"
#include "missions/MissionData.h"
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
    std::ifstream in(testing::BundledNewPlayerScenario(app_test::SourceRoot()));
    return json::parse(in)["routes"];
}
json ScenarioAnswer(const std::string& path) {
    json route = NewPlayer()[path];
    if (route.is_array()) route = route[0];
    json answer = route["answer"];
    answer.erase("code");
    return answer;
}

std::shared_ptr<FishTankViewModel> Tanks() { return Rivercast::GameIoc::ViewModel().GetInstance<FishTankViewModel>(); }
int Pearls() { return Rivercast::GameIoc::PlayerViewModel()->GetPearl(); }
int Coins() { return Rivercast::GameIoc::PlayerViewModel()->GetCoin(); }

class GoodsSlowAnswerTest;

struct GoodsButton {
    const char* name;
    const char* path;
    std::function<void(GoodsSlowAnswerTest&)> reach;  // the answers, then up to the button's screen
    std::function<engine::GameObject*()> button;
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
        return page && page->IsVisible ? page : nullptr;
    }
    static engine::GameObject* OnTank(const std::string& path) {
        return Tank() ? app_test::FindOnScreen("FishTank_Ui", path) : nullptr;
    }
    // A tap that waits for the object to take it (blinds and fades).
    void TapWhenFree(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        engine::EventSystem::TapResult tapped;
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(tapped = engine::EventSystem::TryTap(*go)); }))
            << go->name() << " is covered by " << tapped.coveredBy;
        Settle(1.0, 3);
    }
    void EnterTank() {
        EnterLobby();
        auto* lobby = FlowNavigationHelper::GetPageViewController<LobbyViewController>(Rivercast::ePageUi::Lobby_Ui);
        ASSERT_NE(lobby, nullptr);
        TapWhenFree(&lobby->_fishTankButton->gameObject());
        ASSERT_TRUE(RunUntil([] { return Tank() != nullptr; }));
        Settle(1.0, 3);
        for (int i = 0; i < 5 && TopName() == "Popup_ContentsTutorial"; ++i) TapOnTop("btnNext");
        ASSERT_EQ(TopName(), "FishTank_Ui");
        TapWhenFree(OnTank("_slideButton")); // the fish list
    }
    // The scenario's login with the second tank open too.
    void TwoTanks() {
        json lobby = ScenarioAnswer("/lobby");
        lobby["code"] = 1000;
        lobby["aquariums"].push_back(
            {{"aquarium_idx", 2}, {"slot_count", 10}, {"cur_count", 0}, {"extend", 0}, {"selected", false}});
        server.Route("POST", "/lobby", testing::FakeResponse::Text(200, lobby.dump()));
    }
    void EnterMissions(int tab) {
        EnterLobby();
        auto* lobby = FlowNavigationHelper::GetPageViewController<LobbyViewController>(Rivercast::ePageUi::Lobby_Ui);
        ASSERT_NE(lobby, nullptr);
        TapWhenFree(&lobby->_missionButton->gameObject());
        ASSERT_EQ(TopName(), "Popup_Mission");
        if (tab > 0) { ASSERT_TRUE(TapOnTop("Button_Tab_off_" + std::to_string(tab))); }
    }
    // The move popup's "move here" button of a tank cell.
    static engine::GameObject* MoveHere(int cell) {
        auto* top = TopName() == "Popup_FishTankChange" ? TopRoot() : nullptr;
        auto* scroll = top ? engine::FindChild(*top, "_scrollRect") : nullptr;
        auto* list = scroll ? scroll->GetComponent<engine::RecyclingScrollList>() : nullptr;
        auto* go = list ? list->CellAt(cell) : nullptr;
        return go ? engine::FindChild(*go, "BtnChange") : nullptr;
    }
    static MissionDataInfo* Mission(int index) {
        for (const auto& info : Skerry::QX_DataManager::Instance().missionData->missionDataList)
            if (info->missionIndex == index) return info.get();
        return nullptr;
    }
};

// The move's answer: the Silver Dace (502) now in the second tank.
json SilverDaceMoved() {
    return json::parse(R"({"aquariums":[],"fish":{"idx":502,"aquarium_idx":2,)"
                       R"("fish_idx":10102,"fish_rarity":1,"fish_length":3600,"stage_idx":1,)"
                       R"("coin":40,"max_growth_coin":120,"is_lock":false,)"
                       R"("start_time":"2026-12-27 09:01:00","max_time":"2026-12-28 09:01:00",)"
                       R"("created":"2026-12-27 09:01:00"}})");
}


std::vector<GoodsButton> GoodsSlowAnswerTest::Rows() {
    using T = GoodsSlowAnswerTest;
    return {
        {"TankSlotPurchase", "/aquarium/extend",
         [](T& t) {
             t.Slow("/aquarium/extend", ScenarioAnswer("/aquarium/extend"));
             t.EnterTank();
             t.TapWhenFree(engine::FindChild(*T::OnTank("slot10"), "_addSlotButton"));
             ASSERT_EQ(T::TopName(), "Popup_FishTankSlotBuy");
         },
         [] { return T::OnTop("Button_Ok"); },
         [](T& t) {
             if (auto* cell = T::OnTank("slot10"))
                 if (auto* add = engine::FindChild(*cell, "_addSlotButton")) engine::EventSystem::TryTap(*add);
             t.TryTapOnTop("Button_Ok");
         },
         [](T&) {
             EXPECT_EQ(Tanks()->GetFishTankSlotCount(*Tanks()->GetFishTankInfo(1)), 12) << "two slots bought once";
             EXPECT_EQ(Pearls(), 50) << "the answer's purse, once";
             EXPECT_LE(T::OpenCount("Popup_Lobby"), 1) << "one notice";
         }},
        {"FishMove", "/fishTank/moveFish",
         [](T& t) {
             t.TwoTanks();
             t.Slow("/fishTank/moveFish", SilverDaceMoved());
             t.EnterTank();
             t.TapWhenFree(T::OnTank("slot1"));
             t.TapWhenFree(T::OnTank("_changeFishTankButton"));
             ASSERT_EQ(T::TopName(), "Popup_FishTankChange");
         },
         [] { return T::MoveHere(1); },
         [](T& t) {
             if (auto* b = T::OnTank("_changeFishTankButton")) engine::EventSystem::TryTap(*b);
             t.pump->Frames(3);
             if (auto* b = T::MoveHere(1)) engine::EventSystem::TryTap(*b);
         },
         [](T&) {
             EXPECT_EQ(Tanks()->GetHaveFishInfo(502)->fishTankIndex, 2);
             EXPECT_LE(T::OpenCount("Popup_Lobby"), 1) << "one notice";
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
             EXPECT_EQ(Tanks()->GetHaveFishInfo(502), nullptr) << "the Silver Dace sold";
             EXPECT_EQ(Coins(), 1590);
             EXPECT_LE(T::OpenCount("Popup_Lobby"), 1) << "one notice";
         }},
        {"DailyMissionClaim", "/mission/reward",
         [](T& t) {
             json answer = ScenarioAnswer("/mission/reward");
             answer["reward_items"] = json::array({{{"idx", 77}, {"item_type", 9}, {"item_idx", 9001}, {"is_equip", false},
                                                    {"reinforce", 0}, {"durability", 0}, {"count", 4}, {"tier", 1}}});
             t.Slow("/mission/reward", answer);
             t.EnterMissions(1);
             ASSERT_NE(app_test::FindShownFirst(T::TopRoot(), "btnClaim"), nullptr);
         },
         [] { return app_test::FindShownFirst(T::TopRoot(), "btnClaim"); },
         [](T& t) {
             auto* lobby = FlowNavigationHelper::GetPageViewController<LobbyViewController>(Rivercast::ePageUi::Lobby_Ui);
             if (lobby) engine::EventSystem::TryTap(lobby->_missionButton->gameObject());
             t.Settle(1.0, 3);
             t.TryTapOnTop("Button_Tab_off_1");
             t.TryTapOnTop("btnClaim");
         },
         [](T&) {
             EXPECT_EQ(T::Mission(30002)->missionStatus, eMissionStatus::Complete);
             EXPECT_EQ(Rivercast::GameIoc::InventoryViewModel()->GetItemCount(9001, 9), 7) << "three held, and the reward's four once";
             EXPECT_LE(T::OpenCount("Popup_MissionRewardReceiveNotify"), 1) << "one notice";
             if (!T::IsOpen("Popup_Mission")) {
                 EXPECT_FALSE(T::IsOpen("Popup_MissionRewardReceiveNotify")) << "no notice over the lobby";
             }
         }},
    };
}

TEST_P(GoodsSlowAnswerTest, SendsOnceAndChangesTheGoodsOnce) {
    const auto& [index, finger] = GetParam();
    const GoodsButton row = Rows()[static_cast<std::size_t>(index)];
    row.reach(*this);
    if (HasFatalFailure()) return;
    Press(row.button(), finger, [&] { row.again(*this); });
    if (HasFatalFailure()) return;
    EXPECT_EQ(Sent(row.path), 1u) << row.path;
    row.check(*this);
}

INSTANTIATE_TEST_SUITE_P(
    TankAndMissionButtons, GoodsSlowAnswerTest,
    ::testing::Combine(::testing::Range(0, static_cast<int>(GoodsSlowAnswerTest::Rows().size())),
                       ::testing::Values(Finger::TwiceInOneFrame, Finger::TwiceInTwoFrames, Finger::BackKeyThenAgain)),
    [](const ::testing::TestParamInfo<std::tuple<int, Finger>>& info) {
        return std::string(GoodsSlowAnswerTest::Rows()[static_cast<std::size_t>(std::get<0>(info.param))].name) + "_" +
               NameOf(std::get<1>(info.param));
    });

// A fish sold from its detail, and the tank left for the lobby before the
// answer: the coins and the fish's leaving reach the models; no list
// rebuild, bubble or "sold" notice shows over the lobby.
class TankLeftBeforeTheAnswerTest : public GoodsSlowAnswerTest {};

TEST_F(TankLeftBeforeTheAnswerTest, TheSaleReachesTheModelsAndNothingOpensOverTheLobby) {
    Slow("/fishTank/sell", ScenarioAnswer("/fishTank/sell"));
    EnterTank();
    TapWhenFree(OnTank("slot1"));
    TapWhenFree(OnTank("_sellButton"));
    ASSERT_EQ(TopName(), "Popup_FishTankSellFish");
    ASSERT_TRUE(engine::EventSystem::TryTap(*OnTop("_okButton")));
    // The tank's way out, as its top bar's back button takes it.
    FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby);
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Lobby"; }));
    Settle(1.0, 3);
    ASSERT_EQ(Sent("/fishTank/sell"), 1u);
    EXPECT_EQ(Tanks()->GetHaveFishInfo(502), nullptr);
    EXPECT_EQ(Coins(), 1590);
    EXPECT_EQ(TopName(), "Lobby_Ui") << "nothing of the tank over the lobby";
    EXPECT_FALSE(IsOpen("Popup_Lobby"));
}

} // namespace

// The bite: "/fishing/bite" against the loopback game server, its answer
// and its failure, which returns the attempt to the cast.
#include "FishingFixture.h"

#include <limits>

#include "data/TableData.h"
#include "engine/Device.h"
#include "engine/HttpClient.h"
#include "engine/Json.h"
#include "events/mastercup/MasterCupViewModel.h"
#include "fishing/InGameBiteCheat.h"
#include "fishing/hud/RC_InGameBiteTime.h"
#include "data/tables/tb_Item.h"
#include "framework/QX_App.h"
#include "framework/QX_AppSettings.h"
#include "framework/QX_DataManager.h"
#include "framework/SceneController.h"
#include "framework/screens/QX_PoolManager.h"
#include "protocol/NetworkService.h"
#include "protocol/records/Item.h"
#include "protocol/records/MasterCupSchedule.h"
#include "testing/FakeHttpServer.h"
#include "testing/TableLines.h"

namespace fishing_test {
namespace {

using Rivercast::eInGameStatus;
using Skerry::QX_Enum;

class BiteRequestTest : public FishingTest {
protected:
    void SetUp() override {
        FishingTest::SetUp();
        ConnectTo(server, &popups);
        InstallFightViewModels();
        Skerry::QX_DataManager::Instance().isInGameStartSunglasses = false;
        Skerry::QX_DataManager::Instance().inGameType = Skerry::QX_Enum::eInGameType::Stage;
        // The fishes the server's bites name are in this client's tables.
        for (const int index : {2003, 3005}) {
            auto row = std::make_shared<tb_FishEx>();
            row->Index = index;
            TableData::Instance().Fish.TryAdd(row);
        }
    }
    void TearDown() override {
        TableData::Instance().Fish.Clear();
        engine::HttpClient::Instance().AbortAll();
        FishingTest::TearDown();
    }
    // The schedule holds one running master cup with that schedule id, or none for 0.
    static void RunCup(int scheduleIdx) {
        std::vector<std::shared_ptr<Rivercast::Service::Param::MasterCupSchedule>> schedules;
        if (scheduleIdx != 0) {
            auto entry = std::make_shared<Rivercast::Service::Param::MasterCupSchedule>();
            entry->mts_idx = scheduleIdx;
            entry->status = 1; // in progress
            entry->begin_date = "2026-12-28 08:00:00";
            entry->end_date = "2099-12-28 08:00:00";
            entry->master_cup = std::make_shared<Rivercast::Service::Param::MasterCup>();
            entry->master_cup->index = 1;
            schedules.push_back(entry);
        }
        Rivercast::GameIoc::MasterCupViewModel()->UpdateMasterCupSchedule(schedules);
    }
    // The developer bite popup's answer: that fish bites.
    static Rivercast::Service::CheatBitingFishService::ResponseContext CheatBite(int fish) {
        Rivercast::Service::CheatBitingFishService::ResponseContext answer;
        answer.code = 1000;
        answer.biteFish = std::make_shared<Rivercast::Service::Param::BiteFish>();
        answer.biteFish->bait_fish_idx = fish;
        answer.biteFish->bite_fish = std::make_shared<Rivercast::Service::Param::BiteFishInfo>();
        answer.biteFish->bite_fish->fish_idx = fish;
        answer.biteFish->bite_fish->fish_length = 30;
        return answer;
    }
    bool PumpUntil(const std::function<bool()>& done) {
        return pump->UntilAnswered(done, std::numeric_limits<int>::max(), 10);
    }

    testing::FakeHttpServer server{testing::FakeHttpServer::Scheme::Https};
    std::vector<int> popups;
};

struct BiteCase {
    const char* name;
    QX_Enum::eInGameType type;
    bool developer;  // the developer bite's answer came before the cast reached Bite_ready
    int scheduleIdx; // the running master cup's schedule (0: none)
    int fish;        // the fish that takes the bait
};

// Each case on a fresh engine and a fresh fishing scene.
class BiteAnswerTest : public BiteRequestTest, public ::testing::WithParamInterface<BiteCase> {};

const BiteCase kBiteCases[] = {
    {"the server's bite", QX_Enum::eInGameType::Stage, false, 0, 2003},
    {"a stage bite while a cup runs", QX_Enum::eInGameType::Stage, false, 7, 2003},
    {"the cup's bite", QX_Enum::eInGameType::MasterCup, false, 7, 2003},
    // The developer bite asks the server nothing; its fish bites.
    {"the developer bite", QX_Enum::eInGameType::Stage, true, 0, 3005},
};

TEST_P(BiteAnswerTest, TheRequestCarriesTheStageAndTheAnswerStartsTheBiteTimer) {
    const BiteCase& c = GetParam();
    server.Route("POST", "/fishing/bite",
                 testing::FakeResponse::Text(200, R"({"code":1000,"biteFish":{"is_predator":0,"bait_fish_idx":2003,)"
                                                  R"("bite_fish":{"fish_idx":2003,"fish_length":41,"exp":5,"coin":7}}})"));
    Skerry::QX_DataManager::Instance().inGameType = c.type;
    RunCup(c.scheduleIdx);
    auto* page = EnterFishing();
    ASSERT_NE(page, nullptr) << c.name;
    page->tbStage = tb_Stage::Manager.GetItemByIndex(101); // the player's stage
    if (c.developer) Rivercast::OnMessageBiteCheat(*page, CheatBite(c.fish));
    EXPECT_FALSE(page->BiteTimeBar->gameObject().activeSelf()) << c.name; // not before the cast is out
    page->SetStatus(eInGameStatus::Bite_ready);
    ASSERT_TRUE(PumpUntil([&] { return page->BiteTimeBar->gameObject().activeSelf(); })) << c.name;
    EXPECT_FALSE(page->isDeviceCheat) << c.name;
    const auto requests = server.requests();
    if (c.developer) {
        EXPECT_TRUE(requests.empty()) << c.name;
    } else {
        ASSERT_EQ(requests.size(), 1u) << c.name;
        const auto body = engine::json::Json::parse(requests[0].body);
        EXPECT_EQ(body["ig_type"], static_cast<int>(c.type)) << c.name;
        EXPECT_EQ(body["stage_idx"], 101) << c.name;
        EXPECT_EQ(body["casting"], 0) << c.name;
        // Only the master cup names its schedule.
        EXPECT_EQ(body["mts_idx"], c.type == QX_Enum::eInGameType::MasterCup ? c.scheduleIdx : 0) << c.name;
    }
    EXPECT_TRUE(popups.empty()) << c.name;
    // 1 to 4 s later the fish takes the bait.
    pump->Seconds(0.98);
    EXPECT_EQ(page->nowStatus, eInGameStatus::Bite_ready) << c.name;
    pump->Seconds(3.1);
    EXPECT_NE(page->nowStatus, eInGameStatus::Bite_ready) << c.name;
    EXPECT_EQ(page->fishId, c.fish) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Bites, BiteAnswerTest, ::testing::ValuesIn(kBiteCases));

// The lobby's controller as far as the test needs it: the page it was asked for.
class LobbyProbe : public Skerry::SceneController {
public:
    void Initialize(const Skerry::ParametersReader& parameters) override {
        SceneController::Initialize(parameters);
        subPage = parameters.GetValueOrDefault<Rivercast::ePageUi>("sub_page", Rivercast::ePageUi::Null);
        entered = true;
    }
    inline static Rivercast::ePageUi subPage = Rivercast::ePageUi::Null;
    inline static bool entered = false;
};

TEST_F(BiteRequestTest, EachBiteWearsTheEquippedItems) {
    server.Route("POST", "/fishing/bite",
                 testing::FakeResponse::Text(200, R"({"code":1000,"biteFish":{"is_predator":0,"bait_fish_idx":2003,)"
                                                  R"("bite_fish":{"fish_idx":2003,"fish_length":41,"exp":5,"coin":7}}})"));
    testing::ReplaceTableRows("Item", {testing::TableLine<tb_Item>(
                                          {{"Index", "1002"}, {"ItemType", "1"}, {"Durability", "10"}})});
    auto inventory = Rivercast::GameIoc::InventoryViewModel();
    ASSERT_TRUE(inventory);
    Rivercast::Service::Param::Item rod;
    rod.idx = 7;
    rod.item_idx = 1002;
    rod.item_type = 1;
    rod.count = 1;
    rod.is_equip = true;
    rod.durability = 5;
    inventory->UpdateItems({std::make_shared<Rivercast::Service::Param::Item>(rod)}, 0);
    ASSERT_NE(inventory->GetEquipItemByType(1), nullptr);
    auto* page = EnterFishing();
    ASSERT_NE(page, nullptr);
    page->tbStage = tb_Stage::Manager.GetItemByIndex(101);
    page->SetStatus(eInGameStatus::Bite_ready);
    ASSERT_TRUE(PumpUntil([&] { return page->BiteTimeBar->gameObject().activeSelf(); }));
    EXPECT_EQ(inventory->GetEquipItemByType(1)->durability, 4);
    TableData::Instance().Item.Clear();
}

TEST_F(BiteRequestTest, AFailedBiteReturnsToTheCastWhenItsPopupClosesExceptTheCupsEnd) {
    engine::SceneManager::Register("Lobby", 3, [](engine::Scene) {
        engine::GameObject::Create("LobbySceneController")->AddComponent<LobbyProbe>();
    });
    struct Case {
        int code;
        bool toCupPage; // the cup has ended: the popup's close leads to the lobby's master cup page
    };
    for (const Case& c : {Case{1201, false}, Case{1402, true}}) {
        server.Route("POST", "/fishing/bite", testing::FakeResponse::Text(200, R"({"code":)" + std::to_string(c.code) + "}"));
        popups.clear();
        LobbyProbe::entered = false;
        LobbyProbe::subPage = Rivercast::ePageUi::Null;
        auto* page = EnterFishing();
        ASSERT_NE(page, nullptr);
        page->SetStatus(eInGameStatus::Bite_ready);
        ASSERT_TRUE(PumpUntil([&] { return !popups.empty(); })) << c.code;
        EXPECT_EQ(popups, std::vector<int>{c.code});
        if (c.toCupPage) {
            EXPECT_TRUE(pump->Until([] { return LobbyProbe::entered; })) << c.code;
            EXPECT_EQ(LobbyProbe::subPage, Rivercast::ePageUi::MasterCup_Ui);
            EXPECT_FALSE(Skerry::QX_App::Instance()->isLockBackKey);
            continue;
        }
        pump->Frames(3);
        EXPECT_EQ(page->nowStatus, eInGameStatus::Cast_ready) << c.code;
        EXPECT_FALSE(page->BiteTimeBar->gameObject().activeSelf()) << c.code;
        EXPECT_FALSE(LobbyProbe::entered) << c.code;
        Rivercast::FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby);
        pump->Frames(30);
    }
}

// A bite naming a fish this client's tables do not hold (a new fish on the
// server before the content update): no fish to fight, so the bite fails and
// the attempt is back at the cast, its ready buttons shown, no bite timer.
TEST_F(BiteRequestTest, ABiteOfAFishWithoutARowGoesBackToTheCast) {
    server.Route("POST", "/fishing/bite",
                 testing::FakeResponse::Text(200, R"({"code":1000,"biteFish":{"is_predator":0,"bait_fish_idx":9999,)"
                                                  R"("bite_fish":{"fish_idx":9999,"fish_length":41,"exp":5,"coin":7}}})"));
    auto* page = EnterFishing();
    ASSERT_NE(page, nullptr);
    page->tbStage = tb_Stage::Manager.GetItemByIndex(101);
    page->SetStatus(eInGameStatus::Bite_ready);
    ASSERT_TRUE(PumpUntil([&] { return server.requestCount() == 1 && engine::HttpClient::Instance().inFlight() == 0; }));
    pump->Seconds(5.0); // past the longest bite time
    EXPECT_EQ(page->nowStatus, eInGameStatus::Cast_ready);
    EXPECT_FALSE(page->BiteTimeBar->gameObject().activeSelf());
    EXPECT_FALSE(page->fish);
    EXPECT_TRUE(page->uiButtons_Ready && page->uiButtons_Ready->activeInHierarchy());
}

} // namespace
} // namespace fishing_test

// The bite: "/fishing/bite" against the loopback game server, its answer
// and its failure, which returns the attempt to the cast.
#include "FishingFixture.h"

#include <limits>

#include "engine/Device.h"
#include "engine/HttpClient.h"
#include "engine/Json.h"
#include "fishing/hud/RC_InGameBiteTime.h"
#include "framework/QX_App.h"
#include "framework/QX_AppSettings.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/QX_PoolManager.h"
#include "protocol/NetworkService.h"
#include "testing/FakeHttpServer.h"

namespace fishing_test {
namespace {

using Rivercast::eInGameStatus;

class BiteRequestTest : public FishingTest {
protected:
    void SetUp() override {
        FishingTest::SetUp();
        engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Skerry::QX_AppSettings settings;
        settings.serverKind = 0;
        settings.serverUrls = {server.url(), "https://qa.invalid", "https://live.invalid"};
        settings.networkMode = Skerry::QX_Enum::eNetworkMode::All_Connect;
        settings.caFile = server.caFile().string();
        settings.keepEngineLog = true;
        Skerry::QX_App::Instance()->ApplySettings(settings);
        Rivercast::NetworkService::Screens hooks;
        hooks.setLoading = [](bool) {};
        hooks.resultPopup = [this](int code, std::function<void()> onOk) {
            popups.push_back(code);
            if (onOk) onOk();
            auto task = std::make_shared<Skerry::WaitForTask<int>>(true);
            task->Finish(0);
            return task;
        };
        Rivercast::NetworkService::SetScreens(hooks);
        Skerry::QX_PoolManager::Instance()->bLoaded = true;
        Skerry::QX_DataManager::Instance().isInGameStartSunglasses = false;
        Skerry::QX_DataManager::Instance().inGameType = Skerry::QX_Enum::eInGameType::Stage;
    }
    void TearDown() override {
        engine::HttpClient::Instance().AbortAll();
        FishingTest::TearDown();
    }
    bool PumpUntil(const std::function<bool()>& done) {
        return pump->UntilAnswered(done, std::numeric_limits<int>::max(), 10);
    }

    testing::FakeHttpServer server{testing::FakeHttpServer::Scheme::Https};
    std::vector<int> popups;
};

TEST_F(BiteRequestTest, TheRequestCarriesTheStageAndTheAnswerStartsTheBiteTimer) {
    server.Route("POST", "/fishing/bite",
                 testing::FakeResponse::Text(200, R"({"code":1000,"biteFish":{"is_predator":0,"bait_fish_idx":2003,)"
                                                  R"("bite_fish":{"fish_idx":2003,"fish_length":41,"exp":5,"coin":7}}})"));
    auto* page = EnterFishing();
    ASSERT_NE(page, nullptr);
    page->tbStage = tb_Stage::Manager.GetItemByIndex(101); // the player's stage
    page->SetStatus(eInGameStatus::Bite_ready);
    ASSERT_TRUE(PumpUntil([&] { return page->BiteTimeBar->gameObject().activeSelf(); }));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto body = engine::json::Json::parse(requests[0].body);
    EXPECT_EQ(body["ig_type"], 1);
    EXPECT_EQ(body["stage_idx"], 101);
    EXPECT_EQ(body["casting"], 0);
    EXPECT_EQ(body["mts_idx"], 0);
    EXPECT_TRUE(popups.empty());
    // 1 to 4 s later the fish takes the bait.
    pump->Seconds(0.98);
    EXPECT_EQ(page->nowStatus, eInGameStatus::Bite_ready);
    pump->Seconds(3.1);
    EXPECT_NE(page->nowStatus, eInGameStatus::Bite_ready);
    EXPECT_EQ(page->fishId, 2003);
}

TEST_F(BiteRequestTest, AFailedBiteReturnsToTheCastWhenItsPopupClosesExceptTheCupsEnd) {
    for (int code : {1201, 1402}) {
        server.Route("POST", "/fishing/bite", testing::FakeResponse::Text(200, R"({"code":)" + std::to_string(code) + "}"));
        popups.clear();
        auto* page = EnterFishing();
        ASSERT_NE(page, nullptr);
        page->SetStatus(eInGameStatus::Bite_ready);
        ASSERT_TRUE(PumpUntil([&] { return !popups.empty(); })) << code;
        pump->Frames(3);
        EXPECT_EQ(popups, std::vector<int>{code});
        EXPECT_EQ(page->nowStatus, code == 1402 ? eInGameStatus::Bite_ready : eInGameStatus::Cast_ready) << code;
        EXPECT_FALSE(page->BiteTimeBar->gameObject().activeSelf()) << code;
        Rivercast::FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby);
        pump->Frames(30);
    }
}

} // namespace
} // namespace fishing_test

#pragma once
// The result screens against the loopback game server: the fishing page with
// its result panel, a stage of tier 1 (penalty level 10), a landed fish row,
// the server's answers routed by path, the requests it got, and the codes of
// the standard error popups.
#include <algorithm>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/tb_Fish.h"
#include "data/tables/tb_Stage.h"
#include "engine/Device.h"
#include "events/mastercup/MasterCupViewModel.h"
#include "engine/HttpClient.h"
#include "engine/Json.h"
#include "fishing/FishData.h"
#include "fishing/results/RC_InGame_FishingResult.h"
#include "framework/QX_App.h"
#include "framework/QX_AppSettings.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/QX_PoolManager.h"
#include "protocol/NetworkService.h"
#include "testing/FakeHttpServer.h"
#include "tests/fishing/ServerConnection.h"
#include "tests/fishing/results/ResultsFixture.h"

namespace results_test {

class FishingResultTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        fishing_test::ConnectTo(server, &errorPopups);
        auto& data = Skerry::QX_DataManager::Instance();
        data.isInGameStartSunglasses = false;
        data.inGameType = Skerry::QX_Enum::eInGameType::Stage;
        for (const char* view : {"InGame_Result_Mark", "Popup_PartnerLevelUp"}) AddPoolRow(view, "Blueprints/0_Pool/Ui/Popup/");
        ASSERT_EQ(LoadTableText("Tier", "1\t1\t0\t0\t0\t10"), 1);
        stage = tb_Stage::Manager.GetItemByIndex(101);
        stage->TierMatch = 1;
        player->tbStage = stage;
        player->nickName = "Skipper";
    }
    void TearDown() override {
        engine::HttpClient::Instance().AbortAll();
        ResultsTest::TearDown();
    }

public:
    void Connect(Skerry::QX_Enum::eNetworkMode mode) { fishing_test::UseServer(server, mode); }

protected:
    // The game type of a master cup fight, with a cup running until far ahead:
    // the fishing page takes no running cup as the cup's end.
    static void RunMasterCup() {
        Skerry::QX_DataManager::Instance().inGameType = Skerry::QX_Enum::eInGameType::MasterCup;
        auto schedule = std::make_shared<Rivercast::Service::Param::MasterCupSchedule>();
        schedule->mts_idx = 7;
        schedule->status = static_cast<int>(MasterCupStatus::IN_PROGRESS);
        schedule->begin_date = "2026-01-01 00:00:00";
        schedule->end_date = "2099-12-31 23:59:59";
        Rivercast::GameIoc::MasterCupViewModel()->UpdateMasterCupSchedule({schedule});
    }

    // The fishing page with its panel and the fight's fish: index 2003,
    // rarity 3, retry prices of type 1.
    Rivercast::RC_InGame_FishingResult* Enter() {
        page = EnterFishing();
        if (!page) return nullptr;
        auto fish = std::make_shared<Rivercast::FishData>();
        fishRow = std::make_shared<tb_FishEx>();
        fishRow->Index = 2003;
        fishRow->Rarity = 3;
        fishRow->RetryType = 1;
        fishRow->RankPoint = 12;
        fish->tbFish = fishRow;
        fish->serverBitingFishSize = 4150.0f;
        fish->serverBitingFishCoin = 1250;
        fish->serverBitingFishExp = 30;
        Skerry::QX_DataManager::Instance().fishData = fish;
        page->totalFishDamage = 1234.9f;
        page->fightingTime = 12.3456f;
        return dynamic_cast<Rivercast::RC_InGame_FishingResult*>(page->popupResult.get());
    }

    void Answer(const std::string& path, const std::string& body) {
        server.Route("POST", path, testing::FakeResponse::Text(200, body));
    }
    // `path` is answered with `body` only once the returned release runs (the
    // test must run it): an answer that comes late, after the player moved on.
    std::function<void()> HoldAnswer(const std::string& path, const std::string& body) {
        auto gate = std::make_shared<std::promise<void>>();
        std::shared_future<void> opened = gate->get_future().share();
        server.Route("POST", path, [opened, body](const testing::RecordedRequest&) {
            opened.wait();
            return testing::FakeResponse::Text(200, body);
        });
        return [gate] { gate->set_value(); };
    }
    // Waits until the server has been asked `path` (its answer may still be out).
    bool Reached(const std::string& path) {
        return PumpUntil([&] {
            const auto paths = Paths();
            return std::find(paths.begin(), paths.end(), path) != paths.end();
        });
    }
    // Waits until the client has every answer, then lets the frames run on.
    bool Settled(double seconds) {
        const bool settled = PumpUntil([] { return engine::HttpClient::Instance().inFlight() == 0; });
        pump->Seconds(seconds);
        return settled;
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        const auto requests = server.requests();
        for (std::size_t i = seenRequests; i < requests.size(); ++i) paths.push_back(requests[i].path);
        return paths;
    }
    engine::json::Json LastBody(const std::string& path) const {
        engine::json::Json body;
        std::string error;
        for (const auto& request : server.requests()) {
            if (request.path == path) {
                EXPECT_TRUE(engine::json::Parse(request.body, body, error)) << error;
            }
        }
        return body;
    }
    bool PumpUntil(const std::function<bool()>& done) {
        return pump->UntilAnswered(done, std::numeric_limits<int>::max(), 10);
    }
    // Waits for the server to have been asked `path` and the answer to be applied.
    bool Asked(const std::string& path) {
        // The server having the request is not enough: under load its answer can
        // take longer than a few frames, so wait until the client has it too.
        const bool asked = PumpUntil([&] {
            const auto paths = Paths();
            return std::find(paths.begin(), paths.end(), path) != paths.end() &&
                   engine::HttpClient::Instance().inFlight() == 0;
        });
        pump->Frames(3);
        return asked;
    }
    static Skerry::BasePopup* MessagePopup() {
        auto* popup = Rivercast::FlowNavigationHelper::Navigator()->GetHistoryUiEntity<Skerry::BasePopup>("Popup");
        return popup && popup->IsVisible ? popup : nullptr;
    }
    bool CastStartedAgain(bool fromFail, bool sameFish) const {
        return page->nowStatus == Rivercast::eInGameStatus::Cast_ready && page->isFromResult &&
               page->isFromResultFail == fromFail && page->isRetrySameFish == sameFish;
    }

    testing::FakeHttpServer server{testing::FakeHttpServer::Scheme::Https};
    std::vector<int> errorPopups;
    std::size_t seenRequests = 0; // Paths() lists the requests after these
    std::shared_ptr<tb_Stage> stage;
    std::shared_ptr<tb_FishEx> fishRow;
    Rivercast::RC_InGame_Ui* page = nullptr;
};

} // namespace results_test

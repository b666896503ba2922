// The master cup in the fight, with the schedule from "/mastercup" on the
// loopback game server: the damage contest's clock kills the fish once at
// the cup's time limit and then shows zero; the cup's end (its end time
// passed, or no cup running) locks the back key and its popup leads to the
// lobby's master cup page; the damage contest's score readout through a
// fight; the ranking rows and their record texts.
#include <limits>
#include <optional>
#include <string>

#include "FishingFixture.h"
#include "data/tables/tb_Mastercup.h"
#include "engine/Device.h"
#include "engine/HttpClient.h"
#include "engine/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/Time.h"
#include "fishing/hud/RC_InGame_FishInfo.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "engine/ui/Text.h"
#include "events/mastercup/MasterCupViewModel.h"
#include "fishing/RC_Fish.h"
#include "fishing/hud/RC_InGame_MasterCupInfo.h"
#include "fishing/hud/RC_InGame_MasterCupRankingInfo.h"
#include "framework/QX_App.h"
#include "framework/QX_AppSettings.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Util.h"
#include "framework/SceneController.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/QX_PoolManager.h"
#include "protocol/NetworkService.h"
#include "testing/FakeHttpServer.h"
#include "testing/TableLines.h"

namespace fishing_test {
namespace {

using Rivercast::eInGameStatus;
using Rivercast::ePageUi;
using QX_Enum = Skerry::QX_Enum;

// The lobby's controller as far as the test needs it: the page it was asked for.
class LobbyProbe : public Skerry::SceneController {
public:
    void Initialize(const Skerry::ParametersReader& parameters) override {
        SceneController::Initialize(parameters);
        subPage = parameters.GetValueOrDefault<ePageUi>("sub_page", ePageUi::Null);
        entered = true;
    }
    inline static ePageUi subPage = ePageUi::Null;
    inline static bool entered = false;
};

std::string Schedule(const std::string& endDate) {
    return R"({"mts_idx":7,"mts_seq":1,"status":1,"begin_date":"2026-12-28 08:00:00","end_date":")" + endDate +
           R"(","mastercup_id":3,"master_cup":{"index":1,"mastercup_id":3,"name":"cup","mastercup_type":1,)"
           R"("min_level":1,"max_level":99,"fish_index":2003,"stage":101,"player_joined":true,)"
           R"("player_rank":{"rank":4,"lang":"us","level":3,"grade":1,"nickname":"me","pf_img":"","score":500},)"
           R"("player_reward_received":false}})";
}

class MasterCupFightTest : public FishingTest {
protected:
    void SetUp() override {
        FishingTest::SetUp();
        ConnectTo(server);
        // The server's clock: its last time text and the seconds of play since.
        const double start = engine::Time::realtimeSinceStartup();
        QX_Util::SetServerClockSource(
            {[] { return true; }, [] { return std::string("2026-12-28 09:00:00"); },
             [start] { return static_cast<int>(engine::Time::realtimeSinceStartup() - start); }});
        InstallFightViewModels();
        testing::ReplaceTableRows("Mastercup", {testing::TableLine<tb_Mastercup>(
                                                   {{"Index", "1"}, {"MastercupType", "1"}, {"LimitTime", "65"}})});
        auto& data = Skerry::QX_DataManager::Instance();
        data.isInGameStartSunglasses = false;
        data.inGameType = QX_Enum::eInGameType::MasterCup;
        data.masterCupType = QX_Enum::eMasterCupType::URC;
        LobbyProbe::subPage = ePageUi::Null;
        LobbyProbe::entered = false;
        engine::SceneManager::Register("Lobby", 3, [](engine::Scene) {
            engine::GameObject::Create("LobbySceneController")->AddComponent<LobbyProbe>();
        });
    }
    void TearDown() override {
        engine::HttpClient::Instance().AbortAll();
        QX_Util::SetServerClockSource({});
        FishingTest::TearDown();
    }

    // The schedule from the server, then the fishing page.
    Rivercast::RC_InGame_Ui* EnterCup(const std::string& schedules) {
        server.Route("POST", "/mastercup",
                     testing::FakeResponse::Text(200, R"({"code":1000,"server_time":"2026-12-28 09:00:00",)"
                                                      R"("mastercup_schedules":[)" + schedules + "]}"));
        auto cups = Rivercast::GameIoc::MasterCupViewModel();
        bool answered = false;
        cups->RequestMasterCupInfo()->OnSuccess([&](const auto&) { answered = true; });
        pump->UntilAnswered([&] { return answered; }, std::numeric_limits<int>::max(), 10);
        EXPECT_TRUE(answered);
        return EnterFishing();
    }

    testing::FakeHttpServer server{testing::FakeHttpServer::Scheme::Https};
};

TEST_F(MasterCupFightTest, TheContestClockKillsTheFishOnceAndThenShowsZero) {
    auto* page = EnterCup(Schedule("2026-12-28 23:00:00"));
    ASSERT_NE(page, nullptr);
    auto* cup = page->masterCupInfo.get();
    ASSERT_NE(cup, nullptr);
    EXPECT_FLOAT_EQ(cup->limitTime, 65.0f);
    EXPECT_FLOAT_EQ(cup->maxScore, 500.0f);

    auto* fish = engine::GameObject::Create("Fish")->AddComponent<Rivercast::RC_Fish>();
    fish->Init(*page, false);
    fish->maxHp = 1000.0f;
    fish->nowHp = 1000.0f;
    page->fish = fish;
    page->nowStatus = eInGameStatus::Fighting; // the fight as its entry leaves it
    page->fightingTime = 0.0f;
    cup->SetStartFighting();
    EXPECT_EQ(cup->textUrcTime->text, "1:05");
    EXPECT_TRUE(cup->urcObj->activeSelf());

    pump->Seconds(60.5);
    EXPECT_FLOAT_EQ(fish->nowHp, 1000.0f);
    EXPECT_EQ(cup->textUrcTime->text, "0:04");
    pump->Seconds(6.0);
    EXPECT_FLOAT_EQ(fish->nowHp, 0.0f); // killed at the limit
    EXPECT_EQ(cup->textUrcTime->text, "0:00");
    // A fish that rises again (a resurrection) is not killed a second time,
    // and the clock stays at zero.
    fish->nowHp = 400.0f;
    pump->Seconds(3.0);
    EXPECT_FLOAT_EQ(fish->nowHp, 400.0f);
    EXPECT_EQ(cup->textUrcTime->text, "0:00");
}

// The damage contest's score readout on the fish panel follows the damage
// the fish takes through the fight: each line hit adds its points, healing
// takes none back; the other contests never show it.
TEST_F(MasterCupFightTest, TheDamageContestsReadoutAddsUpTheDamageOfTheFight) {
    struct Case {
        const char* what;
        QX_Enum::eMasterCupType type;
        bool shown;                // the readout's group is shown
        // The readout after each step; nullptr: left as it was.
        const char* afterFirstHit;
        const char* afterSecondHit;
        const char* afterHealing;
    };
    const Case cases[] = {
        {"damage contest", QX_Enum::eMasterCupType::URC, true, "100", "200", "200"},
        {"big fish contest", QX_Enum::eMasterCupType::BIG_FISH, false, nullptr, nullptr, nullptr},
        {"time attack", QX_Enum::eMasterCupType::TIME_ATTACK, false, nullptr, nullptr, nullptr},
        // A new fight of the damage contest starts again from zero.
        {"damage contest again", QX_Enum::eMasterCupType::URC, true, "100", "200", "200"},
    };
    auto services = Skerry::QX_App::GetServices();
    services.global = [](QX_Enum::eGlobal key) -> std::optional<float> {
        if (key == QX_Enum::eGlobal::LIMIT_MAX_FISH_DAMAGE) return 0.5f;
        if (key == QX_Enum::eGlobal::CRI_MULTIPLE) return 2.0f;
        return std::nullopt;
    };
    Skerry::QX_App::SetServices(services);
    engine::Random::InitState(18);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Skerry::QX_DataManager::Instance().masterCupType = c.type;
        auto* page = EnterCup(Schedule("2026-12-28 23:00:00"));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->fishInfo);
        auto* info = page->fishInfo.get();
        ASSERT_TRUE(info->nowDamage);
        ASSERT_TRUE(info->maxDamage);
        ASSERT_TRUE(info->canvasGroupMasterCupDamageInfo);

        auto* fish = engine::GameObject::Create("Fish")->AddComponent<Rivercast::RC_Fish>();
        fish->Init(*page, false);
        fish->maxHp = 1000.0f;
        fish->nowHp = 1000.0f;
        page->fish = fish;
        page->totalPlayerAbility[static_cast<std::size_t>(QX_Enum::eAbilityType::Atk)] = 100.0f;
        info->Init(*page); // the panel as the bite leaves it for this contest
        page->SetStatus(eInGameStatus::Fighting); // the fight starts: its damage and the readout from zero
        // Two damage lines, at 20 % and 60 % of the gauge, the reel held.
        page->tensionDamageLinePosionRate = {0.2f, 0.6f};
        page->nextTensionDamageArr = 0;
        page->checkedTensionDamageArr = -1;
        page->isReelPress = true;
        EXPECT_EQ(info->canvasGroupMasterCupDamageInfo->alpha > 0.0f, c.shown);
        if (c.shown) {
            EXPECT_EQ(info->nowDamage->text, "0");
            EXPECT_EQ(info->maxDamage->text, "500") << "the player's best score";
        }
        const std::string before = info->nowDamage->text;
        auto shows = [&](const char* expected) { return expected ? std::string(expected) : before; };

        fish->ApplyDamageLines(0.3f); // the tension crosses the first line
        EXPECT_EQ(info->nowDamage->text, shows(c.afterFirstHit));
        fish->ApplyDamageLines(0.7f); // and the second
        EXPECT_EQ(info->nowDamage->text, shows(c.afterSecondHit));
        EXPECT_FLOAT_EQ(page->totalFishDamage, 200.0f);
        fish->addHp = 50.0f; // healing (an event's recovery)
        fish->AddFishHpNew();
        EXPECT_EQ(info->nowDamage->text, shows(c.afterHealing));

        page->fish = nullptr;
        engine::Destroy(&fish->gameObject());
        Rivercast::FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby);
        pump->Frames(30);
    }
}

TEST_F(MasterCupFightTest, TheCupsEndLocksTheBackKeyAndLeadsToTheLobbysCupPage) {
    auto* page = EnterCup(Schedule("2026-12-28 09:00:30")); // 30 s of play from the server's time
    ASSERT_NE(page, nullptr);
    auto* ranking = page->masterCupRankingInfo.get();
    ASSERT_NE(ranking, nullptr);
    page->SetActiveReadyButtons();
    EXPECT_TRUE(ranking->gameObject().activeSelf());
    EXPECT_FALSE(Skerry::QX_App::Instance()->isLockBackKey);
    auto* popup = engine::FindObjectOfType<Skerry::BasePopup>();
    EXPECT_TRUE(popup == nullptr || !popup->gameObject().activeInHierarchy());
    EXPECT_TRUE(pump->Until([&] { return Skerry::QX_App::Instance()->isLockBackKey; }, 45 * 40));
    EXPECT_EQ(ranking->textRemainTime->text, "MasterCup_End");
    popup = engine::FindObjectOfType<Skerry::BasePopup>();
    ASSERT_NE(popup, nullptr);
    popup->BtnOk();
    pump->Until([] { return LobbyProbe::entered; });
    EXPECT_EQ(LobbyProbe::subPage, ePageUi::MasterCup_Ui);
    EXPECT_FALSE(Skerry::QX_App::Instance()->isLockBackKey);
}

TEST_F(MasterCupFightTest, NoRunningCupIsTheCupsEnd) {
    auto* page = EnterCup(""); // the schedule holds no running cup
    ASSERT_NE(page, nullptr);
    page->SetActiveReadyButtons();
    EXPECT_TRUE(Skerry::QX_App::Instance()->isLockBackKey);
    auto* popup = engine::FindObjectOfType<Skerry::BasePopup>();
    ASSERT_NE(popup, nullptr);
    popup->BtnOk();
    pump->Until([] { return LobbyProbe::entered; });
    EXPECT_EQ(LobbyProbe::subPage, ePageUi::MasterCup_Ui);
}

TEST_F(MasterCupFightTest, RankingRowsShowTheEstimateAndDashesForMissingRows) {
    auto* page = EnterCup(Schedule("2026-12-28 23:00:00"));
    ASSERT_NE(page, nullptr);
    auto* ranking = page->masterCupRankingInfo.get();
    // Before any estimate every row shows "-".
    page->SetActiveReadyButtons();
    for (const auto& row : ranking->inGameMasterCupRankingList) {
        EXPECT_EQ(row->textRanking->text, "-");
        EXPECT_EQ(row->textRecord->text, "-");
    }
    auto cups = Rivercast::GameIoc::MasterCupViewModel();
    auto entry = std::make_shared<Rivercast::Service::Param::Ranking>();
    entry->rank = 1;
    entry->nickname = "first";
    entry->score = 1234;
    cups->masterCupRankingForInGame = std::vector<std::shared_ptr<Rivercast::Service::Param::Ranking>>{entry};
    page->SetActiveReadyButtons();
    EXPECT_EQ(ranking->inGameMasterCupRankingList[0]->textRanking->text, "1");
    EXPECT_EQ(ranking->inGameMasterCupRankingList[0]->textRecord->text, "1234");
    EXPECT_EQ(ranking->inGameMasterCupRankingList[1]->textNickName->text, "-");
    EXPECT_EQ(ranking->inGameMasterCupRankingList[2]->textNickName->text, "-");
}

TEST(MasterCupRecordText, TimeAttackRecordsKeepTheirMilliseconds) {
    auto& data = Skerry::QX_DataManager::Instance();
    const auto kept = data.masterCupType;
    data.masterCupType = QX_Enum::eMasterCupType::TIME_ATTACK;
    struct Case {
        int ms;
        const char* text;
    };
    const Case cases[] = {{65007, "01:05:07"}, {65456, "01:05:456"}, {0, "00:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(Rivercast::InGameMasterCupRankingListUnit::RecordText(c.ms), c.text) << c.ms;
    data.masterCupType = QX_Enum::eMasterCupType::URC;
    EXPECT_EQ(Rivercast::InGameMasterCupRankingListUnit::RecordText(1234), "1234");
    data.masterCupType = kept;
}

} // namespace
} // namespace fishing_test

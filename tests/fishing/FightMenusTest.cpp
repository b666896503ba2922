// The fishing page around the fight, against the loopback game server on the
// virtual clock: returns from the background (the pause popup, the restart
// after a long absence), the pause popup's give-up, the radar popup and the
// radar choice in the next bite request.
#include "FishingFixture.h"

#include <algorithm>
#include <limits>

#include "data/tables/tb_Item.h"
#include "data/tables/tb_PredationInfo.h"
#include "data/TableData.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/HttpClient.h"
#include "engine/Json.h"
#include "engine/Time.h"
#include "engine/services/HeadlessRewardedVideoAd.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "fishing/hud/InGame_PopupMenu.h"
#include "fishing/hud/RC_InGame_PartnerInfo.h"
#include "fishing/hud/InGame_PopupPause.h"
#include "fishing/hud/InGame_PopupRadar.h"
#include "fishing/hud/RC_InGameBiteTime.h"
#include "fishing/hud/RC_InGame_FishInfo.h"
#include "framework/QX_App.h"
#include "framework/QX_AppSettings.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/FlowNavigation.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/ScreenTemplates.h"
#include "player/PlayerData.h"
#include "platform/JX_AdsManager.h"
#include "missions/tutorial/TutorialManager.h"
#include "protocol/NetworkService.h"
#include "testing/FakeHttpServer.h"
#include "testing/TableLines.h"

#include <future>

namespace fishing_test {
namespace {

using Rivercast::eInGameStatus;
using Rivercast::ePopupUi;
using Rivercast::FlowNavigationHelper;
using Skerry::QX_Enum;
using eRadarCostType = QX_Enum::eRadarCostType;
using eRadarType = QX_Enum::eRadarType;

constexpr int kStage = 101;
constexpr int kCoin = 6101;
constexpr int kPearl = 6301;
// The ticket that pays for either radar in place of its currency. It must match the TicketIndex of
// the PredationInfo rows, the Item row and the item in the ad coupon's answer.
constexpr int kTicket = 9001;

// Adds to the fishing fixture what the menus need: a local server, pool rows for the popups, the
// radar prices of stage 101 and fresh player data. The tests mostly drive the page through its own
// handlers or through taps, then read the navigation history, the stored data and the server's
// list of requests.
class FightMenusTest : public FishingTest {
protected:
    void SetUp() override {
        FishingTest::SetUp();
        ConnectTo(server, &errorPopups);
        auto services = Skerry::QX_App::GetServices();
        // The current services are copied, changed in this one lookup and set again, so the rest
        // of them stays as the base fixture left it. The limit is in minutes: 30 stands for an
        // absence of 1800 seconds. Other keys have no value.
        services.global = [](QX_Enum::eGlobal key) -> std::optional<float> {
            if (key == QX_Enum::eGlobal::APP_RESTART_TIME_FOR_BACKGROUND) return 30.0f;
            return std::nullopt;
        };
        Skerry::QX_App::SetServices(services);
        // Popups are opened by name through the pool, so each one a test opens needs its row here.
        for (const char* popup : {"InGame_PopupPause", "InGame_PopupMenu", "InGame_PopupRadar", "Popup_InGameSettingUi"})
            AddPoolRow(popup, Skerry::ScreenTemplates::kPopupFolder);
        // The tests need this popup merely to be open, so a plain test popup under its name is
        // enough.
        AddTestPopup("Popup_LandingFishHandleResult");

        // The normal radar (type 0) costs 100 of item 6101 or 2 tickets, the premium one (type 1)
        // costs 5 of item 6301 or 1 ticket. The amounts in the radar tests sit just at or below
        // these prices.
        testing::ReplaceTableRows("PredationInfo", {
            testing::TableLine<tb_PredationInfo>({{"Index", "1"}, {"StageIndex", "101"}, {"RadarType", "0"},
                                                  {"MaxRate", "50"}, {"CostIndex", "6101"}, {"CostCount", "100"},
                                                  {"TicketIndex", "9001"}, {"TicketCount", "2"}}),
            testing::TableLine<tb_PredationInfo>({{"Index", "2"}, {"StageIndex", "101"}, {"RadarType", "1"},
                                                  {"MaxRate", "30"}, {"CostIndex", "6301"}, {"CostCount", "5"},
                                                  {"TicketIndex", "9001"}, {"TicketCount", "1"}}),
        });
        testing::ReplaceTableRows("Item", {testing::TableLine<tb_Item>({{"Index", "9001"}, {"ItemType", "10"},
                                                                        {"ItemStack", "99"}})});

        auto& data = Skerry::QX_DataManager::Instance();
        data.isInGameStartSunglasses = false;
        data.inGameType = QX_Enum::eInGameType::Stage;
        // New player data for each test, so the stored radar and the retry counts start out empty.
        data.playerData = std::make_shared<PlayerData>();
        data.playerData->tbStage = tb_Stage::Manager.GetItemByIndex(kStage);
        player = Rivercast::GameIoc::PlayerViewModel();
        inventory = Rivercast::GameIoc::InventoryViewModel();
        // The fishes the server's bites name are in this client's tables.
        for (const int index : {2003, 3005}) {
            auto row = std::make_shared<tb_FishEx>();
            row->Index = index;
            TableData::Instance().Fish.TryAdd(row);
        }
    }
    void TearDown() override {
        TableData::Instance().Fish.Clear();
        // Requests still under way are dropped before the player data goes and the base fixture is
        // torn down, so that no late answer is handled in a half-cleared state.
        engine::HttpClient::Instance().AbortAll();
        tb_PredationInfo::Manager.Clear();
        tb_Item::Manager.Clear();
        Skerry::QX_DataManager::Instance().playerData.reset();
        FishingTest::TearDown();
    }

    // Runs frames until the condition holds and tells whether it did. Callers should assert the
    // result, because the lines after it read what the awaited answer brought.
    bool PumpUntil(const std::function<bool()>& done) {
        return pump->UntilAnswered(done, std::numeric_limits<int>::max(), 10);
    }
    // Goes to the background, lets `seconds` pass and comes back.
    void Away(double seconds) {
        // The whole absence passes in one frame of the virtual clock, so two hours away cost no
        // real time. The frames after the return let the popups open before a test looks for them.
        engine::Engine::Instance().SetApplicationPaused(true);
        pump->Frame(seconds);
        engine::Engine::Instance().SetApplicationPaused(false);
        pump->Frames(2);
    }
    // Counts the entries of this name in the history, so a popup opened twice shows up as 2, which
    // a lookup of a single popup could not reveal.
    static int OpenCount(const std::string& name) {
        const auto& history = FlowNavigationHelper::Navigator()->History();
        return static_cast<int>(std::count_if(history.begin(), history.end(),
                                              [&](const auto& entry) { return entry->name == name; }));
    }
    // Returns null when no such popup is open, which several tests expect. The plain message is
    // called "Popup", the one that asks a question "Popup_2did".
    static Skerry::MessagePopupBase* MessagePopup(const char* name = "Popup") {
        return FlowNavigationHelper::Navigator()->GetHistoryUiEntity<Skerry::MessagePopupBase>(name);
    }
    // A player's tap: once the blind of a change of scene has lifted.
    void Tap(engine::GameObject& root, const char* name) {
        // While the blind covers the screen it would take the tap, and the check below would
        // report the button as covered.
        UntilTheBlindLifts();
        auto* go = engine::FindChild(root, name);
        ASSERT_NE(go, nullptr) << name;
        // The tap goes through the event system, not straight to the button's handler, so a button
        // that lies under something else fails. An ASSERT in a helper ends just the helper: the
        // test that called it runs on, with the failure recorded.
        const auto tapped = engine::EventSystem::TryTap(*go);
        ASSERT_TRUE(tapped) << name << " covered by " << tapped.coveredBy;
    }
    // Reads the choice saved for the stage, not the state of the popup's buttons, so the tests see
    // what was really stored.
    std::shared_ptr<PredatorRadarData> StoredRadar() const {
        return Skerry::QX_DataManager::Instance().playerData->GetPredatorRadar(kStage);
    }
    // Opens the popup through the page's own button handler. The result is null if it did not
    // open, so callers check it first.
    Rivercast::InGame_PopupRadar* OpenRadarPopup(Rivercast::RC_InGame_Ui& page) {
        page.OnBtnRadarSetting();
        pump->Frames(3);
        return FlowNavigationHelper::GetPopupViewController<Rivercast::InGame_PopupRadar>(ePopupUi::InGame_PopupRadar);
    }

    testing::FakeHttpServer server{testing::FakeHttpServer::Scheme::Https};
    // ConnectTo gets the address of this list, so the vector has to outlive the connection. Tests
    // expect it to stay empty where no error popup may appear.
    std::vector<int> errorPopups;
    std::shared_ptr<PlayerViewModel> player;
    std::shared_ptr<InventoryViewModel> inventory;
};

// Pausing and restarting are decided separately, so a case may expect both, one or neither. The
// pause needs a status past the cast and visible fishing buttons. The restart needs more than 30
// minutes away and a moment when neither a bite, a strike or a fight nor the open landing choice
// would be lost.
TEST_F(FightMenusTest, ABackgroundReturnPausesBeyondTheCastAndRestartsOnlyOutsideABiteOrAFight) {
    struct Case {
        const char* name;
        eInGameStatus status;
        bool fishingButtons;
        bool landingChoiceOpen;
        double secondsAway;
        bool pauses;
        bool restarts;
    };
    // The limit itself does not restart: 30 * 60 = 1800 seconds away leaves the game running, and
    // 1801 restart it. "casting, long" gets both results, while "fight, long" pauses but does not
    // restart even after two hours.
    const Case cases[] = {
        {"cast, short", eInGameStatus::Cast_ready, true, false, 60, false, false},
        {"cast, exactly the limit", eInGameStatus::Cast_ready, false, false, 30 * 60, false, false},
        {"cast, a second beyond", eInGameStatus::Cast_ready, false, false, 30 * 60 + 1, false, true},
        {"casting, short", eInGameStatus::Casting, true, false, 60, true, false},
        {"casting, long", eInGameStatus::Casting, true, false, 31 * 60, true, true},
        {"bite, long", eInGameStatus::Bite_action, true, false, 31 * 60, true, false},
        {"strike, long", eInGameStatus::Biting, true, false, 31 * 60, true, false},
        {"fight, long", eInGameStatus::Fighting, true, false, 2 * 60 * 60, true, false},
        {"fight, buttons hidden", eInGameStatus::Fighting, false, false, 60, false, false},
        {"landing choice open, long", eInGameStatus::Landing, false, true, 31 * 60, false, false},
        {"landing, long", eInGameStatus::Landing, false, false, 31 * 60, false, true},
        {"failure, long", eInGameStatus::Fail, false, false, 31 * 60, false, true},
    };
    auto* page = EnterFishing();
    ASSERT_NE(page, nullptr);
    auto* app = Skerry::QX_App::Instance();
    // The number of screens open on the plain fishing page, to which the clean-up after each case
    // returns.
    const std::size_t baseHistory = FlowNavigationHelper::Navigator()->History().size();
    for (const Case& c : cases) {
        // The status is written directly, without SetStatus, so the case is put in that state
        // without starting what normally goes with it. The buttons are therefore set by hand as
        // well.
        page->nowStatus = c.status;
        page->uiButtons_Fishing->SetActive(c.fishingButtons);
        if (c.landingChoiceOpen) FlowNavigationHelper::PushPopup(ePopupUi::Popup_LandingFishHandleResult);
        pump->Frames(2);
        Away(c.secondsAway);
        EXPECT_EQ(OpenCount("InGame_PopupPause"), c.pauses ? 1 : 0) << c.name;
        EXPECT_EQ(app->isAppRestart, c.restarts) << c.name;
        // The restart message is the one plain message expected here, so its presence must match
        // the restart flag exactly.
        auto* restart = MessagePopup();
        EXPECT_EQ(restart != nullptr, c.restarts) << c.name;
        if (restart) {
            EXPECT_EQ(restart->textInfo->text, Skerry::QX_Localization::Instance().GetProtocolResult(401)) << c.name;
            EXPECT_FALSE(restart->isLockBackKey) << c.name;
        }
        // Clear the screens for the next case.
        app->isAppRestart = false;
        // Each pass closes the top entry of the system layer and of the popup layer. The limit of
        // five passes keeps a popup that refuses to close from hanging the test.
        for (int guard = 0; guard < 5 && FlowNavigationHelper::Navigator()->History().size() > baseHistory; ++guard) {
            FlowNavigationHelper::Pop(FlowNavigationHelper::UiLayer::System);
            FlowNavigationHelper::Pop(FlowNavigationHelper::UiLayer::Popup);
            pump->Frames(2);
        }
        // The pause popup stops the clock, and it was closed here without its Continue button, so
        // the clock is started again by hand for the next case.
        engine::Time::SetTimeScale(1.0f);
    }
}

// Each return would open a pause popup of its own if the page did not notice the one already open.
// The stopped clock is part of the check, since the fight must not go on behind the popup.
TEST_F(FightMenusTest, RepeatedReturnsInAFightOpenOnePausePopupThatStopsTheClockUntilContinue) {
    auto* page = EnterFishing();
    ASSERT_NE(page, nullptr);
    page->nowStatus = eInGameStatus::Fighting;
    page->uiButtons_Fishing->SetActive(true);
    bool resumed = false;
    // Each absence is 45 minutes, beyond the 30-minute limit, so this also shows that a fight
    // holds off the restart however often the player leaves.
    for (int i = 0; i < 3; ++i) Away(45 * 60);
    EXPECT_EQ(OpenCount("InGame_PopupPause"), 1);
    EXPECT_FALSE(Skerry::QX_App::Instance()->isAppRestart);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    auto* pause = FlowNavigationHelper::GetPopupViewController<Rivercast::InGame_PopupPause>(ePopupUi::InGame_PopupPause);
    ASSERT_NE(pause, nullptr);
    // Set after the popup has opened and before the tap, so it records that Continue, and not an
    // earlier step, resumed the game.
    pause->did = [&resumed] { resumed = true; };
    Tap(pause->gameObject(), "Button_Continue");
    pump->Frames(3);
    EXPECT_TRUE(resumed);
    EXPECT_EQ(OpenCount("InGame_PopupPause"), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// The distance unit switched in the pause popup's settings during a fight:
// back from the pause the fish panel's maximum reads in the new unit too.
TEST_F(FightMenusTest, TheFishPanelsMaximumTakesTheUnitSwitchedInThePause) {
    auto& data = Skerry::QX_DataManager::Instance();
    data.distanceUnitType = QX_Enum::eUnitType::cm;
    auto* page = EnterFishing();
    ASSERT_NE(page, nullptr);
    page->nowStatus = eInGameStatus::Fighting;
    page->uiButtons_Fishing->SetActive(true);
    // The line length has to be in place before Init, which fills the panel's maximum from it: 150
    // reads as "150.0" in metres.
    page->totalPlayerAbility[static_cast<std::size_t>(QX_Enum::eAbilityType::LineLength)] = 150.0f;
    ASSERT_TRUE(page->fishInfo);
    auto& info = *page->fishInfo;
    info.Init(*page);
    info.SetActive(true);
    ASSERT_TRUE(info.maxDistance && info.maxDistanceUnit);
    ASSERT_EQ(info.maxDistanceUnit->text, "m");
    ASSERT_EQ(info.maxDistance->text, "150.0");

    Tap(page->gameObject(), "Button_Pause");
    pump->Frames(3);
    auto* pause = FlowNavigationHelper::GetPopupViewController<Rivercast::InGame_PopupPause>(ePopupUi::InGame_PopupPause);
    ASSERT_NE(pause, nullptr);
    Tap(pause->gameObject(), "Button_Option");
    pump->Frames(3);
    auto* setting = FlowNavigationHelper::GetPopupViewController<Skerry::ViewController>(ePopupUi::Popup_InGameSettingUi);
    ASSERT_NE(setting, nullptr);
    // Starting from cm, the tap on this button takes the setting to ft, so the panel has to go
    // from m to yd.
    Tap(setting->gameObject(), "Button_DistanceUnitCm");
    ASSERT_EQ(data.distanceUnitType, QX_Enum::eUnitType::ft);
    Tap(setting->gameObject(), "Button_Close");
    pump->Frames(3);
    // The pause must still be there under the settings, since it is its Continue that brings the
    // player back to the panel.
    ASSERT_TRUE(pause->gameObject().activeSelf()) << "the settings closed back onto the pause";
    Tap(pause->gameObject(), "Button_Continue");
    pump->Frames(3);
    EXPECT_EQ(OpenCount("InGame_PopupPause"), 0);
    std::string unit;
    // The expected number comes from the panel's own formatter. The fixed "yd" and the comparison
    // with "150.0" below keep the test from passing if the text had stayed in metres.
    EXPECT_EQ(info.maxDistance->text, Rivercast::RC_InGame_FishInfo::FormatDistance(150.0f, 1, unit));
    EXPECT_EQ(info.maxDistanceUnit->text, "yd");
    EXPECT_NE(info.maxDistance->text, "150.0");
}

// The give-up asks first, then reports the end of the retry to the server, and the scene reloads
// after the answer. What remains of the retry count depends on the game type and on the
// connection.
TEST_F(FightMenusTest, GivingUpEndsThePendingRetryAndReloadsTheFishingScene) {
    struct Case {
        const char* name;
        QX_Enum::eInGameType type;
        QX_Enum::eNetworkMode network;
        bool sends;
        int retryCountAfter;
    };
    // Every case starts with 2 retries stored. The stage's go to 0. The master cup sends the same
    // request but leaves the stage's 2 alone. Offline nothing is sent and nothing changes.
    const Case cases[] = {
        {"stage", QX_Enum::eInGameType::Stage, QX_Enum::eNetworkMode::All_Connect, true, 0},
        {"master cup", QX_Enum::eInGameType::MasterCup, QX_Enum::eNetworkMode::All_Connect, true, 2},
        {"offline", QX_Enum::eInGameType::Stage, QX_Enum::eNetworkMode::Off_Line, false, 2},
    };
    server.Route("POST", "/fishing/retryEnd", testing::FakeResponse::Text(200, R"({"code":1000})"));
    for (const Case& c : cases) {
        // The server's list grows over all the cases, so each one compares with the count at its
        // own start.
        const std::size_t sentBefore = server.requests().size();
        auto& data = Skerry::QX_DataManager::Instance();
        data.inGameType = c.type;
        Skerry::QX_App::Instance()->NetworkMode = c.network;
        data.playerData->SetRetryCount(kStage, 2);
        auto* page = EnterFishing();
        ASSERT_NE(page, nullptr) << c.name;
        // The reloaded scene is called InGame again, so the name cannot show a reload. The handle
        // changes with every load.
        const int sceneBefore = engine::SceneManager::GetActiveScene().handle();
        page->nowStatus = eInGameStatus::Fighting;
        page->OnBtnPause();
        pump->Frames(3);
        auto* pause = FlowNavigationHelper::GetPopupViewController<Rivercast::InGame_PopupPause>(ePopupUi::InGame_PopupPause);
        ASSERT_NE(pause, nullptr) << c.name;
        Tap(pause->gameObject(), "Button_Giveup");
        pump->Frames(2);
        auto* question = MessagePopup("Popup_2did");
        ASSERT_NE(question, nullptr) << c.name;
        EXPECT_EQ(question->textInfo->text,
                  Skerry::QX_Localization::Instance().GetText("InGame_Popup_GiveUp", Skerry::eTextCategory::InGame));
        question->BtnOk();
        if (c.sends) {
            ASSERT_TRUE(PumpUntil([&] { return engine::SceneManager::GetActiveScene().handle() != sceneBefore; }))
                << c.name << ": the scene reloads";
            const auto requests = server.requests();
            ASSERT_EQ(requests.size(), sentBefore + 1) << c.name;
            EXPECT_EQ(requests.back().path, "/fishing/retryEnd");
            EXPECT_EQ(engine::json::Json::parse(requests.back().body)["stage_idx"], kStage) << c.name;
            // Waits for the new scene's page, so that the name is read from a fully loaded scene
            // and not in the middle of the change.
            EXPECT_NE(EnterFishing(), nullptr) << c.name;
            EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "InGame") << c.name;
        } else {
            // Offline there is no answer to wait for, so a number of frames pass to give a wrongly
            // sent request or reload the chance to show.
            pump->Frames(20);
            EXPECT_EQ(server.requests().size(), sentBefore) << c.name;
            EXPECT_EQ(engine::SceneManager::GetActiveScene().handle(), sceneBefore)
                << c.name << ": offline the give-up does nothing";
        }
        EXPECT_EQ(data.playerData->GetRetryCount(kStage), c.retryCountAfter) << c.name;
        EXPECT_TRUE(errorPopups.empty()) << c.name;
        FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby);
        pump->Frames(30);
        // No case ends with the popup's Continue, so the clock is set going by hand before the
        // next one.
        engine::Time::SetTimeScale(1.0f);
    }
}

// The Pause button by game type and tutorial chapter, at the set-up and again
// at a runaway's end; the partner panel is hidden in the tutorial.
TEST_F(FightMenusTest, ThePauseButtonShowsOnlyWhereAPauseIsAllowed) {
    // The two chapter numbers decide together: chapter 1 hides the button while it is also the
    // last chapter reached, and shows it once the player has reached chapter 2 and replays it.
    struct Case {
        const char* name;
        QX_Enum::eInGameType type;
        int chapter, lastChapter; // 0: no tutorial
        bool pause;
    };
    const Case cases[] = {
        {"stage", QX_Enum::eInGameType::Stage, 0, 0, true},
        {"master cup", QX_Enum::eInGameType::MasterCup, 0, 0, false},
        {"secret", QX_Enum::eInGameType::Secret, 0, 0, false},
        {"tutorial chapter 1, first play", QX_Enum::eInGameType::Tutorial, 1, 1, false},
        {"tutorial chapter 1 replayed", QX_Enum::eInGameType::Tutorial, 1, 2, true},
        {"tutorial chapter 2", QX_Enum::eInGameType::Tutorial, 2, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& data = Skerry::QX_DataManager::Instance();
        data.inGameType = c.type;
        auto* tutorial = TutorialManager::Instance();
        // The tutorial state goes in before the scene is entered, because the page decides on the
        // button and the partner panel at its set-up.
        tutorial->isTutorial = c.chapter > 0;
        tutorial->nowChapterIndex = c.chapter;
        tutorial->lastChapterIndex = c.lastChapter;
        auto* page = EnterFishing();
        ASSERT_NE(page, nullptr);
        auto* pause = engine::FindChild(page->gameObject(), "Button_Pause");
        ASSERT_NE(pause, nullptr);
        EXPECT_EQ(pause->activeSelf(), c.pause);
        ASSERT_TRUE(page->partnerInfo);
        EXPECT_EQ(page->partnerInfo->gameObject().activeSelf(), c.chapter == 0);
        page->nowStatus = eInGameStatus::Fighting;
        // The end of a runaway brings the fight's buttons back, which must not bring back a Pause
        // button the set-up had hidden.
        page->SetFightingEvent(Rivercast::eFightingEvent::RunAway_end);
        if (c.type != QX_Enum::eInGameType::MasterCup) {
            EXPECT_EQ(pause->activeSelf(), c.pause) << "after a runaway";
        }
        // The tutorial manager is shared by the whole process, so the flag is lowered before the
        // lobby loads and before the next case.
        tutorial->isTutorial = false;
        FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby);
        pump->Frames(30);
    }
}

// The menu's stage list answer that comes after the menu was closed (the
// player went back to fishing): the scene stays, nothing is opened.
TEST_F(FightMenusTest, AStageListAnswerAfterTheMenuClosedLeavesTheFishingScene) {
    // The promise holds the server's answer back until the test has closed the menu. The handler
    // is stored as a copyable function, so it needs a shared_future: a plain future cannot be
    // copied.
    auto gate = std::make_shared<std::promise<void>>();
    std::shared_future<void> opened = gate->get_future().share();
    server.Route("POST", "/stage/select", [opened](const testing::RecordedRequest&) {
        opened.wait();
        return testing::FakeResponse::Text(200, R"({"code":1000})");
    });
    auto* page = EnterFishing();
    ASSERT_NE(page, nullptr);
    const int sceneBefore = engine::SceneManager::GetActiveScene().handle();
    pump->Seconds(0.5);
    page->OnBtnMenu();
    pump->Frames(3);
    auto* menu = FlowNavigationHelper::GetPopupViewController<Rivercast::InGame_PopupMenu>(ePopupUi::InGame_PopupMenu);
    ASSERT_NE(menu, nullptr);
    Tap(menu->gameObject(), "btnSelectMap");
    // The result is kept and asserted only after the gate has opened, so the waiting handler is
    // released whichever way this ends. Seeing the request arrive proves that the menu is closed
    // between question and answer.
    const bool asked = PumpUntil([&] { return server.requestCount() == 1; });
    Tap(menu->gameObject(), "Button_Continue");
    pump->Frames(3);
    gate->set_value();
    ASSERT_TRUE(asked);
    // With nothing left in flight the answer has reached the client. The frames after it give a
    // wrong change of scene the time to happen.
    ASSERT_TRUE(PumpUntil([] { return engine::HttpClient::Instance().inFlight() == 0; }));
    pump->Frames(30);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().handle(), sceneBefore);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "InGame");
    EXPECT_FALSE(FlowNavigationHelper::HasPopup(ePopupUi::InGame_PopupMenu));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(errorPopups.empty());
}

// The tutorial's counterpart to the give-up above: no retry is ended, the stage list is fetched
// and the lobby loads.
TEST_F(FightMenusTest, GivingUpInTheTutorialEndsTheChapterBackToTheStageList) {
    server.Route("POST", "/stage/select", testing::FakeResponse::Text(200, R"({"code":1000})"));
    Skerry::QX_DataManager::Instance().inGameType = QX_Enum::eInGameType::Tutorial;
    auto* page = EnterFishing();
    ASSERT_NE(page, nullptr);
    auto* tutorial = TutorialManager::Instance();
    // The chapter is switched on only now, with the page already built, so that it is running when
    // the give-up asks for it.
    tutorial->isTutorial = true;
    tutorial->nowChapterIndex = 2;
    page->nowStatus = eInGameStatus::Fighting;
    page->OnBtnPause();
    pump->Frames(3);
    auto* pause = FlowNavigationHelper::GetPopupViewController<Rivercast::InGame_PopupPause>(ePopupUi::InGame_PopupPause);
    ASSERT_NE(pause, nullptr);
    // Calls the give-up's callback directly, which skips the button and the question covered by
    // the earlier test.
    pause->CallBackGiveUp();
    ASSERT_TRUE(PumpUntil([] { return engine::SceneManager::GetActiveScene().name() == "Lobby"; }));
    EXPECT_FALSE(tutorial->isTutorial);
    const auto requests = server.requests();
    // A single request in all: had the retry been ended as well, there would be two.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/stage/select") << "no retry is given up in the tutorial";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// Follows the choice along its whole way: from the popup's buttons into the stored radar, from
// there to the page's panel, and at last into the body of the bite request.
TEST_F(FightMenusTest, TheRadarChosenInThePopupTravelsWithTheNextBite) {
    // Fish 2003 is one of the two the fixture puts in the client's table, so the answer can be
    // resolved.
    server.Route("POST", "/fishing/bite",
                 testing::FakeResponse::Text(200, R"({"code":1000,"biteFish":{"is_predator":0,"bait_fish_idx":2003,)"
                                                  R"("bite_fish":{"fish_idx":2003,"fish_length":41,"exp":5,"coin":7}}})"));
    inventory->AddStackItemCount(1, kTicket, 1, 0);
    auto* page = EnterFishing();
    ASSERT_NE(page, nullptr);
    page->tbStage = tb_Stage::Manager.GetItemByIndex(kStage);
    auto* radar = OpenRadarPopup(*page);
    ASSERT_NE(radar, nullptr);
    auto* premium = engine::FindChild(radar->gameObject(), "slot1");
    ASSERT_NE(premium, nullptr);
    Tap(*premium, "btnTicket"); // one ticket is enough for the premium radar
    Tap(*premium, "btnUse");
    // Closing with Cancel does not undo the choice: the taps before it have already stored it, as
    // the checks below show.
    Tap(radar->gameObject(), "Button_Cancel");
    pump->Frames(3);
    EXPECT_TRUE(StoredRadar()->active);
    EXPECT_TRUE(engine::FindChild(page->gameObject(), "radarOnBgObj")->activeSelf()) << "the panel shows it on";

    // This status sends the bite request. The bite time bar appears after the answer, so waiting
    // for it covers the whole exchange.
    page->SetStatus(eInGameStatus::Bite_ready);
    ASSERT_TRUE(PumpUntil([&] { return page->BiteTimeBar->gameObject().activeSelf(); }));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto body = engine::json::Json::parse(requests[0].body);
    // The three fields repeat the taps: the radar is on, it is the premium one (type 1), and it is
    // paid with tickets (cost type 1).
    EXPECT_EQ(body["radar_use"], 1);
    EXPECT_EQ(body["radar_type"], 1);
    EXPECT_EQ(body["cost_type"], 1);
}

TEST_F(FightMenusTest, AnUnaffordableRadarCannotBeChosenButCanAlwaysBeSwitchedOff) {
    // The normal radar runs on tickets; the player has no coins for its currency cost.
    PredatorRadarData chosen;
    chosen.stageIndex = kStage;
    chosen.active = true;
    chosen.radarType = eRadarType::Normal;
    // The cost types are kept per radar, with the radar's type as the index, so entry 0 belongs to
    // the normal radar.
    chosen.radarCostType[0] = eRadarCostType::Ticket;
    Skerry::QX_DataManager::Instance().playerData->SetPredatorRadar(chosen);
    // 10 coins are short of the 100 the normal radar costs, while the 2 tickets added next match
    // its ticket price exactly. Paying by ticket therefore works and switching back to coins must
    // fail.
    player->SetCoin(10);
    inventory->AddStackItemCount(1, kTicket, 2, 0);
    auto* page = EnterFishing();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(StoredRadar()->active) << "the tickets pay for it";
    auto* radar = OpenRadarPopup(*page);
    ASSERT_NE(radar, nullptr);
    auto* normal = engine::FindChild(radar->gameObject(), "slot0");
    ASSERT_NE(normal, nullptr);

    // Back to the currency cost without the coins: the lack popup, nothing stored.
    Tap(*normal, "btnTicket");
    pump->Frames(2);
    auto* lack = MessagePopup();
    ASSERT_NE(lack, nullptr);
    EXPECT_EQ(lack->textInfo->text, Skerry::QX_Localization::Instance().GetText("Common_Lack", Skerry::eTextCategory::Common));
    lack->BtnOk();
    pump->Frames(2);
    // The refused switch must leave the stored cost type untouched. If it were saved first and
    // checked afterwards, the radar would be on with a price the player cannot pay.
    EXPECT_EQ(StoredRadar()->radarCostType[0], eRadarCostType::Ticket);

    // Switching that radar off is stored all the same.
    Tap(*normal, "btnUnuse");
    pump->Frames(2);
    EXPECT_EQ(MessagePopup(), nullptr) << "leaving a radar costs nothing";
    EXPECT_FALSE(StoredRadar()->active);
    Tap(radar->gameObject(), "Button_Cancel");
    pump->Frames(3);
    EXPECT_FALSE(engine::FindChild(page->gameObject(), "radarOnBgObj")->activeSelf());

    // Choosing the premium radar without the pearls: the lack popup, it stays off.
    radar = OpenRadarPopup(*page);
    ASSERT_NE(radar, nullptr);
    auto* premium = engine::FindChild(radar->gameObject(), "slot1");
    ASSERT_NE(premium, nullptr);
    // The 2 tickets would cover the premium radar's price of 1, but its cost type was not switched
    // to tickets, so the tap asks for the currency.
    Tap(*premium, "btnUse");
    pump->Frames(2);
    ASSERT_NE(MessagePopup(), nullptr);
    EXPECT_FALSE(StoredRadar()->active);
    // The type stays Normal too, so a refused choice changes neither the switch nor the selection.
    EXPECT_EQ(StoredRadar()->radarType, eRadarType::Normal);
}

// The player's means can shrink after a radar was chosen, so the panel checks the price again
// whenever it is refreshed and stores the radar as off if it cannot be paid.
TEST_F(FightMenusTest, ThePanelSwitchesOffARadarThePlayerCanNoLongerPayFor) {
    struct Case {
        const char* name;
        eRadarCostType cost;
        int coins;
        int tickets;
        bool staysOn;
    };
    // Each way of paying is tried exactly at its price and one below it: 100 and 99 coins, 2 and 1
    // tickets. The other means is 0, so it cannot cover for the missing one.
    const Case cases[] = {
        {"coins enough", eRadarCostType::Default, 100, 0, true},
        {"coins short", eRadarCostType::Default, 99, 0, false},
        {"tickets enough", eRadarCostType::Ticket, 0, 2, true},
        {"tickets short", eRadarCostType::Ticket, 0, 1, false},
    };
    auto* page = EnterFishing();
    ASSERT_NE(page, nullptr);
    for (const Case& c : cases) {
        PredatorRadarData chosen;
        chosen.stageIndex = kStage;
        chosen.active = true;
        chosen.radarType = eRadarType::Normal;
        chosen.radarCostType[0] = c.cost;
        Skerry::QX_DataManager::Instance().playerData->SetPredatorRadar(chosen);
        player->SetCoin(c.coins);
        // The inventory takes a change and not a total, so the difference to the current count is
        // added. From 2 tickets to 1 that is -1.
        inventory->AddStackItemCount(1, kTicket, c.tickets - inventory->GetStackItemCount(kTicket), 0);
        // The radar was stored behind the page's back, so the panel is refreshed by hand to make
        // it look again.
        page->SetPredatorRadar();
        EXPECT_EQ(StoredRadar()->active, c.staysOn) << c.name;
        EXPECT_EQ(engine::FindChild(page->gameObject(), "radarOnBgObj")->activeSelf(), c.staysOn) << c.name;
        // The price is shown whether the radar stayed on or was switched off, in tickets or coins
        // according to the stored cost type.
        EXPECT_EQ(engine::FindWidget<engine::Text>(page->gameObject(), "Text_RadarCost")->text,
                  c.cost == eRadarCostType::Ticket ? "x2" : "x100")
            << c.name;
    }
}

// The coupon request must wait for the ad's reward. Without a loaded video, or with one closed
// early, nothing may be sent and no ticket gained.
TEST_F(FightMenusTest, TheAdCouponIsClaimedOnlyAfterTheAdsReward) {
    using Watch = engine::HeadlessRewardedVideoAd::ShowOutcome;
    struct Case {
        const char* name;
        Watch watch;
        bool claims;
        const char* popupKey; // the message popup left open
        Skerry::eTextCategory category;
    };
    // The first video fails to load; the next ones load.
    const Case cases[] = {
        {"no ad loaded", Watch::WatchedToEnd, false, "Popup_Free_Error", Skerry::eTextCategory::Popup},
        {"watched to the end", Watch::WatchedToEnd, true, "Tutorial_Popup_RewardGet", Skerry::eTextCategory::Tutorial},
        {"closed early", Watch::ClosedEarly, false, nullptr, Skerry::eTextCategory::Null},
    };
    // The answer grants one of item 9001, the ticket, which is how the claim can be read from the
    // inventory.
    server.Route("POST", "/shop/v2/ad/coupon",
                 testing::FakeResponse::Text(200, R"({"code":1000,"item":{"idx":77,"item_type":10,"item_idx":9001,"count":1}})"));
    auto ad = std::make_shared<engine::HeadlessRewardedVideoAd>();
    // One failure is scripted for the loading, so the first case finds no video. It has to be in
    // place, and the ad service set, before Init starts to load.
    ad->loading().script.Push(engine::HeadlessAdLoading::Script::Failed("No fill"));
    engine::PlatformServices::SetRewardedVideoAd(ad);
    auto* page = EnterFishing();
    ASSERT_NE(page, nullptr);
    Skerry::JX_AdsManager::Instance()->Init();
    pump->Frames(2);
    for (const Case& c : cases) {
        // Only a video that plays takes its outcome: one scripted for the
        // case without a video would be left for the next case.
        const bool plays = c.popupKey == nullptr || c.claims;
        // The first case has a popup key but no claim, so nothing plays. The second claims and the
        // third expects no popup, so both play and take their scripted outcome.
        if (plays) ad->ScriptShow(c.watch);
        const int shownBefore = ad->videosShown();
        const std::size_t sentBefore = server.requests().size();
        const int ticketsBefore = inventory->GetStackItemCount(kTicket);
        // Emptied before the tap, so that a value found at the end was set by this case.
        page->pop.reset();
        Tap(page->gameObject(), "Button_radarAds");
        // Only the claim depends on the server, so only here is an answer awaited. The other cases
        // are settled within the frames that follow.
        if (c.claims) {
            ASSERT_TRUE(PumpUntil([&] { return MessagePopup() != nullptr; })) << c.name;
        }
        pump->Frames(10);
        EXPECT_EQ(server.requests().size(), sentBefore + (c.claims ? 1 : 0)) << c.name;
        auto* popup = MessagePopup();
        EXPECT_EQ(popup != nullptr, c.popupKey != nullptr) << c.name;
        if (popup && c.popupKey) {
            EXPECT_EQ(popup->textInfo->text, Skerry::QX_Localization::Instance().GetText(c.popupKey, c.category)) << c.name;
            popup->BtnOk();
        }
        EXPECT_EQ(inventory->GetStackItemCount(kTicket) - ticketsBefore, c.claims ? 1 : 0)
            << c.name << ": the coupon's item is kept";
        EXPECT_EQ(static_cast<bool>(page->pop), c.claims) << c.name;
        EXPECT_EQ(ad->videosShown() - shownBefore, plays ? 1 : 0) << c.name;
        // The pause on the virtual clock covers the retry after the failed load as well as the
        // loading that follows a played video, so the next tap finds one ready.
        pump->Seconds(3); // the next video loads
    }
}

} // namespace
} // namespace fishing_test

// The lobby page in the whole client, in-process on the virtual clock,
// against the loopback game server answering from the bundled scenario: what
// each entry asks of the server and which screens it opens, in order (a
// plain entry, a second display, a failed attendance answer, a tutorial
// chapter still to run, a content just unlocked, below and at the master
// cup's level), the menu presses, the road from Fishing through the stage
// list into the fishing scene, the music switched off in the options, and
// the account link.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <filesystem>
#include <sstream>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "app/ClientSetup.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/services/HeadlessGameSignIn.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/ConsoleFront.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishtank/FishTankViewModel.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/QX_PlayerPrefs.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/LoadingIndicator.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/Popup_Lobby.h"
#include "framework/screens/PopupViewController.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/ScreenTemplates.h"
#include "startup/CertificationViewController.h"
#include "lobby/CustomTapButton.h"
#include "lobby/LobbyViewController.h"
#include "lobby/OptionViewController.h"
#include "startup/GDPRManager.h"
#include "engine/Input.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "lobby/stages/SelectMapFishInfo.h"
#include "lobby/stages/SelectMapFishListUnit.h"
#include "lobby/stages/SelectMapListUnit.h"
#include "lobby/stages/SelectMapRewardInfo.h"
#include "lobby/stages/SelectMapTutorialInfo.h"
#include "lobby/stages/SelectMap_Ui.h"
#include "missions/MissionData.h"
#include "missions/NotifyCompleteMissionObj.h"
#include "common/Popup_MissionRewardReceiveNotify.h"
#include "missions/tutorial/ContentsUnlock.h"
#include "missions/tutorial/TutorialManager.h"
#include "platform/PlatformService.h"
#include "testing/FakeHttpServer.h"
#include "testing/FramePump.h"
#include "testing/GameScenario.h"
#include "tests/app/OpenPopups.h"
#include "tests/app/ScenarioClient.h"

namespace {

namespace fs = std::filesystem;
using Menu = LobbyViewController::eLobbyMenuType;

struct LobbyPlayer {
    int level = 12;
    int tutorialStep = 5; // the tutorial's last chapter
    std::string fishes = "[]";    // the kept fish
    std::string aquariums = "[]"; // the owned tanks
    std::string missions = "[]";
    std::string items = "[]";     // the owned items
    bool signedIn = false; // signed in to the game sign-in service before the start
};

class LobbyScenarioTest : public app_test::ScenarioClientTest {
protected:
    LobbyScenarioTest()
        : ScenarioClientTest(testing::BundledNewPlayerScenario(app_test::SourceRoot()), "rc-lobby-entry") {
        // Today's attendance not yet taken (the bundled new player has it
        // taken): the entry's chain waits on the attendance popup.
        server.Route("POST", "/atdnc", testing::FakeResponse::Text(200, R"({"code":1000,"date":"2026-12-28",)"
            R"("next_date":"2026-12-29","basic":{"id":"basic-1","count":0,"check":false,"data":[]},"events":[]})"));
    }

    static std::string LobbyAnswer(const LobbyPlayer& p) {
        return R"({"code":1000,"bag_filled":0,"player":{"level":)" + std::to_string(p.level) +
               R"(,"exp":0,"grade":1,"grade_exp":0,"bag_size":30,"bag_count":0,"friend_count":0,"coin":1500,"pearl":30,)"
               R"("coral":12,"hook":18,"tier":1,"hook_charged_time":"","hook_charge_remain":240,"nickname":"Fisher",)"
               R"("name_check":true},"items":)" + p.items + R"(,"fishes":)" + p.fishes + R"(,"gifts":[],"fishlog":[],"aquariums":)" + p.aquariums +
               R"(,"missions":)" + p.missions + R"(,)"
               R"("tutorial":{"current_step":)" + std::to_string(p.tutorialStep) +
               R"(},"contentstutorial":[],"active_ds_prdcts":[],"active_lvlup_prdcts":[],)"
               R"("last_daily_ad_reward1":null,"last_daily_ad_reward2":null,"server_time":"2026-12-28 09:00:00"})";
    }

    // A returning player's start, up to the lobby page and its entry
    // requests answered.
    void Enter(const LobbyPlayer& player = {}) {
        server.Route("POST", "/lobby", testing::FakeResponse::Text(200, LobbyAnswer(player)));
        signIn = std::make_shared<engine::HeadlessGameSignIn>();
        StartClient(signIn, app_test::kEntryStandInPopups, player.signedIn);
        ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr && Lobby()->IsVisible; }));
        lobbyAt = server.requests().size();
        Settle();
    }
    static LobbyViewController* Lobby() {
        return Rivercast::FlowNavigationHelper::GetPageViewController<LobbyViewController>(Rivercast::ePageUi::Lobby_Ui);
    }

    // Frames (letting real time pass for the loopback server) until done;
    // every screen that opens is traced.
    bool RunUntil(const std::function<bool()>& done, double seconds = 20) {
        return pump->UntilAnswered(
            [&] {
                Trace();
                return done();
            },
            std::numeric_limits<int>::max(), seconds);
    }
    // Runs until the client has been quiet for a while: no request out and
    // none sent for 5 s of clock time (the chain's own waits included). Real
    // time does not count: a loaded machine runs fewer frames in it.
    void Settle() {
        std::size_t count = server.requests().size();
        double quietSince = pump->clock().Now();
        RunUntil([&] {
            if (server.requests().size() != count || engine::HttpClient::Instance().inFlight() > 0) {
                count = server.requests().size();
                quietSince = pump->clock().Now();
            }
            return pump->clock().Now() - quietSince >= 5.0;
        });
        for (int i = 0; i < 10; ++i) {
            pump->Frame();
            Trace();
        }
    }
    void Trace() {
        std::vector<std::string> now;
        for (const auto& entry : engine::ScreenStack::OpenScreens()) now.push_back(entry.name);
        for (const auto& name : now)
            if (std::find(open.begin(), open.end(), name) == open.end()) opened.push_back(name);
        open = now;
    }
    // The requests since the lobby page appeared.
    std::vector<std::string> LobbyPaths() const {
        std::vector<std::string> paths;
        const auto all = server.requests();
        for (std::size_t i = lobbyAt; i < all.size(); ++i) paths.push_back(all[i].path);
        return paths;
    }
    static bool Has(const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
    // The screens opened since the mark, in order.
    std::vector<std::string> OpenedSince(std::size_t mark) const {
        return std::vector<std::string>(opened.begin() + static_cast<std::ptrdiff_t>(std::min(mark, opened.size())),
                                        opened.end());
    }
    void Close(const std::string& name) {
        for (const auto& entry : engine::ScreenStack::OpenScreens())
            if (entry.name == name && entry.root)
                if (auto* view = entry.root->GetComponent<Skerry::ViewController>()) {
                    Rivercast::FlowNavigationHelper::Pop(view);
                    Settle();
                    return;
                }
        ADD_FAILURE() << name << " is not open";
    }
    // Closes what the entry's chain opens, each popup as it comes (closing
    // the attendance popup lets the chain go on).
    void CloseChain() {
        for (bool closed = true; closed;) {
            closed = false;
            for (const char* name : {"Popup_Shop_Special", "Popup_Shop_AD", "Popup_Attendance"})
                for (const auto& entry : engine::ScreenStack::OpenScreens())
                    if (entry.name == name) {
                        Close(name);
                        closed = true;
                        break;
                    }
        }
    }
    static std::vector<std::string> Only(const std::vector<std::string>& list, std::initializer_list<const char*> keep) {
        std::vector<std::string> out;
        for (const auto& item : list)
            for (const char* k : keep)
                if (item == k) out.push_back(item);
        return out;
    }

    std::shared_ptr<engine::HeadlessGameSignIn> signIn;
    std::size_t lobbyAt = 0;
    std::vector<std::string> open, opened;
};

const std::initializer_list<const char*> kChainPopups = {"Popup_Attendance", "Popup_Shop_AD", "Popup_Shop_Special",
                                                        "Popup_LobbyContentsOpen"};
const std::initializer_list<const char*> kEntryPaths = {"/atdnc", "/ranking/season", "/mastercup", "/shop/v2/info"};

TEST_F(LobbyScenarioTest, APlainEntryRunsTheChainInOrder) {
    Enter({12, 5});
    const auto paths = LobbyPaths();
    EXPECT_TRUE(Has(paths, "/atdnc"));
    EXPECT_TRUE(Has(paths, "/ranking/season"));
    EXPECT_TRUE(Has(paths, "/mastercup")) << "level 12 is past the master cup's level 10";
    EXPECT_TRUE(Has(paths, "/shop/v2/info")) << "the special package refresh";
    // Today's attendance is not yet taken: the chain waits on its popup.
    EXPECT_EQ(Only(opened, kChainPopups), (std::vector<std::string>{"Popup_Attendance"}));
    Close("Popup_Attendance");
    // Level 12 is in the first band: the special package once its shop
    // answer is in, above the rewarded-ad shop.
    EXPECT_EQ(Only(opened, kChainPopups),
              (std::vector<std::string>{"Popup_Attendance", "Popup_Shop_AD", "Popup_Shop_Special"}));
    EXPECT_TRUE(QX_PlayerPrefs::GetBool("CheckSpecialPackagePopup_1", false));
    EXPECT_EQ(Lobby()->_rankingInfo.RankingText->text, "-- th") << "unranked in the scenario";
    EXPECT_EQ(Lobby()->_rankingInfo.SeasonName->text,
              sys::Format(Skerry::QX_Localization::Instance().GetText("Ranking_Name", "Ranking"), 2026, 4));
    EXPECT_TRUE(Lobby()->MenuObj->activeSelf());
    EXPECT_TRUE(Lobby()->MasterCupMenuObj->activeSelf()) << "the master cup menu is reachable";
    EXPECT_FALSE(Lobby()->_masterLockObj->activeSelf()) << "unlocked at level 12";
}

// The "/lobby" answer's kept fish and tanks reach the fish tank model: the
// tank without a table row is ignored, growth is judged on the server time.
TEST_F(LobbyScenarioTest, TheLoginFillsTheTanksAndTheKeptFish) {
    LobbyPlayer player;
    player.aquariums = R"([{"aquarium_idx":1,"slot_count":10,"cur_count":1,"extend":0,"selected":false},)"
                       R"({"aquarium_idx":2,"slot_count":12,"cur_count":1,"extend":1,"selected":true},)"
                       R"({"aquarium_idx":77,"slot_count":4,"cur_count":0,"extend":0,"selected":false}])";
    const std::string fish = R"({"idx":%ID%,"aquarium_idx":%TANK%,"fish_idx":10101,"fish_rarity":1,"fish_length":2500,)"
                             R"("stage_idx":101,"coin":100,"max_growth_coin":500,"is_lock":false,"start_time":"%START%",)"
                             R"("max_time":"%END%","created":"2026-12-28 07:59:00"})";
    auto make = [&](int id, int tank, const std::string& start, const std::string& end) {
        std::string f = fish;
        for (auto [key, value] : {std::pair<std::string, std::string>{"%ID%", std::to_string(id)},
                                  {"%TANK%", std::to_string(tank)}, {"%START%", start}, {"%END%", end}})
            f.replace(f.find(key), key.size(), value);
        return f;
    };
    // Server time 09:00: one fish grown at 08:30, one half way to 10:00.
    player.fishes = "[" + make(501, 1, "2026-12-28 08:00:00", "2026-12-28 08:30:00") + "," +
                    make(502, 2, "2026-12-28 08:00:00", "2026-12-28 10:00:00") + "]";
    Enter(player);
    const auto tanks = Rivercast::GameIoc::ViewModel().GetInstance<FishTankViewModel>();
    ASSERT_EQ(tanks->GetFishTankInfoList().size(), 3u) << "one tank per row of the bundled table";
    EXPECT_TRUE(tanks->GetFishTankInfo(2)->isOpen);
    EXPECT_EQ(tanks->GetFishTankInfo(2)->slotExtendCount, 1);
    EXPECT_FALSE(tanks->GetFishTankInfo(3)->isOpen);
    EXPECT_EQ(tanks->GetFishTankInfo(77), nullptr);
    EXPECT_EQ(tanks->GetRepresentFishTankInfo()->index, 2);
    EXPECT_EQ(tanks->GetFishTankSlotCount(*tanks->GetFishTankInfo(2)), 12) << "10 and one extension of 2";
    ASSERT_EQ(tanks->GetHaveFishList().size(), 2u);
    EXPECT_TRUE(tanks->IsMaxGrowthFish(*tanks->GetHaveFishInfo(501)));
    EXPECT_FALSE(tanks->IsMaxGrowthFish(*tanks->GetHaveFishInfo(502)));
    EXPECT_NEAR(tanks->GetFishGrowthRate(*tanks->GetHaveFishInfo(502)), 0.5f, 0.05f);
    EXPECT_TRUE(tanks->IsExistMaxGrowthFishForFishTank());
    EXPECT_TRUE(tanks->CheckExistEmptyFishTank());
}

// The "/lobby" answer's missions reach the mission model: a sudden mission
// not yet accepted and a finished one are dropped, a running one is kept with
// its row's stage; every mission of the list is checked for its achievement
// (the finished sudden one and the complete achievement unlock theirs).
TEST_F(LobbyScenarioTest, TheLoginFillsTheMissions) {
    const auto savedIds = Skerry::QX_Define::aPlatformAcievementID;
    for (std::size_t i = 1; i < savedIds.size(); ++i) Skerry::QX_Define::aPlatformAcievementID[i] = "ach_" + std::to_string(i);
    LobbyPlayer player;
    player.missions = R"([{"type":3,"group_idx":1,"mission_idx":50001,"state":0,"count":0},)"
                      R"({"type":3,"group_idx":3,"mission_idx":50002,"state":1,"count":0},)"
                      R"({"type":0,"group_idx":1,"mission_idx":1001,"state":1,"count":2},)"
                      R"({"type":2,"group_idx":1,"mission_idx":40001,"state":3,"count":10},)"
                      R"({"type":3,"group_idx":1,"mission_idx":50001,"state":3,"count":1}])";
    player.signedIn = true;
    Enter(player);
    Skerry::QX_Define::aPlatformAcievementID = savedIds;
    const auto missions = Skerry::QX_DataManager::Instance().missionData;
    ASSERT_NE(missions, nullptr);
    std::vector<std::tuple<int, int, int>> kept; // type, index, stage
    for (const auto& info : missions->missionDataList) kept.emplace_back(info->missionType, info->missionIndex, info->stageIndex);
    EXPECT_EQ(kept, (std::vector<std::tuple<int, int, int>>{{3, 50002, 502}, {0, 1001, 501}, {2, 40001, 0}}));
    EXPECT_EQ(missions->GetMissionDataInfoForNowStage(501)->nowCount, 2);
    EXPECT_EQ(missions->GetMissionDataInfoForSudden(502)->missionStatus, eMissionStatus::Progress);
    std::vector<std::string> unlocked;
    for (const auto& [id, progress] : signIn->achievements()) unlocked.push_back(id);
    EXPECT_EQ(unlocked, (std::vector<std::string>{"ach_1", "ach_4"})) << "40001 at position 1, the dropped 50001 at 4";
    EXPECT_FALSE(NotifyCompleteMissionObj::Of(*Skerry::QX_UiManager::Instance())->IsShowing())
        << "the login list is not announced";
}

// The bundled road to a claim: the first river's full stars claimed from its
// card; the notice applies and lists the reward, and the answer's finished
// mission is announced by the toast over it, then the toast closes.
TEST_F(LobbyScenarioTest, AStarRewardClaimShowsTheNoticeAndTheFinishedMissionsToast) {
    Enter();
    CloseChain();
    engine::EventSystem::Tap(Lobby()->_fishingButton->gameObject());
    Settle();
    auto* page = Rivercast::FlowNavigationHelper::GetPageViewController<SelectMap_Ui>(Rivercast::ePageUi::SelectMap_Ui);
    ASSERT_NE(page, nullptr);
    engine::EventSystem::Tap(page->listSelectMapListUnit[1]->_selectButton->gameObject());
    Settle();
    engine::EventSystem::Tap(page->_rewardInfo->_button->gameObject());
    auto* toast = NotifyCompleteMissionObj::Of(*Skerry::QX_UiManager::Instance());
    ASSERT_TRUE(RunUntil([&] { return toast->IsShowing(); }));
    auto* notice = Rivercast::FlowNavigationHelper::GetPopupViewController<Popup_MissionRewardReceiveNotify>(
        Rivercast::ePopupUi::Popup_MissionRewardReceiveNotify);
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(notice->_messageText->text.find("10 "), std::string::npos) << notice->_messageText->text;
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetPearl(), 70) << "the answer's player record applied: 60 and the 10 rewarded";
    auto& texts = Skerry::QX_Localization::Instance();
    EXPECT_EQ(toast->textTitle->text, "[" + texts.GetText("Mission_Tab_Stage", "Mission") + " " +
                                          texts.GetText("Common_Mission", "Common") + "]");
    EXPECT_EQ(toast->textMissionInfo->text.rfind("[" + texts.GetText("Mission_Button_3", "Mission") + "] ", 0), 0u)
        << toast->textMissionInfo->text;
    bool listed = false;
    for (const auto& entry : engine::ScreenStack::OpenScreens()) listed = listed || entry.name == "NotifyCompleteMissionObj";
    EXPECT_TRUE(listed) << "shown above the screens";
    pump->Seconds(2);
    EXPECT_FALSE(toast->IsShowing());
    EXPECT_TRUE(Skerry::QX_DataManager::Instance().missionData->notifyCompleteMissionList->empty());
    EXPECT_TRUE(Rivercast::FlowNavigationHelper::HasPopup(Rivercast::ePopupUi::Popup_MissionRewardReceiveNotify))
        << "the notice stays until OK";
}

TEST_F(LobbyScenarioTest, ASecondDisplayOffersNeitherTheAdShopNorTheBandAgain) {
    server.Route("POST", "/atdnc", testing::FakeResponse::Text(200, R"({"code":1000,"basic":{"id":"b","count":3,"check":true,"data":[]}})"));
    Enter({12, 5});
    EXPECT_EQ(Only(opened, kChainPopups), (std::vector<std::string>{"Popup_Shop_AD", "Popup_Shop_Special"}))
        << "attendance taken: the ad shop comes first";
    Close("Popup_Shop_Special");
    Close("Popup_Shop_AD");
    const std::size_t mark = opened.size();
    const std::size_t requestsBefore = server.requests().size();
    // The stage list over the lobby, then back: the page shows again.
    auto* lobby = Lobby();
    lobby->Hide();
    Settle();
    lobby->Show();
    Settle();
    EXPECT_TRUE(Only(OpenedSince(mark), kChainPopups).empty()) << "same page object, band already offered";
    std::vector<std::string> again;
    const auto all = server.requests();
    for (std::size_t i = requestsBefore; i < all.size(); ++i) again.push_back(all[i].path);
    EXPECT_TRUE(Has(again, "/atdnc")) << "each display runs the checks again";
}

TEST_F(LobbyScenarioTest, AFailedAttendanceAnswerEndsTheChain) {
    server.Route("POST", "/atdnc", testing::FakeResponse::Text(200, R"({"code":4001})"));
    Enter({12, 5});
    // The pipeline's own error popup shows the code; OK on it.
    for (auto* popup : engine::FindObjectsOfType<Skerry::MessagePopupBase>())
        if (popup->gameObject().activeInHierarchy()) popup->BtnOk();
    Settle();
    EXPECT_TRUE(Has(LobbyPaths(), "/atdnc"));
    EXPECT_TRUE(Only(opened, kChainPopups).empty());
    EXPECT_FALSE(QX_PlayerPrefs::GetBool("CheckSpecialPackagePopup_1", false)) << "the chain never reached the band";
}

TEST_F(LobbyScenarioTest, ATutorialChapterToRunOpensNoLobbyPopup) {
    Enter({3, 1});
    const auto paths = LobbyPaths();
    EXPECT_FALSE(Has(paths, "/atdnc"));
    EXPECT_TRUE(Has(paths, "/ranking/season")) << "the banner is refreshed all the same";
    EXPECT_FALSE(Has(paths, "/mastercup")) << "level 3 is below the master cup";
    EXPECT_TRUE(Only(opened, kChainPopups).empty());
    EXPECT_EQ(TutorialManager::Instance()->nowChapterIndex, 1) << "the chapter check ran";
}

TEST_F(LobbyScenarioTest, AContentJustUnlockedOpensItsGuideExceptTheMasterCup) {
    struct Case {
        int unlocked;
        std::vector<std::string> popups;
        bool chain;
    } cases[] = {
        {3, {"Popup_LobbyContentsOpen"}, false},
        {4, {"Popup_Attendance"}, true},
    };
    for (const auto& c : cases) {
        opened.clear();
        open.clear();
        Enter({12, 5}); // the login leaves nothing unlocked
        CloseChain();
        auto* lobby = Lobby();
        lobby->Hide();
        Settle();
        Skerry::QX_DataManager::Instance().unlockContentsType = c.unlocked;
        const std::size_t mark = opened.size();
        const std::size_t requestsBefore = server.requests().size();
        lobby->Show();
        Settle();
        EXPECT_EQ(Only(OpenedSince(mark), kChainPopups), c.popups) << c.unlocked;
        bool attendance = false;
        const auto all = server.requests();
        for (std::size_t i = requestsBefore; i < all.size(); ++i) attendance |= all[i].path == "/atdnc";
        EXPECT_EQ(attendance, c.chain) << c.unlocked;
    }
}

// The lock covers of the features that open at a level (the sample rows:
// item trade 5, grade shop 6, partner fishing 8, master cup 10): each shows
// its level while the player is below it and is gone from that level on.
TEST_F(LobbyScenarioTest, EachLockCoverShowsItsLevelBelowItAndNoneFromIt) {
    const std::vector<std::pair<int, std::vector<std::string>>> cases = {
        {4, {"_gradeShopLock Lv. 6", "_partnerFishingLock Lv. 8", "_itemTradeLock Lv. 5", "_masterLockObj Lv. 10"}},
        {5, {"_gradeShopLock Lv. 6", "_partnerFishingLock Lv. 8", "_masterLockObj Lv. 10"}},
        {8, {"_masterLockObj Lv. 10"}},
        {10, {}},
    };
    for (const auto& [level, covered] : cases) {
        Enter({level, 5});
        std::vector<std::string> shown;
        for (const auto& cover : Lobby()->contentsUnLockInfos)
            if (cover && cover->gameObject().activeSelf())
                shown.push_back(cover->gameObject().name() + " " + (cover->textLimitInfo ? cover->textLimitInfo->text : ""));
        EXPECT_EQ(shown, covered) << "level " << level;
        EXPECT_EQ(Lobby()->contentsUnLockInfos.size(), 4u);
    }
}

TEST_F(LobbyScenarioTest, TheMasterCupIsAskedFromItsUnlockLevel) {
    for (const auto& [level, asked] : std::vector<std::pair<int, bool>>{{9, false}, {10, true}}) {
        Enter({level, 5});
        EXPECT_EQ(Has(LobbyPaths(), "/mastercup"), asked) << level;
        EXPECT_EQ(Lobby()->_masterLockObj->activeSelf(), !asked) << level;
        // Its button opens the master cup page once unlocked (its template
        // comes with the master cup feature: until then the push names it).
        errors.clear();
        const std::size_t mark = opened.size();
        Lobby()->OnBtnMenuType(Menu::MasterCup);
        Settle();
        const bool tried = Has(OpenedSince(mark), "MasterCup_Ui") ||
                           std::any_of(errors.begin(), errors.end(),
                                       [](const std::string& e) { return e.find("MasterCup_Ui") != std::string::npos; });
        EXPECT_EQ(tried, asked) << level;
    }
}

TEST_F(LobbyScenarioTest, FishingAsksForTheStagesThenOpensTheStageList) {
    Enter({12, 5});
    CloseChain(); // the entry's popups cover the lobby until closed
    errors.clear();
    const std::size_t requestsBefore = server.requests().size();
    const std::size_t mark = opened.size();
    auto* fishing = Lobby()->_fishingButton.get();
    ASSERT_NE(fishing, nullptr);
    ASSERT_TRUE(engine::EventSystem::Tap(fishing->gameObject()));
    Settle();
    const auto all = server.requests();
    ASSERT_GT(all.size(), requestsBefore);
    EXPECT_EQ(all[requestsBefore].path, "/stage/select");
    const bool pushed = Has(OpenedSince(mark), "SelectMap_Ui") ||
                        std::any_of(errors.begin(), errors.end(),
                                    [](const std::string& e) { return e.find("SelectMap_Ui") != std::string::npos; });
    EXPECT_TRUE(pushed) << "the stage list is pushed after the answer";
    const auto& player = Skerry::QX_DataManager::Instance().playerData;
    ASSERT_TRUE(player);
    ASSERT_EQ(player->stageExtraInfoList.size(), 1u);
    EXPECT_EQ(player->stageExtraInfoList[0]->stage_idx, 501);
}

TEST_F(LobbyScenarioTest, FishingListsTheStagesAndStartsTheChosenOne) {
    Enter({12, 5});
    CloseChain();
    engine::EventSystem::Tap(Lobby()->_fishingButton->gameObject());
    Settle();
    auto* page = Rivercast::FlowNavigationHelper::GetPageViewController<SelectMap_Ui>(Rivercast::ePageUi::SelectMap_Ui);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->IsVisible);

    // Every stage of the table, the first (the tutorial's) selected on a
    // first visit: its chapters in place of the fish and the reward.
    ASSERT_EQ(page->listSelectMapListUnit.size(), 6u);
    EXPECT_EQ(page->nowSelectStageListIndex, 0);
    EXPECT_EQ(page->SelectedStage()->Index, 500);
    EXPECT_TRUE(page->_tutorialInfo->gameObject().activeSelf());
    EXPECT_FALSE(page->_fishInfo->gameObject().activeSelf());
    for (int i : {0, 1, 2}) EXPECT_TRUE(page->listSelectMapListUnit[i]->_selectButton->interactable()) << i;
    EXPECT_FALSE(page->listSelectMapListUnit[3]->_selectButton->interactable()) << "tier 2: above the player's";

    // The first river: its card and its fish from the stage-select answer.
    engine::EventSystem::Tap(page->listSelectMapListUnit[1]->_selectButton->gameObject());
    Settle();
    EXPECT_EQ(page->nowSelectStageListIndex, 1);
    EXPECT_EQ(page->_textMapName->text, "Willow Bend");
    EXPECT_EQ(page->_textConsumeHook->text,
              Skerry::QX_Localization::Instance().GetText("tb_Stage_Hook", "tb_Stage") + " 1");
    SelectMapFishInfo* fish = page->_fishInfo.get();
    ASSERT_TRUE(fish->gameObject().activeSelf());
    EXPECT_FALSE(page->_tutorialInfo->gameObject().activeSelf());
    ASSERT_EQ(fish->listItem.size(), 3u);
    EXPECT_EQ(fish->listItem[0]->_name->text, "River Carp");
    EXPECT_TRUE(fish->listItem[0]->_nickname->gameObject().activeSelf());
    EXPECT_EQ(fish->listItem[0]->_nickname->text, "RiverKing") << "the world record's holder";
    EXPECT_FALSE(fish->listItem[1]->_nickname->gameObject().activeSelf()) << "no world record";

    // Start: the fishing scene for that stage.
    const std::size_t requestsBefore = server.requests().size();
    engine::EventSystem::Tap(fish->_startButton->gameObject());
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "InGame"; }));
    Settle();
    auto& data = Skerry::QX_DataManager::Instance();
    EXPECT_EQ(data.inGameType, Skerry::QX_Enum::eInGameType::Stage);
    ASSERT_TRUE(data.playerData && data.playerData->GetTbStage());
    EXPECT_EQ(data.playerData->GetTbStage()->Index, 501);
    EXPECT_EQ(data.beforeSelectMapListIndex, 1);
    EXPECT_EQ(PlayerData::LoadLastPlayStageListIndex(), 1) << "stored for the next visit";
    for (std::size_t i = requestsBefore; i < server.requests().size(); ++i)
        EXPECT_NE(server.requests()[i].path, "/stage/clear/reward");
}

// The consent screens as a player in the consent list meets them: the
// consent panel at the first start (its back key quits, agreeing goes on),
// then from the options the privacy panel (back returns to the lobby with the
// options open again), the quit notice, the removal panel whose button takes
// only the exact phrase, and the withdrawal: a failed one leaves the panel,
// a double tap sends one request, success forgets the account and quits.
TEST_F(LobbyScenarioTest, TheConsentScreensFromTheFirstStartToTheWithdrawal) {
    using Rivercast::GDPRManager;
    server.Route("POST", "/lobby", testing::FakeResponse::Text(200, LobbyAnswer({})));
    server.RouteSequence("POST", "/user/at/wd",
                         {testing::FakeResponse::Text(200, R"({"code":1002})"),
                          testing::FakeResponse::Text(200, R"({"code":1000,"nickname":"Fisher","allow_date":""})")});
    const auto gdpr = [] { return engine::FindObjectOfType<GDPRManager>(); };
    const auto shown = [&](engine::Ref<engine::GameObject> GDPRManager::*panel) {
        auto* g = gdpr();
        return g && (g->*panel) && (g->*panel)->activeInHierarchy();
    };
    // The one panel shown, by name ("" for none).
    const auto panel = [&]() -> std::string {
        std::string name;
        for (auto member : {&GDPRManager::_PrivacyPolicy, &GDPRManager::_PreferencesPrivacyPolicy,
                            &GDPRManager::_AppQuitNotice, &GDPRManager::_AccountRemove})
            if (shown(member)) name += (name.empty() ? "" : "+") + (gdpr()->*member)->name();
        return name;
    };
    // A player's tap: once nothing lies over the button (the blind of the
    // change of scene lifts on real time).
    const auto tap = [&](engine::Ref<engine::GameObject> GDPRManager::*owner, const char* button) {
        engine::GameObject* target = engine::FindChild(*(gdpr()->*owner), button);
        ASSERT_NE(target, nullptr) << button;
        engine::EventSystem::TapResult tapped;
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(tapped = engine::EventSystem::TryTap(*target)); }))
            << button << " is covered by " << tapped.coveredBy;
        pump->Frame();
    };
    const auto back = [&] {
        engine::Input::QueueBackKey();
        pump->Frames(2);
    };
    const auto start = [&] {
        signIn = std::make_shared<engine::HeadlessGameSignIn>();
        StartClient(signIn, app_test::kEntryStandInPopups);
        engine::Device::SetNetworkCountryCode("de");
    };
    QX_PlayerPrefs::DeleteKey(GDPRManager::kAgreeKey);

    // The first start: the consent panel waits; its back key quits.
    start();
    ASSERT_TRUE(RunUntil([&] { return shown(&GDPRManager::_PrivacyPolicy); }));
    EXPECT_EQ(panel(), "_PrivacyPolicy");
    back();
    EXPECT_TRUE(engine::Engine::Instance().quitRequested());
    EXPECT_FALSE(GDPRManager::LoadAgree());

    // The next start asks again; agreeing goes on to the lobby.
    start();
    ASSERT_TRUE(RunUntil([&] { return shown(&GDPRManager::_PrivacyPolicy); }));
    tap(&GDPRManager::_PrivacyPolicy, "agree");
    ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr && Lobby()->IsVisible; }));
    EXPECT_TRUE(GDPRManager::LoadAgree());
    // The entry's popups follow one another, each after the answer its
    // predecessor's closing asks for: the chain is closed popup by popup.
    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(RunUntil([] { return Skerry::LoadingIndicator::Holds() == 0; }));
        Settle();
        CloseChain();
    }

    const auto options = [] {
        return Rivercast::FlowNavigationHelper::GetPopupViewController<OptionViewController>(Rivercast::ePopupUi::Popup_Option);
    };
    const auto openPrivacy = [&] {
        if (!options()) {
            if (!Lobby()->isActiveSubMenu) {
                engine::EventSystem::Tap(Lobby()->_menuButton->gameObject());
                Settle();
            }
            engine::EventSystem::Tap(Lobby()->_optionButton->gameObject());
            Settle();
        }
        ASSERT_NE(options(), nullptr);
        ASSERT_TRUE(options()->_EU_GdprObj->gameObject().activeInHierarchy()) << "shown in the consent list";
        // A finger waits for the lobby's answers (the overlay takes the
        // touches meanwhile).
        ASSERT_TRUE(RunUntil([] { return Skerry::LoadingIndicator::Holds() == 0; }));
        // The entry's last popup may still come over the options.
        CloseChain();
        engine::EventSystem::Tap(options()->_EU_GdprObj->gameObject());
        ASSERT_TRUE(RunUntil([&] { return shown(&GDPRManager::_PreferencesPrivacyPolicy); }));
    };

    // From the options: the privacy panel; back returns to the lobby with
    // the options open again, the agreement untouched.
    openPrivacy();
    EXPECT_EQ(panel(), "_PreferencesPrivacyPolicy");
    back();
    ASSERT_TRUE(RunUntil([&] { return Lobby() != nullptr && Lobby()->IsVisible && options() != nullptr; }));
    EXPECT_TRUE(GDPRManager::LoadAgree());

    // Disagree: the quit notice; its back key returns to the privacy panel.
    openPrivacy();
    tap(&GDPRManager::_PreferencesPrivacyPolicy, "disagree");
    EXPECT_EQ(panel(), "_AppQuitNotice");
    back();
    EXPECT_EQ(panel(), "_PreferencesPrivacyPolicy");
    tap(&GDPRManager::_PreferencesPrivacyPolicy, "disagree");
    tap(&GDPRManager::_AppQuitNotice, "yes");
    EXPECT_EQ(panel(), "_AccountRemove");

    // The removal button takes the exact phrase only.
    auto* field = gdpr()->accountFild.get();
    auto* remove = gdpr()->accountRemovalBtn.get();
    ASSERT_TRUE(field && remove);
    for (const char* typed : {"", "remove my account", "Remove my account ", " Remove my account", "Remove  my account",
                              "REMOVE MY ACCOUNT", "Remove my accoun"}) {
        field->SetText(typed);
        pump->Frame();
        EXPECT_FALSE(remove->interactable()) << '"' << typed << '"';
    }
    field->SetText("Remove my account");
    pump->Frame();
    EXPECT_TRUE(remove->interactable());
    // Its back key returns to the quit notice; yes opens it again.
    back();
    EXPECT_EQ(panel(), "_AppQuitNotice");
    tap(&GDPRManager::_AppQuitNotice, "yes");
    field->SetText("Remove my account");
    pump->Frame();

    // A withdrawal the server refuses: its popup, the panel stays, the
    // agreement is already dropped.
    const auto withdrawals = [&] {
        const auto all = server.requests();
        return std::count_if(all.begin(), all.end(), [](const auto& r) { return r.path == "/user/at/wd"; });
    };
    engine::EventSystem::Tap(remove->gameObject());
    ASSERT_TRUE(RunUntil([] { return app_test::OpenMessagePopup(
                                          Skerry::QX_Localization::Instance().GetProtocolResult(1002)) != nullptr; }));
    EXPECT_EQ(withdrawals(), 1);
    EXPECT_EQ(panel(), "_AccountRemove");
    EXPECT_FALSE(GDPRManager::LoadAgree());
    EXPECT_FALSE(engine::Engine::Instance().quitRequested());
    app_test::OpenMessagePopup(Skerry::QX_Localization::Instance().GetProtocolResult(1002))->BtnOk();
    pump->Frame();

    // Two taps before the answer: one request; its success forgets the
    // session and the account and quits.
    ASSERT_FALSE(Skerry::PlatformService::Instance()->UID().empty());
    engine::EventSystem::Tap(remove->gameObject());
    engine::EventSystem::Tap(remove->gameObject());
    ASSERT_TRUE(RunUntil([] { return engine::Engine::Instance().quitRequested(); }));
    pump->Frames(5);
    EXPECT_EQ(withdrawals(), 2) << "the double tap sent one request";
    EXPECT_TRUE(Skerry::PlatformService::Instance()->UID().empty());
    EXPECT_FALSE(Skerry::QX_App::Instance()->viewGdprFromOption);
}

TEST_F(LobbyScenarioTest, TheOptionsSwitchTheMusicOffForGood) {
    Enter({12, 5});
    CloseChain();
    const auto options = [] {
        return Rivercast::FlowNavigationHelper::GetPopupViewController<OptionViewController>(Rivercast::ePopupUi::Popup_Option);
    };
    const auto music = [](OptionViewController& view) -> CustomTapButton* {
        for (const auto& group : view.tapButtons)
            if (group && group->gameObject().name() == "SetMusic") return group.get();
        return nullptr;
    };
    // Options sit in the sub menu (which stays open behind them).
    const auto openOptions = [&] {
        if (!Lobby()->isActiveSubMenu) {
            engine::EventSystem::Tap(Lobby()->_menuButton->gameObject());
            Settle();
        }
        engine::EventSystem::Tap(Lobby()->_optionButton->gameObject());
        Settle();
    };
    openOptions();
    ASSERT_NE(options(), nullptr);
    CustomTapButton* group = music(*options());
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->index, 1) << "music on at first";
    engine::EventSystem::Tap(group->buttons[0]->gameObject());
    Settle();
    EXPECT_EQ(group->index, 0);
    EXPECT_FALSE(Skerry::QX_Sound::Instance().bBGM);
    EXPECT_TRUE(Skerry::QX_Sound::Instance().bEffect) << "effects stay on";
    EXPECT_FALSE(QX_PlayerPrefs::GetBool(Skerry::QX_Define::KEY_SETTING_SOUND_BGM, true)) << "stored at once";

    // Closed and opened again: shown off, from the stored setting.
    engine::EventSystem::Tap(options()->buttonClose->gameObject());
    Settle();
    EXPECT_FALSE(Rivercast::FlowNavigationHelper::HasPopup(Rivercast::ePopupUi::Popup_Option));
    openOptions();
    ASSERT_NE(options(), nullptr);
    ASSERT_NE(music(*options()), nullptr);
    EXPECT_EQ(music(*options())->index, 0);
}

// The sound desk of the running client: the lobby's music plays on, a
// button's sound plays for its clip's length, and the console front tells
// both in words, the music marked muted once the options switch it off.
TEST_F(LobbyScenarioTest, TheSoundDeskIsHeardAndTheConsoleSaysWhatPlays) {
    Enter({12, 5});
    CloseChain();
    auto& sound = Skerry::QX_Sound::Instance();
    ASSERT_NE(sound.nowBgm, Skerry::QX_Enum::eSound::None) << "the lobby starts its partner's music";
    const std::string music = engine::EnumName(sound.nowBgm);
    EXPECT_TRUE(sound.IsPlaying(sound.nowBgm));

    std::ostringstream out;
    engine::ConsoleFront front(out);
    const auto shown = [&] {
        out.str("");
        front.Execute("show");
        const std::string text = out.str();
        const std::size_t at = text.rfind("\nMusic: ");
        return at == std::string::npos ? text : text.substr(at + 1);
    };
    EXPECT_EQ(shown().substr(0, 8 + music.size()), "Music: " + music + "\n");
    EXPECT_EQ(shown(), "Music: " + music + "\nSounds: (none)\n") << "nothing new since the last show";

    if (!Lobby()->isActiveSubMenu) {
        engine::EventSystem::Tap(Lobby()->_menuButton->gameObject());
        Settle();
    }
    shown();
    engine::EventSystem::Tap(Lobby()->_optionButton->gameObject());
    EXPECT_TRUE(sound.IsPlaying(Skerry::QX_Enum::eSound::FX_BT_Sub)) << "the menu's sound plays";
    pump->Seconds(0.1);
    EXPECT_TRUE(sound.IsPlaying(Skerry::QX_Enum::eSound::FX_BT_Sub));
    pump->Seconds(0.15);
    EXPECT_FALSE(sound.IsPlaying(Skerry::QX_Enum::eSound::FX_BT_Sub)) << "its clip is over";
    Settle();
    const std::string afterTap = shown();
    EXPECT_NE(afterTap.find("\nSounds: FX_BT_Sub, "), std::string::npos) << "the menu's sound first: " << afterTap;

    auto* options =
        Rivercast::FlowNavigationHelper::GetPopupViewController<OptionViewController>(Rivercast::ePopupUi::Popup_Option);
    ASSERT_NE(options, nullptr);
    for (const auto& group : options->tapButtons)
        if (group && group->gameObject().name() == "SetMusic") engine::EventSystem::Tap(group->buttons[0]->gameObject());
    Settle();
    ASSERT_FALSE(sound.bBGM);
    EXPECT_EQ(shown().substr(0, 16 + music.size()), "Music: " + music + " (muted)\n");
}

TEST_F(LobbyScenarioTest, MenuValuesOpenTheirScreens) {
    Enter({12, 5});
    CloseChain();
    struct Case {
        Menu value;
        const char* screen; // "" for nothing
        const char* request; // "" for none
    } cases[] = {
        {Menu::Option, "Popup_Option", ""},
        {Menu::Help, "Popup_Help", ""},
        {Menu::Attendance, "Popup_Attendance", ""},
        {Menu::Ranking, "Ranking_Ui", ""},
        {Menu::Inventory, "Inventory_Ui", ""},
        {Menu::GradeShop, "Popup_GradeShop", "/shop/readGradeItem"},
        {Menu::SupplyBox, "Popup_SupplyBox", ""},
        {Menu::ItemTrade, "Popup_ItemTrade", ""},
        {Menu::AdRewrad, "Popup_Shop_AD", ""},
        {Menu::CoinPackage, "Popup_Shop_Coin", "/shop/v2/info"},
        {Menu::DailyPackage, "Popup_Shop_Daily", "/shop/v2/info"},
        {Menu::Mission, "Popup_Mission", "/mission"},
        {Menu::Friends, "", ""},
        {Menu::More, "", ""},
    };
    server.Route("POST", "/shop/readGradeItem", testing::FakeResponse::Text(200, R"({"code":1000})"));
    server.Route("POST", "/mission", testing::FakeResponse::Text(200, R"({"code":1000,"missions":[]})"));
    for (const auto& c : cases) {
        errors.clear();
        const std::size_t mark = opened.size();
        const std::size_t requestsBefore = server.requests().size();
        Lobby()->OnBtnMenuType(c.value);
        Settle();
        std::vector<std::string> paths;
        const auto all = server.requests();
        for (std::size_t i = requestsBefore; i < all.size(); ++i) paths.push_back(all[i].path);
        const std::string name = std::string(engine::EnumName(c.value));
        if (*c.request) {
            EXPECT_TRUE(Has(paths, c.request)) << name;
        }
        if (*c.screen) {
            const bool pushed = Has(OpenedSince(mark), c.screen) ||
                                std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
                                    return e.find(c.screen) != std::string::npos;
                                });
            EXPECT_TRUE(pushed) << name << " opens " << c.screen;
            for (const auto& entry : engine::ScreenStack::OpenScreens())
                if (entry.name == c.screen) Close(c.screen);
        } else {
            EXPECT_TRUE(OpenedSince(mark).empty()) << name;
            EXPECT_TRUE(paths.empty()) << name;
        }
    }
    // The sub menu toggles, and the back key closes it before asking to quit.
    EXPECT_FALSE(Lobby()->isActiveSubMenu);
    Lobby()->OnBtnMenuType(Menu::Menu);
    EXPECT_TRUE(Lobby()->isActiveSubMenu);
    EXPECT_TRUE(Lobby()->SubMenuObj->activeSelf());
    Lobby()->OnBackKey();
    EXPECT_FALSE(Lobby()->isActiveSubMenu);
    EXPECT_FALSE(Lobby()->SubMenuObj->activeSelf());
}

TEST_F(LobbyScenarioTest, ThePackageMenuOpensNothingBelowLevelNine) {
    for (const auto& [level, opens] : std::vector<std::pair<int, bool>>{{8, false}, {9, true}}) {
        Enter({level, 5});
        CloseChain();
        const std::size_t mark = opened.size();
        const std::size_t requestsBefore = server.requests().size();
        Lobby()->OnBtnMenuType(Menu::ItemPackageShop);
        Settle();
        EXPECT_EQ(Has(OpenedSince(mark), "Popup_Shop_Special"), opens) << level;
        EXPECT_EQ(server.requests().size() > requestsBefore, opens) << level;
    }
}

TEST_F(LobbyScenarioTest, AWatchedAdGrantsTheRewardAndShowsIt) {
    std::string player = LobbyAnswer({12, 5});
    player = player.substr(player.find("\"player\":") + 9);
    player = player.substr(0, player.find('}') + 1);
    const std::size_t coral = player.find("\"coral\":12");
    ASSERT_NE(coral, std::string::npos);
    player.replace(coral, 10, "\"coral\":40");
    server.Route("POST", "/user/advetise/reward",
                 testing::FakeResponse::Text(200, R"({"code":1000,"player":)" + player + "}"));
    Enter({12, 5});
    CloseChain();
    const std::size_t mark = opened.size();
    const std::size_t requestsBefore = server.requests().size();
    Lobby()->ShowAd();
    ASSERT_TRUE(RunUntil([&] { return Has(OpenedSince(mark), "Popup_PartnerlReward"); }, 15))
        << "the reward popup, also without dropped currencies";
    const auto all = server.requests();
    std::string body;
    for (std::size_t i = requestsBefore; i < all.size(); ++i)
        if (all[i].path == "/user/advetise/reward") body = all[i].body;
    EXPECT_NE(body.find("\"advertising\":true"), std::string::npos) << body;
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetCoral(), 40) << "the answer's player record applied";
}

// ---- the account link

class AccountLinkTest : public LobbyScenarioTest {
protected:
    static Skerry::MessagePopupBase* Popup(const std::string& part) { return app_test::OpenMessagePopup(part); }
    static Rivercast::Popup_Lobby* Warning() {
        const std::string text = Skerry::QX_Localization::Instance().GetText("Option_Login_Warning", "Option");
        for (auto* popup : engine::FindObjectsOfType<Rivercast::Popup_Lobby>())
            if (popup->gameObject().activeInHierarchy() && popup->textInfo && popup->textInfo->text.find(text) != std::string::npos)
                return popup;
        return nullptr;
    }
    // From the Google menu to the answer of "/user/pf/con".
    void LinkWith(const std::string& answer, bool signInSucceeds = true) {
        Enter({12, 5});
        CloseChain();
        server.Route("POST", "/user/pf/con", testing::FakeResponse::Text(200, answer));
        signIn->SetUser({"player-7", "Fisher", "https://pictures.invalid/7.png", "", "", ""});
        if (!signInSucceeds) signIn->ScriptSignIn(engine::HeadlessGameSignIn::SignInScript::Fail("cancelled"));
        Game().SetGuestUser(true);
        linkMark = server.requests().size();
        Lobby()->OnBtnMenuType(Menu::Google);
        Settle();
        ASSERT_NE(Warning(), nullptr) << "the warning first";
        Warning()->OnBtnOk();
        Settle();
    }
    bool Linked() const {
        const auto all = server.requests();
        for (std::size_t i = linkMark; i < all.size(); ++i)
            if (all[i].path == "/user/pf/con") return true;
        return false;
    }
    static Skerry::IGameService& Game() { return Skerry::PlatformService::Instance()->Game(); }
    std::size_t linkMark = 0;
    static std::string LinkedText() { return Skerry::QX_Localization::Instance().GetText("Option_Login_GooglePlay", "Option"); }
};

TEST_F(AccountLinkTest, ASignedInPlayerSeesTheAchievements) {
    Enter({12, 5});
    Game().SetGuestUser(false);
    Lobby()->OnBtnMenuType(Menu::Google);
    Settle();
    EXPECT_EQ(Warning(), nullptr);
    EXPECT_EQ(signIn->uiShown(), (std::vector<std::string>{"achievements"}));
}

TEST_F(AccountLinkTest, CancelOnTheWarningChangesNothing) {
    Enter({12, 5});
    Game().SetGuestUser(true);
    linkMark = server.requests().size();
    Lobby()->OnBtnMenuType(Menu::Google);
    Settle();
    ASSERT_NE(Warning(), nullptr);
    Warning()->OnBtnCancel();
    Settle();
    EXPECT_FALSE(Linked());
    EXPECT_EQ(signIn->signInRequests(), 0);
    EXPECT_TRUE(Game().IsGuestUser());
}

TEST_F(AccountLinkTest, ALinkedAccountRestartsTheGame) {
    LinkWith(R"({"code":1000})");
    ASSERT_TRUE(Linked());
    const auto requests = server.requests();
    const auto link = std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r.path == "/user/pf/con"; });
    EXPECT_NE(link->body.find("\"platform_id\":\"player-7\""), std::string::npos) << link->body;
    EXPECT_NE(link->body.find("\"platform\":\"g\""), std::string::npos) << link->body;
    EXPECT_FALSE(Game().IsGuestUser());
    EXPECT_TRUE(Skerry::QX_App::Instance()->isAppRestart);
    auto* done = Popup(LinkedText());
    ASSERT_NE(done, nullptr);
    done->BtnOk();
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Title"; }));
}

TEST_F(AccountLinkTest, AnAccountBoundElsewhereAsksWhichToKeep) {
    for (const bool keepOther : {true, false}) {
        LinkWith(R"({"code":1133,"level":25,"nickname":"RiverKing"})");
        EXPECT_TRUE(Game().IsGuestUser()) << "still a guest while the player chooses";
        const std::string text = sys::Format(
            Skerry::QX_Localization::Instance().GetText("Option_Login_Warning_Error", "Option"), 25, "RiverKing");
        auto* choice = dynamic_cast<Skerry::Popup_2did*>(Popup(text));
        ASSERT_NE(choice, nullptr) << keepOther;
        if (keepOther) {
            choice->BtnOk();
            Settle();
            EXPECT_FALSE(Game().IsGuestUser());
            EXPECT_NE(Popup(LinkedText()), nullptr) << "OK goes on to the restart";
        } else {
            choice->BtnCancel();
            Settle();
            EXPECT_TRUE(Game().IsGuestUser()) << "Cancel keeps the guest";
            EXPECT_EQ(Popup(LinkedText()), nullptr);
            EXPECT_TRUE(engine::SceneManager::GetActiveScene().name() == "Lobby");
        }
    }
}

TEST_F(AccountLinkTest, ARefusedLinkOrSignInLeavesTheGuest) {
    LinkWith(R"({"code":1002})");
    EXPECT_TRUE(Linked());
    EXPECT_TRUE(Game().IsGuestUser()) << "the guest flag is kept when the server refuses";
    EXPECT_EQ(Popup(LinkedText()), nullptr);
    EXPECT_FALSE(Skerry::QX_App::Instance()->isAppRestart);

    LinkWith(R"({"code":1000})", false);
    EXPECT_FALSE(Linked()) << "no request after a failed sign-in";
    EXPECT_TRUE(Game().IsGuestUser());
}

// The console front over the lobby, as a person at the terminal meets it.
std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Left alone, the lobby is printed once: its hook countdown each second is
// one short line of what changed, never the whole screen again.
TEST_F(LobbyScenarioTest, TheConsoleLeavesACalmLobbyAloneButForItsCountdownLines) {
    Enter({12, 5});
    CloseChain();
    Settle();
    std::ostringstream out;
    engine::ConsoleFront front(out);
    front.Show(true);
    ASSERT_NE(out.str().find("Screens: TopInfo > Lobby_Ui"), std::string::npos) << out.str();
    out.str("");
    ASSERT_TRUE(front.Execute("wait 10"));
    const std::string waited = out.str();
    EXPECT_EQ(waited.find("Scene:"), std::string::npos) << "no full screen:\n" << waited;
    const std::size_t lines = CountOf(waited, "\n");
    EXPECT_EQ(CountOf(waited, "  ~ "), lines) << "only lines of changed values:\n" << waited;
    EXPECT_GE(lines, 9u) << waited;
    EXPECT_LE(lines, 11u) << "at most one a second:\n" << waited;
    EXPECT_EQ(CountOf(waited, "  ~ _hookTimeLabel \""), lines) << "the hook countdown by its widget:\n" << waited;
}

// A fight played at the console: during a hold the tension and the fish's HP
// print as they change, so the fight can be played by reading them.
TEST_F(LobbyScenarioTest, TheConsoleShowsTheTensionAndHpDuringAHold) {
    // The default rod, reel, lure and line, worn: the cast needs all four.
    LobbyPlayer player;
    player.items = R"([{"idx":1,"item_type":1,"item_idx":1001,"is_equip":true,"reinforce":0,"durability":100,"count":1,"tier":1},)"
                   R"({"idx":2,"item_type":2,"item_idx":2001,"is_equip":true,"reinforce":0,"durability":100,"count":1,"tier":1},)"
                   R"({"idx":3,"item_type":3,"item_idx":3001,"is_equip":true,"reinforce":0,"durability":100,"count":1,"tier":1},)"
                   R"({"idx":4,"item_type":4,"item_idx":4001,"is_equip":true,"reinforce":0,"durability":100,"count":1,"tier":1}])";
    Enter(player);
    CloseChain();
    std::ostringstream out;
    engine::ConsoleFront front(out);
    front.Show(true);
    auto run = [&](const char* line) {
        EXPECT_TRUE(front.Execute(line));
        EXPECT_EQ(out.str().find("! "), std::string::npos) << line << ":\n" << out.str();
    };
    run("tap _fishingButton");
    Settle();
    run("tap slotMap_1");
    Settle();
    run("tap btnStartGame");
    Rivercast::RC_InGame_Ui* page = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        page = Rivercast::FlowNavigationHelper::GetPageViewController<Rivercast::RC_InGame_Ui>(Rivercast::ePageUi::InGame_Ui);
        return page && page->IsGameStatus(Rivercast::eInGameStatus::Cast_ready) &&
               !Rivercast::FlowNavigationHelper::Navigator()->IsWorking();
    }));
    run("tap Button_Start");
    run("tap Button_Reel");
    ASSERT_TRUE(RunUntil([&] { return page->IsGameStatus(Rivercast::eInGameStatus::Biting) ||
                                      page->IsGameStatus(Rivercast::eInGameStatus::Fighting); }));
    // A pull of 4 s, as the console guide plays it: the tension's changes print
    // while the touch is held, beside the fish's HP gauge.
    // The first pull strikes the biting fish; the next one is in the fight.
    std::string held;
    for (int pull = 0; pull < 3 && held.empty(); ++pull) {
        const bool fighting = page->IsGameStatus(Rivercast::eInGameStatus::Fighting);
        run("down Button_Reel");
        out.str("");
        run("hold 4");
        if (fighting) held = out.str();
        run("up Button_Reel");
    }
    ASSERT_FALSE(held.empty()) << "no hold in the fight:\n" << out.str();
    // The tension shows again and again: in lines of changes, or in the
    // whole screen when a widget of the fight comes or goes meanwhile.
    EXPECT_GE(CountOf(held, "tensionBar "), 3u) << held;
    EXPECT_NE(held.find("  ~ "), std::string::npos) << "no line of changes:\n" << held;
    EXPECT_NE(held.find("image hpBar "), std::string::npos) << held;
}

// At the console a feature below its level is refused under its cover, and
// nothing is asked of the server; the options popup takes the touches meant
// for the lobby under it until it closes.
TEST_F(LobbyScenarioTest, TheConsoleRefusesButtonsUnderACoverOrAnOpenPopup) {
    Enter({4, 5});
    CloseChain();
    std::ostringstream out;
    engine::ConsoleFront front(out);
    front.Show(true);
    const std::size_t before = server.requests().size();
    out.str("");
    ASSERT_TRUE(front.Execute("tap _gradeShopButton"));
    EXPECT_EQ(out.str(), "! _gradeShopButton is covered by _gradeShopLock\n");
    EXPECT_EQ(server.requests().size(), before);

    ASSERT_TRUE(front.Execute("tap _menuButton"));
    ASSERT_TRUE(front.Execute("tap _optionButton"));
    Settle();
    ASSERT_TRUE(Rivercast::FlowNavigationHelper::HasPopup(Rivercast::ePopupUi::Popup_Option));
    out.str("");
    ASSERT_TRUE(front.Execute("tap _fishingButton"));
    EXPECT_EQ(out.str(), "! _fishingButton is covered by Popup_Option\n");
    EXPECT_EQ(server.requests().size(), before);
}

} // namespace

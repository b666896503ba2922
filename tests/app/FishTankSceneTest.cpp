// The fish tank scene in the whole client, in-process on the virtual clock,
// against the loopback game server answering from the bundled scenario: the
// lobby's fish tank button leads to the tank page (the content tutorial
// passed), the list of the representative tank's slots and the school of its
// fish, the detail of a growing fish turning fully grown, the lock, the bulk
// sale after a watched ad, the back key's order, the way out, and tanks
// bought from the strip and from the move popup (also with the answer slow
// and the OK tapped again).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/SceneManager.h"
#include "engine/motion/Camera.h"
#include "engine/services/HeadlessAttribution.h"
#include "engine/services/HeadlessDeviceServices.h"
#include "engine/services/HeadlessGameSignIn.h"
#include "engine/services/HeadlessRewardedVideoAd.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "fishing/scenery/RC_FishAni.h"
#include "fishtank/FishTankViewModel.h"
#include "fishtank/scene/FishTankFishStage.h"
#include "fishtank/scene/FishTankPopups.h"
#include "fishtank/scene/FishTankViews.h"
#include "fishtank/scene/FishTank_Ui.h"
#include "fishtank/scene/SchoolController.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Util.h"
#include "player/PlayerViewModel.h"
#include "protocol/records/Player.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/RC_TopInfo.h"
#include "lobby/LobbyViewController.h"
#include "platform/JX_AdsManager.h"
#include "testing/FakeHttpServer.h"
#include "testing/GameScenario.h"
#include "tests/app/ScenarioClient.h"
#include "tests/app/SlowAnswerFingers.h"

namespace {

using Rivercast::FlowNavigationHelper;
using Rivercast::ePageUi;

class FishTankSceneTest : public app_test::ScenarioClientTest {
protected:
    FishTankSceneTest()
        : ScenarioClientTest(testing::BundledNewPlayerScenario(app_test::SourceRoot()), "rc-fishtank-scene") {}

    static Rivercast::FishTank_Ui* Page() {
        return FlowNavigationHelper::GetPageViewController<Rivercast::FishTank_Ui>(ePageUi::FishTank_Ui);
    }
    static engine::GameObject* OnPage(const std::string& name) {
        auto* page = Page();
        return page ? engine::FindChild(page->gameObject(), name) : nullptr;
    }

public:
    static engine::GameObject* OnPageOf(const std::string& name) { return OnPage(name); }

protected:
    static std::string TextOf(const std::string& name) {
        auto* go = OnPage(name);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    static bool Shown(const std::string& name) {
        auto* go = OnPage(name);
        return go && go->activeInHierarchy();
    }
    static bool Enabled(const std::string& name) {
        auto* go = OnPage(name);
        auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
        return button && button->IsInteractable();
    }
    // A finger's tap: waits for the object to take it (blinds and fades).
    void TapObject(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        engine::EventSystem::TapResult tapped;
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(tapped = engine::EventSystem::TryTap(*go)); }))
            << go->name() << " is covered by " << tapped.coveredBy;
        Settle(1.0, 3);
    }
    void TapOnPage(const std::string& name) {
        SCOPED_TRACE(name);
        TapObject(OnPage(name));
    }
    // From the lobby through the fish tank button, the content tutorial's
    // pages tapped through as a player would.
    void EnterTank() {
        EnterLobby();
        auto* lobby = FlowNavigationHelper::GetPageViewController<LobbyViewController>(ePageUi::Lobby_Ui);
        ASSERT_NE(lobby, nullptr);
        TapObject(&lobby->_fishTankButton->gameObject());
        ASSERT_TRUE(RunUntil([] { return Page() && Page()->IsVisible; }));
        Settle(1.0, 3);
        for (int i = 0; i < 5 && TopName() == "Popup_ContentsTutorial"; ++i) TapOnTop("btnNext");
        ASSERT_EQ(TopName(), "FishTank_Ui");
    }
    // From the lobby to the first river's fishing scene, then the stories
    // read and `press` tapped until `top` is the top screen.
    void FishUntil(const char* press, const std::string& top) {
        EnterLobby();
        auto* lobby = FlowNavigationHelper::GetPageViewController<LobbyViewController>(ePageUi::Lobby_Ui);
        ASSERT_NE(lobby, nullptr);
        TapObject(&lobby->_fishingButton->gameObject());
        TapOnTop("slotMap_1");
        TapOnTop("btnStartGame");
        ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "InGame"; }));
        Settle();
        for (int i = 0; i < 80 && TopName() != top; ++i) {
            if (TopName() == "Popup_MissionStageStory") TryTapOnTop("Button_Next");
            else if (!TryTapOnTop(press)) pump->Seconds(0.5);
            Settle(0.5, 2);
        }
        ASSERT_EQ(TopName(), top);
    }
    void OpenList() {
        auto* list = OnPage("_fishListVc");
        ASSERT_NE(list, nullptr);
        TapOnPage("_slideButton");
        ASSERT_TRUE(list->GetComponent<Rivercast::FishTank_FishListViewController>()->_isOpened);
    }
    static std::vector<std::string> CellNames() {
        std::vector<std::string> names;
        auto* content = OnPage("_fishListVc");
        content = content ? engine::FindChild(*content, "_content") : nullptr;
        if (!content) return names;
        for (const engine::Transform* child : content->transform().children())
            if (child->gameObject().activeSelf()) names.push_back(child->gameObject().name());
        return names;
    }
    static std::string SlotTypeOf(const std::string& cell) {
        auto* go = OnPage("_fishListVc");
        go = go ? engine::FindChild(*go, cell) : nullptr;
        if (!go) return "<none>";
        for (const char* type : {"slotType_Fish", "slotType_Empty", "slotType_AddSlot"})
            if (auto* t = engine::FindChild(*go, type); t && t->activeSelf()) return type;
        return "<hidden>";
    }
    static std::string Text(const char* key, Skerry::eTextCategory category) {
        return Skerry::QX_Localization::Instance().GetText(key, category);
    }
    // A tap on a top-screen object when it takes one now.
    static bool TryTapOnTop(const std::string& name) {
        auto* root = TopRoot();
        auto* go = root ? engine::FindChild(*root, name) : nullptr;
        return go && go->activeInHierarchy() && static_cast<bool>(engine::EventSystem::TryTap(*go));
    }
    // The bubble effects playing under the page's effect anchor.
    static int BubblesPlaying() {
        auto* anchor = OnPage("_effectAnchor");
        int n = 0;
        if (anchor)
            for (const engine::Transform* child : anchor->transform().children()) n += child->gameObject().activeSelf();
        return n;
    }
    static std::string PopupText() {
        auto* root = TopRoot();
        auto* info = root ? engine::FindChild(*root, "textInfo") : nullptr;
        auto* text = info ? info->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    std::size_t Sent(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& request : server.requests()) n += request.path == path;
        return n;
    }
};

TEST_F(FishTankSceneTest, TheLobbyButtonLeadsToTheTankWithItsSlotsAndSchool) {
    EnterTank();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "FishTank");
    EXPECT_EQ(TextOf("_fishTankNameLabel"), "Clear Tank");
    // The representative tank of 10 slots keeps 3 fish; it can be extended.
    OpenList();
    std::vector<std::string> expected;
    for (int i = 0; i <= 10; ++i) expected.push_back("slot" + std::to_string(i));
    EXPECT_EQ(CellNames(), expected);
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(SlotTypeOf("slot" + std::to_string(i)),
                  i < 3 ? "slotType_Fish" : i < 10 ? "slotType_Empty" : "slotType_AddSlot")
            << i;
    auto* environment = engine::GameObject::Find("FishTank_Environment");
    ASSERT_NE(environment, nullptr);
    auto* school = environment->GetComponent<Rivercast::SchoolController>();
    ASSERT_NE(school, nullptr);
    ASSERT_EQ(school->_childAmount, 3);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(school->_roamers[i]);
        EXPECT_EQ(school->_roamers[i]->gameObject().name(), std::to_string(i));
    }
    // The tank's background is up with its plane.
    EXPECT_NE(engine::GameObject::Find("FishTank_1"), nullptr);
    for (const std::string& error : errors)
        for (const char* mine : {"FishTank", "Bubble", "SchoolController", "Fish pool"})
            EXPECT_EQ(error.find(mine), std::string::npos) << error;
}

TEST_F(FishTankSceneTest, AGrowingFishTurnsFullyGrownWithinASecondThenStopsRefreshing) {
    EnterTank();
    OpenList();
    TapOnPage("slot1"); // the Silver Dace, a minute from grown at the login
    ASSERT_TRUE(Shown("_fishDetailVc"));
    EXPECT_EQ(TextOf("_fishNameLabel"), "Silver Dace");
    auto model = Rivercast::GameIoc::ViewModel().GetInstance<FishTankViewModel>();
    const auto fish = model->GetHaveFishInfo(502);
    ASSERT_TRUE(fish);
    ASSERT_FALSE(model->IsMaxGrowthFish(*fish));
    EXPECT_EQ(TextOf("_remainTimeLabel").substr(0, 5), "0:00:");
    EXPECT_TRUE(Shown("_fishCoinInfoObject"));
    const std::string max = Text("OnlyEn_MAX", Skerry::eTextCategory::OnlyEn);
    ASSERT_TRUE(RunUntil([&] { return model->IsMaxGrowthFish(*fish); }, 120));
    pump->Seconds(1.05);
    EXPECT_EQ(TextOf("_remainTimeLabel"), max);
    EXPECT_FALSE(Shown("_fishCoinInfoObject"));
    auto* cell = OnPage("slot1")->GetComponent<Rivercast::FishTankSlotListUnit>();
    EXPECT_TRUE(cell->isMaxGrowth);
    EXPECT_TRUE(OnPage("slot1") && engine::FindChild(*OnPage("slot1"), "iconTextMax")->activeSelf());
    const float flow = cell->flowTime;
    pump->Seconds(3);
    EXPECT_EQ(cell->flowTime, flow) << "no refresh after the one that found the fish grown";
}

// The detail's time to full growth counts whole hours past a day: the Silver
// Dace grown a day and an hour after the login reads 25 hours, not one.
TEST_F(FishTankSceneTest, AFishMoreThanADayFromGrownShowsTheWholeHoursLeft) {
    std::ifstream in(testing::BundledNewPlayerScenario(app_test::SourceRoot()));
    auto lobby = nlohmann::json::parse(in)["routes"]["/lobby"]["answer"];
    for (auto& fish : lobby["fishes"])
        if (fish["idx"] == 502) fish["max_time"] = "2026-12-29 10:00:30";
    server.Route("POST", "/lobby", testing::FakeResponse::Text(200, lobby.dump()));
    EnterTank();
    OpenList();
    TapOnPage("slot1");
    ASSERT_EQ(TextOf("_fishNameLabel"), "Silver Dace");
    const std::string shown = TextOf("_remainTimeLabel");
    EXPECT_EQ(shown.substr(0, 6), "25:00:") << shown;
    EXPECT_EQ(shown.size(), 8u) << shown;
}

TEST_F(FishTankSceneTest, TheServerDecidesTheLockAndALockedFishCannotBeSoldOrMoved) {
    EnterTank();
    OpenList();
    TapOnPage("slot1");
    EXPECT_TRUE(Enabled("_sellButton"));
    EXPECT_TRUE(Enabled("_changeFishTankButton"));
    TapOnPage("_lockButton");
    ASSERT_EQ(Sent("/fishTank/lock"), 1u);
    EXPECT_TRUE(Shown("_iconLockImage"));
    EXPECT_FALSE(Shown("_iconUnlockImage"));
    EXPECT_FALSE(Enabled("_sellButton"));
    EXPECT_FALSE(Enabled("_changeFishTankButton"));
    auto* cell = OnPage("slot1");
    EXPECT_TRUE(engine::FindChild(*cell, "iconLock")->activeSelf());
    // The locked Stone Loach shows both buttons disabled from the start.
    TapOnPage("slot2");
    EXPECT_EQ(TextOf("_fishNameLabel"), "Stone Loach");
    EXPECT_FALSE(Enabled("_sellButton"));
}

// Without the server in the network mode (a developer's switch) the lock
// button sends nothing and the lock stays.
TEST_F(FishTankSceneTest, WithoutTheServerTheLockButtonSendsNothing) {
    EnterTank();
    OpenList();
    TapOnPage("slot1");
    Skerry::QX_App::Instance()->NetworkMode = Skerry::QX_Enum::eNetworkMode::Only_Platform;
    TapOnPage("_lockButton");
    EXPECT_EQ(Sent("/fishTank/lock"), 0u);
    EXPECT_FALSE(Shown("_iconLockImage"));
    EXPECT_TRUE(Enabled("_sellButton"));
    Skerry::QX_App::Instance()->NetworkMode = Skerry::QX_Enum::eNetworkMode::All_Connect;
    TapOnPage("_lockButton");
    EXPECT_EQ(Sent("/fishTank/lock"), 1u);
    EXPECT_TRUE(Shown("_iconLockImage"));
}

TEST_F(FishTankSceneTest, SellingTheGrownFishAfterAWatchedAdKeepsTheLockedOne) {
    auto ad = std::make_shared<engine::HeadlessRewardedVideoAd>();
    beforeStart = [ad] { engine::PlatformServices::SetRewardedVideoAd(ad); };
    EnterTank();
    Skerry::JX_AdsManager::Instance()->Init();
    pump->Seconds(1);
    TapOnPage("_sellMaxGrowthFishButton");
    ASSERT_EQ(TopName(), "Popup_FishTankSellFish");
    // One grown fish that is not locked: the River Carp.
    TapOnTop("_adsButton", 3.0);
    ASSERT_TRUE(RunUntil([&] { return Sent("/fishTank/sells") == 1; }));
    Settle();
    const auto sale = server.requests().back(); // a copy: requests() returns the list by value
    EXPECT_NE(sale.body.find("\"is_ad\":1"), std::string::npos) << sale.body;
    EXPECT_NE(sale.body.find("501"), std::string::npos) << sale.body;
    EXPECT_EQ(sale.body.find("503"), std::string::npos) << "the locked fish is not offered: " << sale.body;
    auto model = Rivercast::GameIoc::ViewModel().GetInstance<FishTankViewModel>();
    EXPECT_FALSE(model->GetHaveFishInfo(501));
    EXPECT_TRUE(model->GetHaveFishInfo(503));
    EXPECT_EQ(TopName(), "Popup_Lobby");
    TapOnTop("btnBlindOk");
    // Nothing grown is left to sell: the message, and no sale popup.
    TapOnPage("_sellMaxGrowthFishButton");
    ASSERT_EQ(TopName(), "Popup_Lobby");
    EXPECT_EQ(engine::FindChild(*TopRoot(), "textInfo")->GetComponent<engine::Text>()->text,
              Text("FishTank_No_Max_Fish_Info", Skerry::eTextCategory::FishTank));
}

// The group sale's OK sells without a video: the sale says so, the sold
// fish leaves the tank and the locked one stays.
TEST_F(FishTankSceneTest, SellingTheGrownFishWithoutAnAdSendsTheSaleWithoutTheVideo) {
    EnterTank();
    TapOnPage("_sellMaxGrowthFishButton");
    ASSERT_EQ(TopName(), "Popup_FishTankSellFish");
    TapOnTop("_okButton");
    ASSERT_TRUE(RunUntil([&] { return Sent("/fishTank/sells") == 1; }));
    Settle();
    const auto sale = server.requests().back();
    EXPECT_NE(sale.body.find("\"is_ad\":0"), std::string::npos) << sale.body;
    EXPECT_NE(sale.body.find("501"), std::string::npos) << sale.body;
    EXPECT_EQ(sale.body.find("503"), std::string::npos) << "the locked fish is not offered: " << sale.body;
    auto model = Rivercast::GameIoc::ViewModel().GetInstance<FishTankViewModel>();
    EXPECT_FALSE(model->GetHaveFishInfo(501));
    EXPECT_TRUE(model->GetHaveFishInfo(503));
    EXPECT_EQ(Sent("/fishTank/sells"), 1u) << "one sale";
}

TEST_F(FishTankSceneTest, WithNoAdLoadedTheSaleEndsInTheFreeErrorAndNothingIsSent) {
    auto ad = std::make_shared<engine::HeadlessRewardedVideoAd>();
    for (int i = 0; i < 20; ++i) ad->loading().script.Push(engine::HeadlessAdLoading::Script::Failed("No fill"));
    beforeStart = [ad] { engine::PlatformServices::SetRewardedVideoAd(ad); };
    EnterTank();
    TapOnPage("_sellMaxGrowthFishButton");
    ASSERT_EQ(TopName(), "Popup_FishTankSellFish");
    TapOnTop("_adsButton");
    EXPECT_EQ(Sent("/fishTank/sells"), 0u);
    EXPECT_EQ(TopName(), "Popup");
}

TEST_F(FishTankSceneTest, TheBackKeyClosesWhatIsUpFirstThenLeavesToTheLobby) {
    EnterTank();
    auto* page = Page();
    // The buff panel first.
    TapOnPage("_buffDescOpenButton");
    ASSERT_TRUE(Shown("_buffDescVc"));
    OpenList();
    TapOnPage("slot0");
    ASSERT_TRUE(Shown("_fishDetailVc"));
    page->OnBackKey();
    Settle(1.0, 3);
    EXPECT_FALSE(Shown("_buffDescVc"));
    EXPECT_TRUE(Shown("_fishDetailVc"));
    // Then the detail.
    page->OnBackKey();
    Settle(1.0, 3);
    EXPECT_FALSE(Shown("_fishDetailVc"));
    // Then enjoy mode.
    TapOnPage("_enjoyButton");
    ASSERT_TRUE(page->_isEnjoy);
    page->OnBackKey();
    Settle(1.0, 3);
    EXPECT_FALSE(page->_isEnjoy);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "FishTank");
    // Then the way out, through the top bar's back button.
    TapObject(engine::GameObject::Find("_backButton"));
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Lobby"; }));
}

TEST_F(FishTankSceneTest, ArrivingFromTheFishingMenuLeavesBackThereAndClearsTheFlag) {
    FishUntil("Button_Menu", "InGame_PopupMenu");
    if (HasFatalFailure()) return;
    TapOnTop("Button_FishTank");
    ASSERT_TRUE(RunUntil([] { return Page() && Page()->IsVisible; }));
    EXPECT_TRUE(Skerry::QX_DataManager::Instance().isFromInGame);
    Settle(1.0, 3);
    for (int i = 0; i < 5 && TopName() == "Popup_ContentsTutorial"; ++i) TapOnTop("btnNext");
    TapObject(engine::GameObject::Find("_backButton"));
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "InGame"; }));
    EXPECT_FALSE(Skerry::QX_DataManager::Instance().isFromInGame);
}

// A cast with the tank full: the warning's OK leads to the tank, which
// leaves back to the fishing scene.
TEST_F(FishTankSceneTest, AFullTanksWarningAtTheCastLeadsToTheTankAndBackToFishing) {
    std::ifstream in(testing::BundledNewPlayerScenario(app_test::SourceRoot()));
    auto lobby = nlohmann::json::parse(in)["routes"]["/lobby"]["answer"];
    for (int i = 0; i < 7; ++i) {
        auto fish = lobby["fishes"][0];
        fish["idx"] = 600 + i;
        lobby["fishes"].push_back(fish);
    }
    lobby["aquariums"][0]["cur_count"] = 10;
    server.Route("POST", "/lobby", testing::FakeResponse::Text(200, lobby.dump()));
    FishUntil("Button_Start", "Popup_2did");
    if (HasFatalFailure()) return;
    EXPECT_EQ(PopupText(), Text("InGame_Warning_FullFishTank", Skerry::eTextCategory::InGame));
    TapOnTop("btnOk");
    ASSERT_TRUE(RunUntil([] { return Page() && Page()->IsVisible; }));
    EXPECT_TRUE(Skerry::QX_DataManager::Instance().isFromInGame);
    Settle(1.0, 3);
    for (int i = 0; i < 5 && TopName() == "Popup_ContentsTutorial"; ++i) TapOnTop("btnNext");
    EXPECT_EQ(engine::FindChild(*OnPage("slotFishTank0"), "textFishCount")->GetComponent<engine::Text>()->text, "10/10");
    TapObject(engine::GameObject::Find("_backButton"));
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "InGame"; }));
    EXPECT_FALSE(Skerry::QX_DataManager::Instance().isFromInGame);
}

TEST_F(FishTankSceneTest, ATanksBuyButtonNeedsExactlyThePriceInHand) {
    EnterTank();
    auto* strip = OnPage("_fishTankListVc");
    auto* coralTank = strip ? engine::FindChild(*strip, "slotFishTank1") : nullptr; // 300 coral
    ASSERT_NE(coralTank, nullptr);
    EXPECT_EQ(engine::FindChild(*coralTank, "textBuyCost")->GetComponent<engine::Text>()->text, "300");
    const struct {
        int held;
        bool enabled;
    } cases[] = {{299, false}, {300, true}, {301, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        Rivercast::Service::Param::Player player;
        player.coral = c.held;
        player.coin = 1500;
        Rivercast::GameIoc::PlayerViewModel()->UpdatePlayer(player);
        TapObject(engine::FindChild(*coralTank, "_buyButton"));
        ASSERT_EQ(TopName(), "Popup_FishTankBuy");
        auto* popup = TopRoot();
        EXPECT_EQ(engine::FindChild(*popup, "Button_Ok")->GetComponent<engine::Button>()->IsInteractable(), c.enabled);
        const auto color = engine::FindChild(*popup, "Text_Cost")->GetComponent<engine::Text>()->color;
        EXPECT_EQ(color.g, c.enabled ? 1.0f : 0.0f) << "white with enough, red without";
        TapOnTop("Button_Cancel");
        ASSERT_EQ(TopName(), "FishTank_Ui");
    }
}

TEST_F(FishTankSceneTest, ASlotBoughtForTheSelectedTankRebuildsItsList) {
    EnterTank();
    OpenList();
    auto* addCell = OnPage("slot10");
    ASSERT_NE(addCell, nullptr);
    TapObject(engine::FindChild(*addCell, "_addSlotButton"));
    ASSERT_EQ(TopName(), "Popup_FishTankSlotBuy");
    // The next level's price: level 1 of the first tank, 10 pearls.
    EXPECT_EQ(engine::FindChild(*TopRoot(), "Text_Cost")->GetComponent<engine::Text>()->text, "10");
    TapOnTop("Button_Ok");
    ASSERT_EQ(Sent("/aquarium/extend"), 1u);
    EXPECT_EQ(TopName(), "Popup_Lobby");
    std::vector<std::string> expected;
    for (int i = 0; i <= 12; ++i) expected.push_back("slot" + std::to_string(i));
    EXPECT_EQ(CellNames(), expected) << "12 slots and the add-slot cell";
    EXPECT_EQ(engine::FindChild(*OnPage("slotFishTank0"), "textFishCount")->GetComponent<engine::Text>()->text, "3/12");
}

// The scenario's login answer with the second tank open too.
std::string LobbyWithTwoTanks() {
    std::ifstream in(testing::BundledNewPlayerScenario(app_test::SourceRoot()));
    const auto scenario = nlohmann::json::parse(in);
    auto lobby = scenario["routes"]["/lobby"]["answer"];
    lobby["aquariums"].push_back({{"aquarium_idx", 2}, {"slot_count", 10}, {"cur_count", 0}, {"extend", 0}, {"selected", false}});
    return lobby.dump();
}

// The move's answer: the Silver Dace (502) now in the second tank.
constexpr const char* kSilverDaceMovedToTank2 =
    R"({"code":1000,"aquariums":[],"fish":{"idx":502,"aquarium_idx":2,)"
    R"("fish_idx":10102,"fish_rarity":1,"fish_length":3600,"stage_idx":1,)"
    R"("coin":40,"max_growth_coin":120,"is_lock":false,)"
    R"("start_time":"2026-12-27 09:01:00","max_time":"2026-12-28 09:01:00",)"
    R"("created":"2026-12-27 09:01:00"}})";

TEST_F(FishTankSceneTest, TheMovePopupOffersTheOtherTanksAndMovesTheFishThere) {
    server.Route("POST", "/lobby", testing::FakeResponse::Text(200, LobbyWithTwoTanks()));
    server.Route("POST", "/fishTank/moveFish", testing::FakeResponse::Text(200, kSilverDaceMovedToTank2));
    EnterTank();
    OpenList();
    TapOnPage("slot1");
    TapOnPage("_changeFishTankButton");
    ASSERT_EQ(TopName(), "Popup_FishTankChange");
    auto* list = engine::FindChild(*TopRoot(), "_scrollRect")->GetComponent<engine::RecyclingScrollList>();
    ASSERT_EQ(list->totalCount, 3);
    const auto shown = [&](int cell, const char* name) {
        auto* go = engine::FindChild(*list->CellAt(cell), name);
        return go && go->activeSelf();
    };
    const auto enabled = [&](int cell, const char* name) {
        return engine::FindChild(*list->CellAt(cell), name)->GetComponent<engine::Button>()->IsInteractable();
    };
    // The fish's own tank: neither add-slot nor an enabled move.
    EXPECT_FALSE(shown(0, "BtnAddSlot"));
    EXPECT_TRUE(shown(0, "BtnChange"));
    EXPECT_FALSE(enabled(0, "BtnChange"));
    // The other open tank has room; the closed one is for sale.
    EXPECT_TRUE(shown(1, "BtnAddSlot"));
    EXPECT_TRUE(enabled(1, "BtnChange"));
    EXPECT_FALSE(shown(1, "BtnBuy"));
    EXPECT_TRUE(shown(2, "BtnBuy"));
    EXPECT_FALSE(shown(2, "BtnChange"));
    TapObject(engine::FindChild(*list->CellAt(1), "BtnChange"));
    ASSERT_EQ(Sent("/fishTank/moveFish"), 1u);
    EXPECT_EQ(TopName(), "Popup_Lobby");
    auto model = Rivercast::GameIoc::ViewModel().GetInstance<FishTankViewModel>();
    EXPECT_EQ(model->GetHaveFishInfo(502)->fishTankIndex, 2);
    // The list was rebuilt without it.
    EXPECT_EQ(SlotTypeOf("slot1"), "slotType_Fish");
    EXPECT_EQ(SlotTypeOf("slot2"), "slotType_Empty");
    EXPECT_FALSE(Shown("_fishDetailVc"));
}

TEST_F(FishTankSceneTest, ASlotBoughtForAnotherTankRefreshesOnlyTheTankCells) {
    server.Route("POST", "/lobby", testing::FakeResponse::Text(200, LobbyWithTwoTanks()));
    server.Route("POST", "/aquarium/extend",
                 testing::FakeResponse::Text(200, R"({"code":1000,"aquarium":{"aquarium_idx":2,"slot_count":12,)"
                                                  R"("cur_count":0,"extend":1,"selected":false}})"));
    EnterTank();
    OpenList();
    auto* other = engine::FindChild(*OnPage("_fishTankListVc"), "slotFishTank1");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(engine::FindChild(*other, "textFishCount")->GetComponent<engine::Text>()->text, "0/10");
    auto* firstCell = OnPage("slot0");
    TapObject(engine::FindChild(*other, "_addSlotButton"));
    ASSERT_EQ(TopName(), "Popup_FishTankSlotBuy");
    TapOnTop("Button_Ok");
    ASSERT_EQ(Sent("/aquarium/extend"), 1u);
    EXPECT_EQ(engine::FindChild(*other, "textFishCount")->GetComponent<engine::Text>()->text, "0/12");
    EXPECT_EQ(OnPage("slot0"), firstCell) << "the fish list is not rebuilt";
    EXPECT_EQ(CellNames().size(), 11u);
    EXPECT_EQ(TopName(), "Popup_Lobby");
}

TEST_F(FishTankSceneTest, WithNoRepresentativeTankTheFirstOfTheDisplayOrderIsShown) {
    std::string lobby = LobbyWithTwoTanks();
    const std::string flagged = "\"selected\":true";
    lobby.replace(lobby.find(flagged), flagged.size(), "\"selected\":false");
    server.Route("POST", "/lobby", testing::FakeResponse::Text(200, lobby));
    EnterTank();
    auto model = Rivercast::GameIoc::ViewModel().GetInstance<FishTankViewModel>();
    EXPECT_FALSE(model->GetRepresentFishTankInfo());
    EXPECT_EQ(TextOf("_fishTankNameLabel"), "Clear Tank");
    OpenList();
    EXPECT_EQ(CellNames().size(), 11u);
    EXPECT_EQ(SlotTypeOf("slot0"), "slotType_Fish");
}

TEST_F(FishTankSceneTest, ACellPressedWhileAFishSlidesOutIsIgnoredAndThePressedOneAgainClears) {
    EnterTank();
    OpenList();
    TapOnPage("slot0");
    auto* list = OnPage("_fishListVc")->GetComponent<Rivercast::FishTank_FishListViewController>();
    ASSERT_EQ(list->SelectedIndex, 0);
    {
        auto* stage = OnPage("_fishParent")->GetComponent<Rivercast::FishTank_FishScrollViewController>();
        ASSERT_NE(stage, nullptr);
        ASSERT_TRUE(stage->_currentTransGroup.Move) << stage->_spawnedFishList.size() << " " << stage->_transformQueue.size();
    }
    // Another fish: the first slides out for 0.4 s, and a press meanwhile is ignored.
    OnPage("slot1")->GetComponent<Rivercast::FishTankSlotListUnit>()->OnBtnSelect();
    ASSERT_EQ(list->SelectedIndex, 1);
    ASSERT_TRUE(OnPage("slot2")->GetComponent<Rivercast::FishTankSlotListUnit>()->_isBusyOfFishScrollView);
    OnPage("slot2")->GetComponent<Rivercast::FishTankSlotListUnit>()->OnBtnSelect();
    EXPECT_EQ(list->SelectedIndex, 1);
    EXPECT_EQ(TextOf("_fishNameLabel"), "Silver Dace");
    Settle(1.0, 3);
    // Pressing the selected cell again clears the selection and hides the detail.
    TapOnPage("slot1");
    EXPECT_EQ(list->SelectedIndex, -1);
    EXPECT_FALSE(Shown("_fishDetailVc"));
}

// The detail closed while its last fish still slides out, and that fish
// picked again at once: the pooled model it gets back stays on the stage,
// where the new slide puts it, untouched by the old slide's end.
TEST_F(FishTankSceneTest, AFishPickedAgainWhileTheClosedDetailsSlideRunsStaysOnTheStage) {
    EnterTank();
    OpenList();
    TapOnPage("slot0");
    auto* stage = OnPage("_fishParent")->GetComponent<Rivercast::FishTank_FishScrollViewController>();
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(stage->_fishTrans);
    const engine::Ref<engine::Transform> first = stage->_fishTrans;
    const std::string firstName = TextOf("_fishNameLabel");
    // Another fish: the first slides out for 0.4 s; the back key closes the
    // detail a frame later (its 0.2 s fade), and the first fish's cell is
    // tapped once the detail is down, 0.3 s into the slide.
    OnPage("slot1")->GetComponent<Rivercast::FishTankSlotListUnit>()->OnBtnSelect();
    pump->Frame(0.05);
    Page()->OnBackKey();
    pump->Frame(0.05);
    pump->Frame(0.2);
    ASSERT_FALSE(Shown("_fishDetailVc"));
    ASSERT_FALSE(first->gameObject().activeSelf()) << "back in the Fish pool with the detail";
    ASSERT_TRUE(engine::EventSystem::TryTap(*OnPage("slot0")));
    ASSERT_TRUE(stage->_fishTrans);
    EXPECT_EQ(stage->_fishTrans.get(), first.get()) << "the pool gives the same model back";
    Settle(1.0, 3);
    ASSERT_TRUE(Shown("_fishDetailVc"));
    EXPECT_EQ(TextOf("_fishNameLabel"), firstName);
    ASSERT_TRUE(stage->_fishTrans);
    engine::Transform* model = stage->_fishTrans.get();
    EXPECT_TRUE(model->gameObject().activeInHierarchy()) << "not sent back to the pool by the old slide";
    ASSERT_TRUE(stage->_currentTransGroup.Move);
    EXPECT_TRUE(model->IsChildOf(*stage->_currentTransGroup.Move));
    EXPECT_FLOAT_EQ(stage->_currentTransGroup.Move->localPosition().x, 0.0f) << "slid in to the middle";
}

TEST_F(FishTankSceneTest, AFullTankCannotTakeTheFishAndTheBuffPanelListsEveryTanksBuff) {
    std::ifstream in(testing::BundledNewPlayerScenario(app_test::SourceRoot()));
    auto lobby = nlohmann::json::parse(in)["routes"]["/lobby"]["answer"];
    lobby["aquariums"].push_back({{"aquarium_idx", 2}, {"slot_count", 10}, {"cur_count", 10}, {"extend", 0}, {"selected", false}});
    for (int i = 0; i < 10; ++i) {
        auto fish = lobby["fishes"][0];
        fish["idx"] = 600 + i;
        fish["aquarium_idx"] = 2;
        lobby["fishes"].push_back(fish);
    }
    server.Route("POST", "/lobby", testing::FakeResponse::Text(200, lobby.dump()));
    EnterTank();
    OpenList();
    TapOnPage("slot1");
    TapOnPage("_changeFishTankButton");
    ASSERT_EQ(TopName(), "Popup_FishTankChange");
    auto* list = engine::FindChild(*TopRoot(), "_scrollRect")->GetComponent<engine::RecyclingScrollList>();
    auto* full = list->CellAt(1);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(engine::FindChild(*full, "textFishCount")->GetComponent<engine::Text>()->text, "[10/10]");
    EXPECT_TRUE(engine::FindChild(*full, "BtnChange")->activeSelf());
    EXPECT_FALSE(engine::FindChild(*full, "BtnChange")->GetComponent<engine::Button>()->IsInteractable());
    TapOnTop("_closeButton");
    ASSERT_EQ(TopName(), "FishTank_Ui");
    // The buff panel: one line per tank with a buff, open tanks first, open
    // ones white and closed ones grey.
    TapOnPage("_buffDescOpenButton");
    const std::string text = TextOf("_explainText");
    const std::string open = "<color=#ffffffff>";
    const std::string closed = "<color=#808080ff>";
    // Each line with its tank's value.
    EXPECT_EQ(text.find(open + "Fish grow 10% faster</color>"), 0u) << text;
    EXPECT_NE(text.find(open + "Fish sell for 10% more</color>"), std::string::npos) << text;
    EXPECT_NE(text.find(closed + "Special currency</color>"), std::string::npos) << text;
    TapOnPage("_closeButton");
    EXPECT_FALSE(Shown("_buffDescVc"));
}

// The page's own move operation: the popup for the selected tank and the
// fish, held by the data manager while it is open; a move rebuilds the list,
// and the bubbles come with the tap on the message.
TEST_F(FishTankSceneTest, ThePagesMoveOperationKeepsItsPopupWhileOpenAndBubblesAtTheMessagesTap) {
    server.Route("POST", "/lobby", testing::FakeResponse::Text(200, LobbyWithTwoTanks()));
    server.Route("POST", "/fishTank/moveFish", testing::FakeResponse::Text(200, kSilverDaceMovedToTank2));
    EnterTank();
    OpenList();
    auto& data = Skerry::QX_DataManager::Instance();
    auto model = Rivercast::GameIoc::ViewModel().GetInstance<FishTankViewModel>();
    // Opened and closed without a move: the handle goes with the popup.
    Page()->ChangeFishTank(model->GetHaveFishInfo(501));
    ASSERT_EQ(TopName(), "Popup_FishTankChange");
    ASSERT_TRUE(data.popupFishTankChange);
    EXPECT_EQ(&data.popupFishTankChange->gameObject(), TopRoot());
    EXPECT_EQ(data.popupFishTankChange->fishInfo->id, 501);
    EXPECT_EQ(data.popupFishTankChange->nowFishTankInfo->index, 1) << "the selected tank";
    TapOnTop("_closeButton");
    ASSERT_EQ(TopName(), "FishTank_Ui");
    EXPECT_FALSE(data.popupFishTankChange);
    // Moved: the list is rebuilt at once, the message shows, and its tap bubbles.
    Page()->ChangeFishTank(model->GetHaveFishInfo(502));
    ASSERT_EQ(TopName(), "Popup_FishTankChange");
    auto* list = engine::FindChild(*TopRoot(), "_scrollRect")->GetComponent<engine::RecyclingScrollList>();
    TapObject(engine::FindChild(*list->CellAt(1), "BtnChange"));
    ASSERT_EQ(Sent("/fishTank/moveFish"), 1u);
    EXPECT_EQ(model->GetHaveFishInfo(502)->fishTankIndex, 2);
    EXPECT_FALSE(data.popupFishTankChange);
    ASSERT_EQ(TopName(), "Popup_Lobby");
    EXPECT_EQ(PopupText(), Text("FishTank_Complete_Move_Fish", Skerry::eTextCategory::FishTank));
    EXPECT_EQ(SlotTypeOf("slot1"), "slotType_Fish");
    EXPECT_EQ(SlotTypeOf("slot2"), "slotType_Empty");
    EXPECT_EQ(engine::FindChild(*OnPage("slotFishTank0"), "textFishCount")->GetComponent<engine::Text>()->text, "2/10");
    EXPECT_EQ(BubblesPlaying(), 0) << "not before the message's tap";
    ASSERT_TRUE(TapOnTop("btnBlindOk", 0.1));
    EXPECT_EQ(BubblesPlaying(), 1);
}

// The detail's move button has its own way: the list refreshes and the
// bubbles play with the message.
TEST_F(FishTankSceneTest, TheDetailsMoveButtonBubblesWithTheMessage) {
    server.Route("POST", "/lobby", testing::FakeResponse::Text(200, LobbyWithTwoTanks()));
    server.Route("POST", "/fishTank/moveFish", testing::FakeResponse::Text(200, kSilverDaceMovedToTank2));
    EnterTank();
    OpenList();
    TapOnPage("slot1");
    TapOnPage("_changeFishTankButton");
    ASSERT_EQ(TopName(), "Popup_FishTankChange");
    EXPECT_FALSE(Skerry::QX_DataManager::Instance().popupFishTankChange) << "only the page's own operation keeps it";
    auto* list = engine::FindChild(*TopRoot(), "_scrollRect")->GetComponent<engine::RecyclingScrollList>();
    engine::EventSystem::TryTap(*engine::FindChild(*list->CellAt(1), "BtnChange"));
    ASSERT_TRUE(RunUntil([&] { return TopName() == "Popup_Lobby"; }));
    EXPECT_EQ(PopupText(), Text("FishTank_Complete_Move_Fish", Skerry::eTextCategory::FishTank));
    EXPECT_EQ(BubblesPlaying(), 1);
    EXPECT_EQ(SlotTypeOf("slot2"), "slotType_Empty");
}

// A single fish sold from its detail: the sale popup offers no video, its
// OK sends "/fishTank/sell" for that fish, which leaves the tank and the
// list; the bubbles play with the sale's message.
TEST_F(FishTankSceneTest, AFishSoldFromItsDetailLeavesTheTankAndTheMessageBubbles) {
    EnterTank();
    OpenList();
    auto model = Rivercast::GameIoc::ViewModel().GetInstance<FishTankViewModel>();
    TapOnPage("slot1");
    TapOnPage("_sellButton");
    ASSERT_EQ(TopName(), "Popup_FishTankSellFish");
    auto* ads = engine::FindChild(*TopRoot(), "_adsButton");
    EXPECT_TRUE(!ads || !ads->activeInHierarchy()) << "no video for one fish";
    engine::GameObject* ok = engine::FindChild(*TopRoot(), "_okButton");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(engine::EventSystem::TryTap(*ok)); }));
    ASSERT_TRUE(RunUntil([&] { return TopName() == "Popup_Lobby"; }));
    EXPECT_EQ(PopupText(), Text("FishTank_Fish_Sell_Complete_Info", Skerry::eTextCategory::FishTank));
    EXPECT_EQ(BubblesPlaying(), 1) << "the bubbles come with the message";
    ASSERT_EQ(Sent("/fishTank/sell"), 1u);
    const auto sale = server.requests().back();
    EXPECT_NE(sale.body.find("502"), std::string::npos) << sale.body;
    EXPECT_FALSE(model->GetHaveFishInfo(502)) << "sold";
    EXPECT_TRUE(model->GetHaveFishInfo(501));
    EXPECT_EQ(SlotTypeOf("slot2"), "slotType_Empty") << "the list is one fish shorter";
}

// The detail's fish is seen through the interface camera the scene gives the
// page's canvas: a finger that begins on its picture turns it, one that
// begins beside it does not.
TEST_F(FishTankSceneTest, TheDetailsFishTurnsUnderAFingerThroughTheCanvasCamera) {
    EnterTank();
    engine::Canvas* canvas = Page()->GetComponentInParent<engine::Canvas>(true);
    ASSERT_NE(canvas, nullptr);
    canvas = canvas->rootCanvas();
    ASSERT_TRUE(canvas->worldCamera);
    EXPECT_EQ(canvas->worldCamera->gameObject().name(), "FishTankCanvasCamera");
    EXPECT_EQ(canvas->renderMode, engine::RenderMode::ScreenSpaceCamera);
    OpenList();
    TapOnPage("slot0");
    Settle(1.0, 3); // slid in
    auto* stageObject = OnPage("_fishParent");
    ASSERT_TRUE(stageObject && stageObject->activeInHierarchy());
    auto* stage = stageObject->GetComponent<Rivercast::FishTank_FishScrollViewController>();
    engine::Transform* turned = stage->RotateTransform();
    ASSERT_NE(turned, nullptr);
    // Where the player sees the fish: the stage's rectangle on the screen.
    const engine::Vector2 fishAt = stageObject->GetComponent<engine::RectTransform>()->ScreenRect().center();
    const engine::Vector3 seen = canvas->worldCamera->WorldToScreenPoint(stage->GetFishCollider()->transform().position());
    EXPECT_NEAR(seen.x, fishAt.x, 2.0f);
    EXPECT_NEAR(seen.y, fishAt.y, 2.0f);
    const auto drag = [&](engine::Vector2 from) {
        const auto before = turned->rotation();
        engine::Input::QueueTouchDown(from);
        pump->Frame();
        for (int i = 1; i <= 5; ++i) {
            engine::Input::QueueTouchMove(from + engine::Vector2(-30.0f * i, 10.0f * i));
            pump->Frame();
        }
        engine::Input::QueueTouchUp();
        pump->Frame();
        return engine::Quaternion::Angle(before, turned->rotation());
    };
    EXPECT_GT(drag(fishAt), 1.0f) << "begun on the fish";
    EXPECT_FLOAT_EQ(drag(fishAt + engine::Vector2(150.0f, 0.0f)), 0.0f) << "begun beside it";
    EXPECT_GT(drag(fishAt), 1.0f) << "on it again";
}

// A finger on a swimming fish of a player who has not fished yet: it plays
// its touch reaction, and the bubble rises under the page's layer where the
// finger is (the tank camera and the canvas camera stand at the same x and y
// until the tank camera is dragged).
// Enjoy mode on, off and on again within the half second of its fade: the
// hidden widgets take no tap once the fades are over; off again, they do.
TEST_F(FishTankSceneTest, EnjoyModeSwitchedQuicklyLeavesTheHiddenWidgetsUntouchable) {
    EnterTank();
    auto* page = Page();
    auto* enjoy = OnPage("_enjoyButton");
    ASSERT_NE(enjoy, nullptr);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(engine::EventSystem::TryTap(*enjoy)) << "switch " << i;
        pump->Seconds(0.1, 0.05);
    }
    ASSERT_TRUE(page->_isEnjoy);
    pump->Seconds(2.0);
    auto* sellAll = OnPage("_sellAllFishButton");
    ASSERT_NE(sellAll, nullptr);
    EXPECT_FALSE(engine::EventSystem::TryTap(*sellAll)) << "the hidden sell-all button took the tap";
    Settle(1.0, 3);
    EXPECT_EQ(TopName(), "FishTank_Ui") << "no sale opened under enjoy mode";
    // Off: once its fade is over, the widgets take taps again.
    TapOnPage("_enjoyButton");
    ASSERT_FALSE(page->_isEnjoy);
    TapOnPage("_sellAllFishButton");
    EXPECT_EQ(TopName(), "Popup_FishTankSellFish");
}

TEST_F(FishTankSceneTest, TouchingASwimmingFishMakesItReactWithABubbleUnderTheFinger) {
    EnterTank();
    // In enjoy mode, so that no widget takes the finger.
    TapOnPage("_enjoyButton");
    ASSERT_TRUE(Page()->_isEnjoy);
    auto* school = engine::GameObject::Find("FishTank_Environment")->GetComponent<Rivercast::SchoolController>();
    auto* tankCamera = engine::GameObject::Find("FishTankCamera")->GetComponent<engine::Camera>();
    ASSERT_TRUE(school && tankCamera);
    ASSERT_EQ(school->_childAmount, 3);
    // Where the fish are depends on how long the tank took to open; a finger
    // goes on the first fish that no other covers under it.
    Rivercast::RC_FishAni* fish = nullptr;
    engine::Vector2 finger;
    for (const auto& roamer : school->_roamers) {
        engine::Transform* model = roamer ? roamer->Model() : nullptr;
        auto* box = model ? model->gameObject().GetComponentInChildren<engine::BoxCollider>(true) : nullptr;
        if (!box) continue;
        const engine::Vector3 at = tankCamera->WorldToScreenPoint(box->transform().TransformPoint(box->center));
        if (at.z <= 0.0f) continue;
        const auto hit = engine::Physics::Raycast(tankCamera->ScreenPointToRay(at));
        if (!hit || hit->collider.get() != box) continue;
        fish = model->gameObject().GetComponent<Rivercast::RC_FishAni>();
        finger = engine::Vector2(at.x, at.y);
        break;
    }
    ASSERT_NE(fish, nullptr) << "every fish is covered or out of sight";
    EXPECT_EQ(fish->GetAnimatorStateInfo().name, "f_swim") << "the school swims from the first visit";
    engine::Input::QueueTouchDown(finger);
    pump->Frame();
    engine::Input::QueueTouchUp();
    pump->Frame();
    EXPECT_EQ(fish->GetAnimatorStateInfo().name, "f_aqua_touch");
    engine::Transform* layer = Page()->transform().parent();
    ASSERT_NE(layer, nullptr);
    const engine::Transform* bubble = nullptr;
    for (const engine::Transform* child : layer->children())
        if (child->gameObject().name() == "Effect_FishTouch_Bubble01" && child->gameObject().activeSelf()) bubble = child;
    ASSERT_NE(bubble, nullptr);
    const auto* rect = layer->gameObject().GetComponent<engine::RectTransform>();
    const engine::Rect screen = rect->ScreenRect();
    const float perPixel = rect->rect().width / screen.width;
    EXPECT_NEAR(bubble->localPosition().x, (finger.x - screen.center().x) * perPixel, 0.5f);
    EXPECT_NEAR(bubble->localPosition().y, (finger.y - screen.center().y) * perPixel, 0.5f);
    EXPECT_EQ(TopName(), "FishTank_Ui");
}

// The share button: the tank's brand image (position 1) over the screen for
// the capture, then the device's share sheet with the picture.
TEST_F(FishTankSceneTest, TheShareButtonSharesTheScreenWithTheTanksBrandImage) {
    const auto folder = std::filesystem::temp_directory_path() / ("rc-tank-share-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const auto device = std::make_shared<engine::HeadlessDeviceServices>();
    beforeStart = [device, folder] {
        engine::Device::SetTemporaryCachePath(folder.string());
        engine::PlatformServices::SetDeviceServices(device);
    };
    EnterTank();
    const auto& brand = Skerry::QX_UiManager::Instance()->imageBI;
    ASSERT_GE(brand.size(), 2u);
    ASSERT_TRUE(engine::EventSystem::TryTap(*OnPage("_shareButton")));
    EXPECT_TRUE(brand[1]->gameObject().activeSelf()) << "the tank's brand image is over the screen for the capture";
    EXPECT_FALSE(brand[0]->gameObject().activeSelf());
    pump->Frames(3);
    EXPECT_FALSE(brand[1]->gameObject().activeSelf());
    ASSERT_EQ(device->shares().size(), 1u);
    const auto file = folder / Skerry::QX_App::kSharedImageName;
    EXPECT_EQ(device->shares()[0].imagePath, file.string());
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    EXPECT_EQ(TopName(), "FishTank_Ui");
    std::filesystem::remove_all(folder);
}

// A page over the tank: closing the shop (the status bar's coral button
// opens it) sets the title again and refreshes the tank cells (the coral
// bought shows on the coral tank's price); the detail's fish hides under a
// page and shows again when it closes.
TEST_F(FishTankSceneTest, AShopPageOverTheTankRefreshesTheCellsWhenItClosesAndHidesTheDetailsFish) {
    EnterTank();
    auto* coralTank = engine::FindChild(*OnPage("_fishTankListVc"), "slotFishTank1");
    ASSERT_NE(coralTank, nullptr);
    auto* price = engine::FindChild(*coralTank, "textBuyCost")->GetComponent<engine::Text>();
    ASSERT_EQ(price->color.g, 0.0f) << "red: the new player holds less than 300 coral";
    TapObject(engine::GameObject::Find("_coralButtn"));
    ASSERT_TRUE(RunUntil([] { return TopName() == "Shop_Ui"; }));
    Settle(1.0, 3);
    Rivercast::Service::Param::Player player;
    player.coral = 300;
    player.coin = 1500;
    Rivercast::GameIoc::PlayerViewModel()->UpdatePlayer(player);
    EXPECT_EQ(price->color.g, 0.0f) << "not refreshed while the shop is up";
    TapObject(engine::GameObject::Find("_backButton"));
    ASSERT_TRUE(RunUntil([] { return TopName() == "FishTank_Ui"; }));
    EXPECT_EQ(price->color.g, 1.0f) << "white: the cells refreshed";
    EXPECT_EQ(Skerry::QX_UiManager::Instance()->topInfo->nowTopMenuTitle, Text("Common_FishTank", Skerry::eTextCategory::Common));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "FishTank");

    // With a fish's detail up the top bar's blind covers the status bar; a
    // page pushed over the tank hides the detail's fish, and its closing
    // shows it again.
    OpenList();
    TapOnPage("slot0");
    ASSERT_TRUE(Shown("_fishParent"));
    FlowNavigationHelper::PushPage(ePageUi::Shop_Ui, FlowNavigationHelper::SpawnParam());
    ASSERT_TRUE(RunUntil([] { return TopName() == "Shop_Ui"; }));
    Settle(1.0, 3);
    EXPECT_FALSE(OnPage("_fishParent")->activeSelf()) << "the detail's fish hides under the page";
    EXPECT_TRUE(OnPage("_fishDetailVc")->activeSelf()) << "the detail stays up";
    auto* shop = FlowNavigationHelper::GetPageViewController<Skerry::ViewController>(ePageUi::Shop_Ui);
    ASSERT_NE(shop, nullptr);
    FlowNavigationHelper::Pop(shop);
    ASSERT_TRUE(RunUntil([] { return TopName() == "FishTank_Ui"; }));
    EXPECT_TRUE(Shown("_fishParent"));
    EXPECT_EQ(Skerry::QX_UiManager::Instance()->topInfo->nowTopMenuTitle, Text("Common_FishTank", Skerry::eTextCategory::Common));
}

// With no tank flagged representative the strip takes the first of the
// display order (open first, then by index), whatever the answer's order,
// and says so in the log.
TEST_F(FishTankSceneTest, WithNoRepresentativeTheFirstOpenTankByIndexIsShownAndLogged) {
    std::ifstream in(testing::BundledNewPlayerScenario(app_test::SourceRoot()));
    auto lobby = nlohmann::json::parse(in)["routes"]["/lobby"]["answer"];
    auto first = lobby["aquariums"][0];
    first["selected"] = false;
    // The coral tank (2) open and listed first, the clear tank (1) after it.
    lobby["aquariums"] = nlohmann::json::array(
        {{{"aquarium_idx", 2}, {"slot_count", 10}, {"cur_count", 0}, {"extend", 0}, {"selected", false}}, first});
    server.Route("POST", "/lobby", testing::FakeResponse::Text(200, lobby.dump()));
    EnterLobby();
    std::vector<std::string> warnings;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    auto* lobbyPage = FlowNavigationHelper::GetPageViewController<LobbyViewController>(ePageUi::Lobby_Ui);
    ASSERT_NE(lobbyPage, nullptr);
    TapObject(&lobbyPage->_fishTankButton->gameObject());
    ASSERT_TRUE(RunUntil([] { return Page() && Page()->IsVisible; }));
    Settle(1.0, 3);
    for (int i = 0; i < 5 && TopName() == "Popup_ContentsTutorial"; ++i) TapOnTop("btnNext");
    EXPECT_EQ(TextOf("_fishTankNameLabel"), "Clear Tank");
    auto* strip = OnPage("_fishTankListVc")->GetComponent<Rivercast::FishTank_FishTankListViewController>();
    EXPECT_EQ(strip->selectFishTankIndex, 1);
    EXPECT_NE(engine::GameObject::Find("FishTank_1"), nullptr) << "its background is up";
    EXPECT_TRUE(engine::FindChild(*OnPage("slotFishTank0"), "selectMark")->activeSelf());
    int logged = 0;
    for (const auto& w : warnings) logged += w.find("no tank is representative") != std::string::npos;
    EXPECT_EQ(logged, 1);
    engine::Log::SetSink(nullptr);
}

// The ad sale's attribution event goes right after the request, and goes
// even when the server then refuses the sale (nothing is removed).
TEST_F(FishTankSceneTest, TheAdSalesEventIsSentEvenWhenTheServerRefusesTheSale) {
    auto ad = std::make_shared<engine::HeadlessRewardedVideoAd>();
    auto attribution = std::make_shared<engine::HeadlessAttribution>();
    beforeStart = [ad, attribution] {
        engine::PlatformServices::SetRewardedVideoAd(ad);
        engine::PlatformServices::SetAttribution(attribution);
    };
    server.Route("POST", "/fishTank/sells", testing::FakeResponse::Text(200, R"({"code":1006})"));
    EnterTank();
    Skerry::JX_AdsManager::Instance()->Init();
    pump->Seconds(1);
    TapOnPage("_sellMaxGrowthFishButton");
    ASSERT_EQ(TopName(), "Popup_FishTankSellFish");
    engine::EventSystem::TryTap(*OnTop("_adsButton"));
    ASSERT_TRUE(RunUntil([&] { return Sent("/fishTank/sells") == 1; }));
    const auto& events = attribution->events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "add_fish_sell"), 1);
    Settle(1.0, 3);
    auto model = Rivercast::GameIoc::ViewModel().GetInstance<FishTankViewModel>();
    EXPECT_TRUE(model->GetHaveFishInfo(501)) << "the refused sale removed nothing";
    EXPECT_EQ(BubblesPlaying(), 0);
}

// The representative button: the representative tank's only sounds; another
// open tank's asks the server once and takes the mark.
TEST_F(FishTankSceneTest, TheRepresentativeButtonAsksOnlyForATankThatIsNotSoYet) {
    server.Route("POST", "/lobby", testing::FakeResponse::Text(200, LobbyWithTwoTanks()));
    EnterTank();
    const auto mark = [](const char* cell, int k) {
        auto* go = engine::FindChild(*OnPage(cell), "representMark_" + std::to_string(k));
        return go && go->activeSelf();
    };
    EXPECT_TRUE(mark("slotFishTank0", 1));
    EXPECT_TRUE(mark("slotFishTank1", 0));
    TapObject(engine::FindChild(*OnPage("slotFishTank0"), "_representButton"));
    EXPECT_EQ(Sent("/aquarium/changeaquariums"), 0u) << "already representative";
    TapObject(engine::FindChild(*OnPage("slotFishTank1"), "_representButton"));
    ASSERT_EQ(Sent("/aquarium/changeaquariums"), 1u);
    EXPECT_NE(server.requests().back().body.find("\"aquarium_idx\":2"), std::string::npos) << server.requests().back().body;
    EXPECT_TRUE(mark("slotFishTank1", 1));
    EXPECT_FALSE(mark("slotFishTank1", 0));
    EXPECT_TRUE(mark("slotFishTank0", 0));
    EXPECT_FALSE(mark("slotFishTank0", 1));
    auto model = Rivercast::GameIoc::ViewModel().GetInstance<FishTankViewModel>();
    ASSERT_TRUE(model->GetRepresentFishTankInfo());
    EXPECT_EQ(model->GetRepresentFishTankInfo()->index, 2);
}

// The fish list of the representative tank, extendable or at its most
// slots: fish, empty slots, and the add-slot cell only while it can grow.
class FishTankSlotsTest : public FishTankSceneTest {
protected:
    void ExpectCells(int extend, int cells, bool addSlot) {
        std::ifstream in(testing::BundledNewPlayerScenario(app_test::SourceRoot()));
        auto lobby = nlohmann::json::parse(in)["routes"]["/lobby"]["answer"];
        lobby["aquariums"][0]["extend"] = extend;
        server.Route("POST", "/lobby", testing::FakeResponse::Text(200, lobby.dump()));
        EnterTank();
        OpenList();
        const auto names = CellNames();
        ASSERT_EQ(static_cast<int>(names.size()), cells);
        for (int i = 0; i < cells; ++i) {
            EXPECT_EQ(names[i], "slot" + std::to_string(i));
            const bool last = i == cells - 1;
            EXPECT_EQ(SlotTypeOf(names[i]), i < 3 ? "slotType_Fish" : last && addSlot ? "slotType_AddSlot" : "slotType_Empty")
                << i;
        }
        EXPECT_EQ(engine::FindChild(*OnPage("slotFishTank0"), "_addSlotButton")->activeSelf(), addSlot);
    }
};

TEST_F(FishTankSlotsTest, AnExtendableTankOf10SlotsEndsWithTheAddSlotCell) { ExpectCells(0, 11, true); }

TEST_F(FishTankSlotsTest, ATankAtItsMost20SlotsHasNoAddSlotCell) { ExpectCells(5, 20, false); }

TEST(FishTankTimeLabel, TheWholeHoursMinutesAndSeconds) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{25 * 3600.0, "25:00:00"},       {25 * 3600.0 - 9, "24:59:51"}, {26 * 3600.0 + 3 * 60, "26:03:00"},
                 {59.0, "0:00:59"},             {23 * 3600.0 + 61, "23:01:01"}, {0.0, "0:00:00"},
                 {-90.0, "0:00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(Rivercast::FishTank_FishDetailViewController::RemainTimeText(c.seconds), c.text) << c.seconds;
}

} // namespace

namespace fish_tank_scene_test {

using app_test::Finger;
using nlohmann::json;
using Rivercast::FlowNavigationHelper;

// The new player's login with 150 pearls (the Pearl Tank costs 100), and the
// Coral Tank open too when `coralOpen`.
json LobbyWithPearls(bool coralOpen) {
    std::ifstream in(testing::BundledNewPlayerScenario(app_test::SourceRoot()));
    json lobby = json::parse(in)["routes"]["/lobby"]["answer"];
    lobby["player"]["pearl"] = 150;
    if (coralOpen)
        lobby["aquariums"].push_back({{"aquarium_idx", 2}, {"slot_count", 10}, {"cur_count", 0}, {"extend", 0}, {"selected", false}});
    return lobby;
}

// The purchase's answer: the Pearl Tank (12 slots) open, 100 pearls paid,
// the kept fish as they were.
json PearlTankBought(const json& lobby) {
    json player = lobby["player"];
    player["pearl"] = 50;
    return {{"code", 1000},
            {"player", player},
            {"nickname", player["nickname"]},
            {"aquarium", {{"aquarium_idx", 3}, {"slot_count", 12}, {"cur_count", 0}, {"extend", 0}, {"selected", false}}},
            {"fishes", lobby["fishes"]}};
}

// What a tank cell of the page's strip shows.
std::string TankCell(const std::string& cell) {
    auto* strip = FishTankSceneTest::OnPageOf("_fishTankListVc");
    auto* go = strip ? engine::FindChild(*strip, cell) : nullptr;
    if (!go) return "<none>";
    const auto shown = [&](const char* name) {
        auto* child = engine::FindChild(*go, name);
        return child && child->activeInHierarchy();
    };
    std::string text = shown("_enterButton") ? "enter " + engine::FindChild(*go, "textFishCount")->GetComponent<engine::Text>()->text
                       : shown("_buyButton") ? std::string("buy")
                                             : std::string("?");
    if (shown("selectMark")) text += " selected";
    return text;
}

// What a tank cell of the move popup shows.
std::string MoveCell(int index) {
    auto* top = app_test::OpenScreen("Popup_FishTankChange");
    auto* scroll = top ? engine::FindChild(top->gameObject(), "_scrollRect") : nullptr;
    auto* list = scroll ? scroll->GetComponent<engine::RecyclingScrollList>() : nullptr;
    auto* go = list ? list->CellAt(index) : nullptr;
    if (!go) return "<none>";
    std::string text = engine::FindChild(*go, "textFishCount")->GetComponent<engine::Text>()->text;
    for (const char* button : {"BtnAddSlot", "BtnChange", "BtnBuy"}) {
        auto* b = engine::FindChild(*go, button);
        if (b && b->activeSelf())
            text += std::string(" ") + button + (b->GetComponent<engine::Button>()->IsInteractable() ? "" : "(off)");
    }
    return text;
}

// A tank bought from its cell: the cells are built again with the tank
// open, and the tank looked at stays selected (here the second, not the
// representative).
TEST_F(FishTankSceneTest, ATankBoughtRebuildsTheCellsAndKeepsTheSelection) {
    const json lobby = LobbyWithPearls(true);
    server.Route("POST", "/lobby", testing::FakeResponse::Text(200, lobby.dump()));
    server.Route("POST", "/aquarium/buy", testing::FakeResponse::Text(200, PearlTankBought(lobby).dump()));
    EnterTank();
    TapObject(engine::FindChild(*OnPage("slotFishTank1"), "_enterButton"));
    ASSERT_EQ(TextOf("_fishTankNameLabel"), "Coral Tank");
    ASSERT_EQ(TankCell("slotFishTank1"), "enter 0/10 selected");
    ASSERT_EQ(TankCell("slotFishTank2"), "buy");

    TapObject(engine::FindChild(*OnPage("slotFishTank2"), "_buyButton"));
    ASSERT_EQ(TopName(), "Popup_FishTankBuy");
    EXPECT_EQ(engine::FindChild(*TopRoot(), "Text_FishTankName")->GetComponent<engine::Text>()->text, "Pearl Tank");
    TapOnTop("Button_Ok");
    ASSERT_EQ(Sent("/aquarium/buy"), 1u);
    EXPECT_EQ(server.requests().back().body, R"({"aquarium_idx":3})");
    ASSERT_EQ(TopName(), "Popup_Lobby");
    EXPECT_EQ(PopupText(), "The fish tank is yours.");
    EXPECT_EQ(TankCell("slotFishTank0"), "enter 3/10");
    EXPECT_EQ(TankCell("slotFishTank1"), "enter 0/10 selected") << "the tank looked at stays selected";
    EXPECT_EQ(TankCell("slotFishTank2"), "enter 0/12");
    EXPECT_EQ(TextOf("_fishTankNameLabel"), "Coral Tank");
    TapOnTop("btnOk");
    EXPECT_EQ(TopName(), "FishTank_Ui");
}

// A tank bought from the move popup: the popup's cells show it open at
// once; the page's cells are built again at the message's OK.
TEST_F(FishTankSceneTest, ATankBoughtInTheMovePopupRefreshesItAtOnceAndThePageAtTheMessagesOk) {
    const json lobby = LobbyWithPearls(false);
    server.Route("POST", "/lobby", testing::FakeResponse::Text(200, lobby.dump()));
    server.Route("POST", "/aquarium/buy", testing::FakeResponse::Text(200, PearlTankBought(lobby).dump()));
    EnterTank();
    OpenList();
    TapOnPage("slot1");
    TapOnPage("_changeFishTankButton");
    ASSERT_EQ(TopName(), "Popup_FishTankChange");
    ASSERT_EQ(MoveCell(2), "[0/12] BtnBuy");

    TapObject(engine::FindChild(*engine::FindChild(*TopRoot(), "_scrollRect")
                                     ->GetComponent<engine::RecyclingScrollList>()
                                     ->CellAt(2),
                                "BtnBuy"));
    ASSERT_EQ(TopName(), "Popup_FishTankBuy");
    TapOnTop("Button_Ok");
    ASSERT_EQ(Sent("/aquarium/buy"), 1u);
    ASSERT_EQ(TopName(), "Popup_Lobby");
    EXPECT_EQ(PopupText(), "The fish tank is yours.");
    // Open tanks first: the Pearl Tank moves up before the Coral Tank.
    EXPECT_EQ(MoveCell(1), "[0/12] BtnAddSlot BtnChange") << "the move popup at once";
    EXPECT_EQ(MoveCell(2), "[0/10] BtnBuy(off)");
    EXPECT_EQ(TankCell("slotFishTank1"), "buy") << "the page waits for the message's OK";
    EXPECT_EQ(TankCell("slotFishTank2"), "buy");

    TapOnTop("btnOk");
    ASSERT_EQ(TopName(), "Popup_FishTankChange");
    EXPECT_EQ(TankCell("slotFishTank0"), "enter 3/10 selected");
    EXPECT_EQ(TankCell("slotFishTank1"), "enter 0/12");
    EXPECT_EQ(TankCell("slotFishTank2"), "buy");
    EXPECT_EQ(MoveCell(1), "[0/12] BtnAddSlot BtnChange");
}

// ---------------------------------------------------------------- slow answers

// The purchase's OK tapped again while its answer is out, from the strip and
// from the move popup: one purchase, one payment, at most one message, and
// the strip shows the tank open once it is all over.
struct TankPurchase {
    const char* name;
    bool fromMovePopup;
};

const TankPurchase kTankPurchases[] = {{"FromTheStrip", false}, {"FromTheMovePopup", true}};

class TankPurchaseSlowAnswerTest : public app_test::SlowAnswerFingers,
                                   public ::testing::WithParamInterface<std::tuple<int, Finger>> {
public:
    TankPurchaseSlowAnswerTest()
        : SlowAnswerFingers(testing::BundledNewPlayerScenario(app_test::SourceRoot()), "rc-tank-buy-slow") {}

    static engine::GameObject* OnTank(const std::string& name) {
        auto* page = FlowNavigationHelper::GetPageViewController<Rivercast::FishTank_Ui>(Rivercast::ePageUi::FishTank_Ui);
        return page ? app_test::FindShownFirst(&page->gameObject(), name) : nullptr;
    }
    static engine::GameObject* BuyOnStrip() {
        auto* cell = OnTank("slotFishTank2");
        return cell ? engine::FindChild(*cell, "_buyButton") : nullptr;
    }
    static engine::GameObject* BuyInMovePopup() {
        auto* top = app_test::OpenScreen("Popup_FishTankChange");
        auto* scroll = top ? engine::FindChild(top->gameObject(), "_scrollRect") : nullptr;
        auto* list = scroll ? scroll->GetComponent<engine::RecyclingScrollList>() : nullptr;
        auto* cell = list ? list->CellAt(2) : nullptr;
        return cell ? engine::FindChild(*cell, "BtnBuy") : nullptr;
    }
    void EnterTank() {
        EnterLobby();
        auto* lobby = LobbyPage();
        ASSERT_NE(lobby, nullptr);
        Tap(&lobby->_fishTankButton->gameObject());
        for (int i = 0; i < 5 && TopName() == "Popup_ContentsTutorial"; ++i) TapOnTop("btnNext");
        ASSERT_EQ(TopName(), "FishTank_Ui");
    }
    // To the purchase popup of the Pearl Tank, as the row says.
    void ReachPurchase(bool fromMovePopup) {
        if (fromMovePopup) {
            Tap(OnTank("_slideButton"));
            Tap(OnTank("slot1"));
            Tap(OnTank("_changeFishTankButton"));
            ASSERT_EQ(TopName(), "Popup_FishTankChange");
            Tap(BuyInMovePopup());
        } else {
            Tap(BuyOnStrip());
        }
        ASSERT_EQ(TopName(), "Popup_FishTankBuy");
    }
    static int Pearls() { return Rivercast::GameIoc::PlayerViewModel()->GetConsumeItemCount(6301); }
};

TEST_P(TankPurchaseSlowAnswerTest, PaysOnceAndTheStripShowsTheTankOpen) {
    const auto& [index, finger] = GetParam();
    const TankPurchase row = kTankPurchases[index];
    const json lobby = LobbyWithPearls(false);
    server.Route("POST", "/lobby", testing::FakeResponse::Text(200, lobby.dump()));
    EnterTank();
    if (HasFatalFailure()) return;
    ReachPurchase(row.fromMovePopup);
    if (HasFatalFailure()) return;
    json answer = PearlTankBought(lobby);
    answer.erase("code");
    Slow("/aquarium/buy", answer);
    Press(OnTop("Button_Ok"), finger, [&] {
        // The way back to the purchase, and its OK again.
        if (row.fromMovePopup && !IsOpen("Popup_FishTankChange")) TryTapOnTop("_changeFishTankButton");
        if (auto* buy = row.fromMovePopup ? BuyInMovePopup() : BuyOnStrip(); buy && buy->activeInHierarchy()) TapNow(buy);
        pump->Frames(3);
        TryTapOnTop("Button_Ok");
    });
    if (HasFatalFailure()) return;
    EXPECT_EQ(Sent("/aquarium/buy"), 1u);
    EXPECT_EQ(Pearls(), 50) << "paid once";
    EXPECT_LE(NoticesSaying("The fish tank is yours."), 1) << "one message";
    // Every message and popup over the page closed, as the player would.
    for (int i = 0; i < 6 && TopName() != "FishTank_Ui"; ++i) {
        if (!TryTapOnTop("btnOk") && !TryTapOnTop("Button_Cancel")) TryTapOnTop("_closeButton");
        Settle(1.0, 3);
    }
    ASSERT_EQ(TopName(), "FishTank_Ui");
    // Open tanks first: the Pearl Tank is second now.
    EXPECT_EQ(TankCell("slotFishTank0"), "enter 3/10 selected");
    EXPECT_EQ(TankCell("slotFishTank1"), "enter 0/12") << "the bought tank shows open";
    EXPECT_EQ(TankCell("slotFishTank2"), "buy");
}

INSTANTIATE_TEST_SUITE_P(
    TankPurchases, TankPurchaseSlowAnswerTest,
    ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kTankPurchases))),
                       ::testing::Values(Finger::TwiceInOneFrame, Finger::TwiceInTwoFrames, Finger::BackKeyThenAgain)),
    [](const ::testing::TestParamInfo<std::tuple<int, Finger>>& info) {
        return std::string(kTankPurchases[std::get<0>(info.param)].name) + "_" + app_test::NameOf(std::get<1>(info.param));
    });

} // namespace fish_tank_scene_test

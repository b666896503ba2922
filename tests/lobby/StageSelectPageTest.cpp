// The stage selection page over the bundled tables: the strip, the card, the
// fish list, the star reward, the tutorial chapters, the tier lock and the
// start into the fishing scene, against the loopback game server.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/TableData.h"
#include "data/TableExtension.h"
#include "framework/screens/QX_Localization.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "engine/Device.h"
#include "engine/HttpClient.h"
#include "engine/ui/ConsoleFront.h"
#include "framework/PngCodec.h"
#include "lobby/MyProfileViewController.h"
#include "framework/QX_App.h"
#include "framework/QX_AppSettings.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_PlayerPrefs.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/ScreenHooks.h"
#include "framework/screens/ScreenTemplates.h"
#include "common/Popup_CommonItemInfo.h"
#include "common/ListUnitTierLocked.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "common/Popup_ConfirmConsumption.h"
#include "framework/screens/RC_TopInfo.h"
#include "lobby/stages/SelectMapFishInfo.h"
#include "lobby/stages/SelectMapFishListUnit.h"
#include "lobby/stages/SelectMapListUnit.h"
#include "lobby/stages/SelectMapRewardInfo.h"
#include "lobby/stages/SelectMapTutorialInfo.h"
#include "lobby/stages/SelectMapTutorilInfo_ButtonListUnit.h"
#include "lobby/stages/SelectMap_Ui.h"
#include "startup/StartupScenes.h"
#include "common/ClaimedRewards.h"
#include "common/Popup_MissionRewardReceiveNotify.h"
#include "missions/tutorial/TutorialManager.h"
#include "testing/FakeHttpServer.h"
#include "tests/lobby/LobbyFixture.h"

namespace {

using Rivercast::FlowNavigationHelper;
using Rivercast::ePageUi;
using Rivercast::ePopupUi;
using Skerry::QX_Enum;
using testing::FakeResponse;
using Extra = PlayerData::StageExtraInfo;
using Record = PlayerData::FishWRPInfo;

// Opens the stage selection page in a started app and checks what it shows, remembers and sends.
// The helpers build catch records per stage; the fixture puts them into the PlayerData it shares
// with the data manager, and the page combines them with the table rows and the stored list index.
// Tests therefore set player, stored index and server routes before Open, then tap or call
// handlers directly and pump frames until the effect is there. Tables, tutorial progress and the
// remembered stage sit behind singletons or static calls rather than in the page.
std::shared_ptr<Record> Fish(int index, int best, const char* holder = nullptr, int length = 0) {
    auto r = std::make_shared<Record>();
    r->fish_idx = index;
    r->player_max_length = best;
    // Without a holder no world record is filled in, and the fish list then shows "- cm" and hides
    // the nickname. Lengths are in hundredths of a centimetre: 12345 is shown as 123.45cm.
    if (holder) {
        r->world_record = std::make_shared<Rivercast::Service::Param::FishRecord>();
        r->world_record->fish_idx = index;
        r->world_record->lang = "kr";
        r->world_record->nickname = std::string(holder);
        r->world_record->fish_length = length;
    }
    return r;
}

// The star count is stored as given and not worked out from the fish, so the two can differ. Stage
// 501 gets 3 here while its catches, all caught but no boss, earn only 2: the cells and the card
// draw the 2, the reward goes by the 3.
std::shared_ptr<Extra> StageExtra(int stage, std::vector<std::shared_ptr<Record>> fish, int stars, int rewarded = 0) {
    auto e = std::make_shared<Extra>();
    e->stage_idx = stage;
    e->fish_wrps = std::move(fish);
    e->star_count = stars;
    e->clear_rewarded = rewarded;
    return e;
}

// Stages of the bundled table in list order: 500 (tutorial, tier 1),
// 501, 502 (tier 1), 503 (tier 2), 504 (tier 3), 505 (tier 3, not yet
// playable).
class StageSelectPageTest : public lobby_test::LobbyTest {
protected:
    // The order matters: the app must exist before settings are applied to it, the tables must be
    // loaded before a page can list stages, and the player object must be set before Player()
    // writes through it.
    StageSelectPageTest() {
        Skerry::QX_AppSettings settings;
        settings.serverKind = 0;
        // Kind 0 goes with the first address, the loopback server. The other two use the reserved
        // .invalid domain, which never resolves, so a request sent to the wrong entry fails
        // instead of leaving the machine.
        settings.serverUrls = {server.url(), "https://qa.invalid", "https://live.invalid"};
        settings.networkMode = QX_Enum::eNetworkMode::All_Connect;
        settings.caFile = server.caFile().string();
        settings.keepEngineLog = true;
        engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        StartApp();
        Skerry::QX_App::Instance()->ApplySettings(settings);
        TableData::Instance().LoadAsync();
        // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor. A failed load is reported, but the rest of the set-up still runs.
        EXPECT_TRUE(pump.Until([] { return TableData::Instance().IsLoaded(); }, 2000));
        Rivercast::StartupScenes::Register();
        Skerry::ScreenTemplates::RegisterFrameworkScreens();
        Skerry::ScreenHooks::Install();
        Rivercast::InstallClaimedRewardsReceiver();
        player = std::make_shared<PlayerData>();
        // The data manager and the fixture hold the same object, so a test can change the player
        // directly and read back what the page or a server answer wrote to it.
        Skerry::QX_DataManager::Instance().playerData = player;
        Player(1, 1, 0);
        // Three different situations: 501 has every fish caught but no boss among them, 502 has
        // nothing caught, and 503 has only its boss, 10106, caught. Stages 500, 504 and 505 get no
        // record here.
        player->UpdateStageExtra({
            StageExtra(501, {Fish(10101, 300, "Ana", 12345), Fish(10102, 120), Fish(10103, 90)}, 3),
            StageExtra(502, {Fish(10102, 0), Fish(10103, 0), Fish(10104, 0)}, 0),
            StageExtra(503, {Fish(10104, 0), Fish(10105, 0), Fish(10106, 500)}, 2),
        });
        CatchLog();
    }

    // Warnings and errors from the captured log are printed only after a failure, so passing tests
    // stay quiet.
    ~StageSelectPageTest() override {
        if (::testing::Test::HasFailure())
            for (const auto& line : log.lines)
                if (line.level >= engine::LogLevel::Warning) std::cerr << "log: " << line.text << "\n";
    }

    // Tier and level go into the PlayerData, the pearls into the view model. The tests call this
    // before Open, so that the page is built from these values.
    void Player(int tier, int level, int pearls) {
        player->tier = tier;
        player->SetPlayerLevel(level);
        Rivercast::GameIoc::PlayerViewModel()->SetConsumeItem(QX_Enum::eConsumeItem::Pearl, pearls);
    }

    // The extra frames let the new page lay out its cells, which has to happen before the strip is
    // placed. The result of the push is passed on unchecked, so callers assert that it is not null
    // before using it.
    SelectMap_Ui* Open() {
        auto* page = FlowNavigationHelper::PushPage<SelectMap_Ui>(ePageUi::SelectMap_Ui);
        pump.Frames(2);
        return page;
    }

    // The at() call turns a missing cell into an exception instead of a read past the end. The
    // pointer is only borrowed: fetch it again after page->Init(), which replaces the cells.
    static SelectMapListUnit* Cell(SelectMap_Ui* page, int index) { return page->listSelectMapListUnit.at(index).get(); }
    // Looks at the object's own flag, not at its parents, so a child of a hidden group can still
    // count as shown. An unset reference counts as hidden.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    // Counts the active objects wherever they stand in the row. Where the position matters, as
    // with the boss icon at index 1, the test has to check that entry by itself.
    static int StarsShown(const std::vector<engine::Ref<engine::GameObject>>& stars) {
        int n = 0;
        for (const auto& s : stars) n += Shown(s);
        return n;
    }
    // Frames until the predicate holds, against the loopback server (the
    // clock stands still while a request is out).
    bool Await(const std::function<bool()>& done) { return pump.UntilAnswered(done, 1500); }

    // Compares the whole path and ignores method and body. A count of 0 or an unchanged count is
    // how the tests prove that nothing was sent.
    std::size_t Requests(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) n += r.path == path;
        return n;
    }

    // As a member of the derived class the server is built before the constructor body asks for
    // its address, and it is destroyed before the base fixture is torn down.
    testing::FakeHttpServer server;
    std::shared_ptr<PlayerData> player;
};

TEST_F(StageSelectPageTest, AFillListsEveryStageAndPlacesTheStoredOne) {
    // Stored index 4 is stage 504, which needs tier 3. With a lower tier the page would fall back
    // to index 0 and the stored choice could not be seen.
    Player(3, 30, 0);
    PlayerData::SaveLastPlayStageListIndex(4);
    // Set beforehand so that the false expected at the end proves that opening the page cleared
    // it.
    Rivercast::GameIoc::PlayerViewModel()->SetStageTierLock(true);
    // The guided first run waits for the stage list (chapter 1, step group 1's last row).
    auto* tutorial = TutorialManager::Instance();
    tutorial->isTutorial = true;
    tutorial->nowChapterIndex = 1;
    Skerry::QX_DataManager::Instance().inGameType = Skerry::QX_Enum::eInGameType::Tutorial;
    const auto awaited = TutorialManager::GetStepGroup(1, 1);
    ASSERT_FALSE(awaited.empty());
    // Guards the premise: if the table's last row of this step group waited for something else,
    // opening the page would not advance the tutorial and the checks below would fail for an
    // unrelated reason.
    ASSERT_EQ(awaited.back()->NextStepConditionType, static_cast<int>(eTutorialNextConditionType::Select_Map_Ui));
    tutorial->nextTbTutorialChapter = awaited.back();
    SelectMap_Ui* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->listSelectMapListUnit.size(), 6u);
    EXPECT_EQ(page->nowSelectStageListIndex, 4);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Cell(page, i)->gameObject().name(), "slotMap_" + std::to_string(i));
        EXPECT_EQ(Shown(Cell(page, i)->_selectMark), i == 4) << i;
    }
    // The strip stays at 0 for the first three cells and then moves 135 to the left per cell, so
    // index 4 gives (4 - 2) * -135 = -270.
    EXPECT_FLOAT_EQ(page->_content->anchoredPosition.x, -270.0f);
    auto& texts = Skerry::QX_Localization::Instance();
    EXPECT_EQ(page->_textMapName->text, "Delta Mouth");
    EXPECT_EQ(page->_textConsumeHook->text, texts.GetText("tb_Stage_Hook", Skerry::eTextCategory::tb_Stage) + " 3");
    EXPECT_EQ(page->_mapPoint->localPosition(), engine::Vector3(420, 160, 0));
    EXPECT_EQ(Skerry::QX_UiManager::Instance()->topInfo->nowTopMenuTitle,
              texts.GetText("Common_SelectMap", Skerry::eTextCategory::Common));
    EXPECT_EQ(tutorial->nextTbTutorialChapter, nullptr) << "the stage list reported itself";
    EXPECT_EQ(tutorial->nowStepGroupIndex, awaited.back()->NextStepGroupIndex);
    EXPECT_TRUE(Rivercast::FlowNavigationHelper::HasPopup(Rivercast::ePopupUi::Popup_TutorialChapter));
    EXPECT_FALSE(Rivercast::GameIoc::PlayerViewModel()->stageTierLock.Value());

    // The strip is placed only once the cells are laid out.
    PlayerData::SaveLastPlayStageListIndex(0);
    // Init reads the stored index again on the page that is already open. The position is still
    // the old -270 right after the call and reaches 0 only once time has passed.
    page->Init();
    EXPECT_FLOAT_EQ(page->_content->anchoredPosition.x, -270.0f);
    pump.Seconds(0.02);
    EXPECT_FLOAT_EQ(page->_content->anchoredPosition.x, 0.0f);
    // Cells added to the old ones instead of replacing them would make this 12.
    EXPECT_EQ(page->listSelectMapListUnit.size(), 6u) << "the old cells are gone";
}

// The top bar over the stage list as the console front shows it: the page's
// title and the back button in the contents layout, the player's picture
// the login brought, the button to the profile. The back button goes back
// as the back key does; the picture's button opens the profile.
TEST_F(StageSelectPageTest, TheTopBarShowsTheTitleThePictureAndItsButtonsWork) {
    // The profile popup needs its template in place before the picture's button is tapped further
    // down.
    MyProfileViewController::RegisterTemplate();
    // A 2 by 2 picture at four bytes a pixel needs exactly 16 bytes, hence the vector's size.
    server.Route("GET", "/me.png",
                 FakeResponse::Text(200, PngCodec::Encode(engine::Texture2D{"", 2, 2, std::vector<std::uint8_t>(16, 200)})));
    // The login shows the signed-in player's picture (from a host this
    // machine trusts).
    engine::HttpClient::Instance().SetDefaultCaFile(server.caFile());
    Skerry::QX_App::Instance()->SetPlayerImage(server.url("/me.png"));
    auto* top = Skerry::QX_UiManager::Instance()->topInfo.get();
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(Await([&] { return top->_playerImage && top->_playerImage->texture != nullptr; }));
    // The lobby goes underneath first, so that the back button has a page to return to.
    FlowNavigationHelper::PushPage(ePageUi::Lobby_Ui);
    pump.Frames(2);
    SelectMap_Ui* page = Open();
    ASSERT_NE(page, nullptr);

    std::ostringstream out;
    engine::ConsoleFront front(out);
    const std::string screen = front.Render();
    const std::size_t at = screen.find("== TopInfo (bar) ==");
    ASSERT_NE(at, std::string::npos) << screen;
    // Cuts the output down to the part from the top bar on, so that text drawn earlier by the page
    // cannot satisfy the searches below.
    const std::string bar = screen.substr(at);
    const std::string title = Skerry::QX_Localization::Instance().GetText("Common_SelectMap", Skerry::eTextCategory::Common);
    ASSERT_FALSE(title.empty());
    // One search string across the line break checks the order as well: the title must come
    // directly after the back button.
    EXPECT_NE(bar.find("Back  (_backButton)\n  \"" + title + "\""), std::string::npos) << bar;
    EXPECT_NE(bar.find("picture _playerImage"), std::string::npos) << bar;
    EXPECT_NE(bar.find("Profile  (_btnPlayerInfo)"), std::string::npos) << bar;

    ASSERT_TRUE(engine::ConsoleFront::Tap(top->_btnPlayerInfo->gameObject()));
    pump.Frames(2);
    EXPECT_TRUE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_MyProfile));
    // The popup has to be gone before the bar's back button is tried, so that the tap acts on the
    // stage list and not on the popup.
    FlowNavigationHelper::BackKey();
    pump.Seconds(0.5);
    ASSERT_FALSE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_MyProfile));

    ASSERT_TRUE(engine::ConsoleFront::Tap(top->_backButton->gameObject()));
    pump.Seconds(0.5);
    EXPECT_FALSE(FlowNavigationHelper::HasPage(ePageUi::SelectMap_Ui)) << "back closes the stage list";
    EXPECT_TRUE(FlowNavigationHelper::HasPage(ePageUi::Lobby_Ui));
    const std::string lobby = front.Render();
    EXPECT_EQ(lobby.find("_backButton"), std::string::npos) << "the lobby layout has no back button: " << lobby;
    EXPECT_NE(lobby.find("picture _playerImage"), std::string::npos) << lobby;
    // The HTTP client is shared by the whole process, so the certificate file set above is taken
    // out again before other tests run.
    engine::HttpClient::Instance().SetDefaultCaFile({});
}

TEST_F(StageSelectPageTest, LockedAndPendingCellsShowNoStarsAndIgnoreTouches) {
    Player(1, 5, 0);
    SelectMap_Ui* page = Open();
    ASSERT_NE(page, nullptr);
    struct Case {
        int index;
        bool selectable, overlay, pending;
        int stars, backgrounds;
    };
    // Locked and pending cells hide their stars in different ways. The locked one keeps its star
    // group active but switches off every star and background in it; the pending one switches off
    // the group, while its three backgrounds keep their own active flag.
    const Case cases[] = {
        {1, true, false, false, 2, 3},  // every fish caught, no boss
        {2, true, false, false, 0, 3},  // nothing caught
        {3, false, true, false, 0, 0},  // tier 2: locked
        {5, true, false, true, 0, 3},   // listed, not yet playable
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        SelectMapListUnit* cell = Cell(page, c.index);
        // IsSelectable speaks only for the tier lock. Stage 505 needs tier 3 and the player has
        // tier 1, yet it answers true and has no lock overlay, because a pending cell shows its
        // own cover instead.
        EXPECT_EQ(cell->IsSelectable(), c.selectable);
        EXPECT_EQ(Shown(engine::Ref<engine::GameObject>(&cell->_tierLock->gameObject())), c.overlay);
        EXPECT_EQ(Shown(cell->_updateLock), c.pending);
        EXPECT_EQ(Shown(cell->_starGroup), !c.pending);
        EXPECT_EQ(StarsShown(cell->_stars), c.stars);
        EXPECT_EQ(StarsShown(cell->_starBackgrounds), c.backgrounds);
    }
    EXPECT_FALSE(Shown(Cell(page, 0)->_starGroup)) << "the tutorial stage has no stars";

    // Index 3 is refused for its tier and index 5 for being pending, although the latter calls
    // itself selectable. The selection must stay on 0 after both.
    for (int touched : {3, 5}) {
        engine::EventSystem::Tap(Cell(page, touched)->gameObject());
        pump.Frames(1);
        EXPECT_EQ(page->nowSelectStageListIndex, 0) << touched;
    }
    // The counterpart to the refused taps: an open cell does react, so the unchanged index above
    // was not caused by taps that never arrive.
    engine::EventSystem::Tap(Cell(page, 2)->gameObject());
    pump.Frames(1);
    EXPECT_EQ(page->nowSelectStageListIndex, 2);
    EXPECT_TRUE(Shown(Cell(page, 2)->_selectMark));
    EXPECT_FALSE(Shown(Cell(page, 0)->_selectMark));
}

TEST_F(StageSelectPageTest, TheCardShowsTheSelectedStagesFishStarsAndReward) {
    // Tier 2 opens stage 503, which is selected later in this test.
    Player(2, 15, 0);
    PlayerData::SaveLastPlayStageListIndex(1);
    SelectMap_Ui* page = Open();
    ASSERT_NE(page, nullptr);
    SelectMapFishInfo* fish = page->_fishInfo.get();
    ASSERT_EQ(fish->listItem.size(), 3u);
    EXPECT_EQ(fish->mode, SelectMapFishInfo::eMode::fishList);
    SelectMapFishListUnit* first = fish->listItem[0].get();
    EXPECT_EQ(first->gameObject().name(), "slotFish_0");
    EXPECT_EQ(first->_name->text, TableExtension::GetName(*TableData::Instance().GetFish(10101)));
    EXPECT_EQ(first->_nickname->text, "Ana");
    EXPECT_EQ(first->_length->text, "123.45cm");
    EXPECT_EQ(first->_icon->color, engine::Color::white());
    EXPECT_EQ(fish->listItem[1]->_length->text, "- cm");
    EXPECT_FALSE(Shown(engine::Ref<engine::GameObject>(&fish->listItem[1]->_nickname->gameObject())));
    EXPECT_EQ(StarsShown(page->_achieveStars), 2); // caught some and all; no boss
    EXPECT_EQ(StarsShown(page->_helpStars), 2);
    EXPECT_FALSE(Shown(page->_helpStars[1])) << "icon 1 is the boss";
    SelectMapRewardInfo* reward = page->_rewardInfo.get();
    // This is the stored star count, not the 2 stars drawn from the catches. With 3 reached and
    // the reward not yet taken, the glow is on.
    EXPECT_EQ(reward->achieveStarCount, 3);
    EXPECT_TRUE(Shown(reward->_glow));

    // Stage 503: its boss caught, nothing else; a never-caught fish is dark.
    page->OnBtnStageInfoFromSlot(3);
    // One of three fish caught gives a star and the boss gives another, 1 + 0 + 1 = 2. The same
    // total as for stage 501 comes from different conditions, which is why the boss icon is
    // checked separately.
    EXPECT_EQ(StarsShown(page->_achieveStars), 2);
    EXPECT_TRUE(Shown(page->_helpStars[1]));
    EXPECT_TRUE(fish->listItem[2]->_bossMark->activeSelf());
    EXPECT_TRUE(fish->listItem[0]->_predatorMark->activeSelf());
    EXPECT_EQ(fish->listItem[0]->_icon->color, engine::Color::black());
    EXPECT_EQ(StarsShown(fish->listItem[1]->_rarity), 3);
    EXPECT_FALSE(Shown(reward->_glow));

    // The tutorial stage shows its chapters instead of the fish and reward.
    TutorialManager::Instance()->lastChapterIndex = 3;
    page->OnBtnStageInfoFromSlot(0);
    EXPECT_FALSE(fish->gameObject().activeSelf());
    EXPECT_FALSE(reward->gameObject().activeSelf());
    EXPECT_FALSE(Shown(page->_achieveHelpButton));
    EXPECT_FALSE(page->_iconFlag->gameObject().activeSelf());
    SelectMapTutorialInfo* tutorial = page->_tutorialInfo.get();
    ASSERT_TRUE(tutorial->gameObject().activeSelf());
    ASSERT_EQ(tutorial->_chapters.size(), 3u);
    EXPECT_EQ(StarsShown(page->_achieveStars), 2);
    for (int chapter = 1; chapter <= 3; ++chapter) {
        SCOPED_TRACE(chapter);
        // Chapters count from 1, the rows from 0.
        auto* row = tutorial->_chapters[chapter - 1].get();
        EXPECT_EQ(row->chapterIndex, chapter);
        EXPECT_TRUE(row->_selectButton->interactable());
        EXPECT_EQ(row->_clearLabel->activeSelf(), chapter < 3);
        EXPECT_EQ(row->_rewardButton->gameObject().activeSelf(), chapter == 3);
    }
    TutorialManager::Instance()->lastChapterIndex = 1;
    // Leaving the tutorial stage and coming back fills the chapter rows again with the changed
    // progress. Chapter 2 is then beyond the reached chapter 1 and cannot be chosen.
    page->OnBtnStageInfoFromSlot(1);
    page->OnBtnStageInfoFromSlot(0);
    EXPECT_FALSE(tutorial->_chapters[1]->_selectButton->interactable());
    EXPECT_FALSE(tutorial->_chapters[0]->_rewardButton->gameObject().activeSelf()) << "chapter 1 has no reward";
}

TEST_F(StageSelectPageTest, StartingAStageSetsItUpAndOpensTheFishingScene) {
    Player(1, 5, 0);
    int hooked = 0;
    PlayerData::SetStageChangedHook([&hooked](const tb_Stage& row) { hooked = row.Index; });
    auto& data = Skerry::QX_DataManager::Instance();
    struct Case {
        int select;
        bool intro;
    };
    // The first start of a process at index 0 has no intro (the remembered
    // index starts at 0); another stage has one; the same stage again none.
    const Case cases[] = {{1, true}, {1, false}, {2, true}};
    // The cases depend on their order, because each start leaves its index behind for the next: 0
    // to 1 plays the intro, 1 to 1 does not, 1 to 2 does again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.select);
        SelectMap_Ui* page = Open();
        ASSERT_NE(page, nullptr);
        page->OnBtnStageInfoFromSlot(c.select);
        page->_fishInfo->OnBtnStartGame();
        EXPECT_EQ(data.inGameType, QX_Enum::eInGameType::Stage);
        EXPECT_EQ(data.isInGameStartSunglasses, c.intro);
        EXPECT_EQ(data.beforeSelectMapListIndex, c.select);
        EXPECT_EQ(PlayerData::LoadLastPlayStageListIndex(), c.select);
        // List positions and table indices differ by 500 in the bundled table, so position 2 must
        // set up stage 502.
        EXPECT_EQ(player->GetTbStage()->Index, 500 + c.select);
        EXPECT_EQ(hooked, 500 + c.select);
        ASSERT_TRUE(pump.Until([] { return engine::SceneManager::GetActiveScene().name() == "InGame"; }, 200));
    }
}

TEST_F(StageSelectPageTest, ATutorialChapterStartsArmedAtItsFirstStepGroup) {
    TutorialManager::Instance()->lastChapterIndex = 3;
    SelectMap_Ui* page = Open();
    ASSERT_NE(page, nullptr);
    auto& data = Skerry::QX_DataManager::Instance();
    // Cleared first, so that the true expected below can only come from the chapter start.
    data.isInGameStartSunglasses = false;
    page->_tutorialInfo->OnBtnStartTutorial(1);
    auto* tutorial = TutorialManager::Instance();
    EXPECT_TRUE(tutorial->isTutorial);
    EXPECT_EQ(tutorial->nowChapterIndex, 1);
    // Group 1 of this chapter ends by waiting for the stage list, which is already open here, so
    // the fishing scene begins with group 2.
    EXPECT_EQ(tutorial->nowStepGroupIndex, 2);
    EXPECT_EQ(data.inGameType, QX_Enum::eInGameType::Tutorial);
    // A chapter start has the intro even though the tutorial stage stands at index 0, the same as
    // the remembered index, where a normal stage start would go without.
    EXPECT_TRUE(data.isInGameStartSunglasses);
    EXPECT_EQ(player->GetTbStage()->Index, 500);
    EXPECT_EQ(data.beforeSelectMapListIndex, 0) << "a chapter start is not remembered as the last stage";
    // The next row may be unset at this point and that is accepted. If there is one, it must
    // belong to chapter 1, group 2 and wait for a real condition.
    if (tutorial->nextTbTutorialChapter) {
        EXPECT_EQ(tutorial->nextTbTutorialChapter->TutorialChapterIndex, 1);
        EXPECT_EQ(tutorial->nextTbTutorialChapter->StepGroupIndex, 2);
        EXPECT_NE(tutorial->nextTbTutorialChapter->NextStepConditionType, 0);
    }
    ASSERT_TRUE(pump.Until([] { return engine::SceneManager::GetActiveScene().name() == "InGame"; }, 200));
}

TEST_F(StageSelectPageTest, TheStarRewardIsShownBelowThreeStarsAndClaimedAtThree) {
    // The answer carries two pearl figures: 10 is the amount granted, for the notice, and 42 is
    // the new total. The player starts with 0, so a balance of 10 would mean the grant was added
    // up locally instead of the total being taken over.
    server.Route("POST", "/stage/clear/reward",
                 FakeResponse::Text(200, R"({"code":1000,"player":{"level":5,"grade":1,"tier":1,"coin":777,"pearl":42},)"
                                         R"("reward_currencies":{"coin":0,"coral":0,"pearl":10,"hook":0},"reward_exp":0,)"
                                         R"("reward_items":[],"reward_partner_invens":[],"reward_gifts":[]})"));
    Player(1, 5, 0);
    PlayerData::SaveLastPlayStageListIndex(2);
    SelectMap_Ui* page = Open();
    ASSERT_NE(page, nullptr);
    SelectMapRewardInfo* reward = page->_rewardInfo.get();

    // Stage 502 has no stars: the reward's detail.
    reward->OnBtnSelect();
    pump.Frames(2);
    auto* detail = FlowNavigationHelper::GetPopupViewController<Popup_CommonItemInfo>(ePopupUi::Popup_CommonItemInfo);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->tbItem->Index, 9001);
    auto* count = engine::FindWidget<engine::Text>(detail->gameObject(), "Text_ItemCount");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text, "3") << "the reward's count, not the owned one";
    EXPECT_TRUE(count->gameObject().activeInHierarchy());
    detail->OnBtnClose();
    pump.Frames(5);
    EXPECT_EQ(Requests("/stage/clear/reward"), 0u);

    // Stage 501 has three: the claim, the notice, the new balance, the
    // button disabled.
    page->OnBtnStageInfoFromSlot(1);
    reward->OnBtnSelect();
    ASSERT_TRUE(Await([] { return FlowNavigationHelper::HasPopup(ePopupUi::Popup_MissionRewardReceiveNotify); }));
    ASSERT_EQ(Requests("/stage/clear/reward"), 1u);
    // The claim must name the stage by its table index 501, not by its list position 1.
    EXPECT_NE(server.requests().back().body.find("\"stage_idx\":501"), std::string::npos) << server.requests().back().body;
    auto* notice = FlowNavigationHelper::GetPopupViewController<Popup_MissionRewardReceiveNotify>(
        ePopupUi::Popup_MissionRewardReceiveNotify);
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(notice->_messageText->text.find("10 Pearl\n"), std::string::npos) << notice->_messageText->text;
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetPearl(), 42);
    EXPECT_TRUE(player->IsStageRewardComplete(501));
    EXPECT_TRUE(reward->isRewardComplete);
    EXPECT_FALSE(reward->_button->interactable());
    EXPECT_TRUE(Shown(reward->_received));
    EXPECT_FALSE(Shown(reward->_glow));
    // Called directly, past the disabled button, to show that the handler itself refuses a second
    // claim. The frames afterwards give a wrongly sent request time to reach the server.
    reward->OnBtnSelect();
    pump.Frames(10);
    EXPECT_EQ(Requests("/stage/clear/reward"), 1u) << "a taken reward is not claimed again";
}

TEST_F(StageSelectPageTest, AFailedClaimLeavesTheRewardUnclaimed) {
    // The HTTP status is 200 and only the code in the body tells of the failure, so the claim has
    // to be judged by that code.
    server.Route("POST", "/stage/clear/reward", FakeResponse::Text(200, R"({"code":1002})"));
    Player(1, 5, 0);
    PlayerData::SaveLastPlayStageListIndex(1);
    SelectMap_Ui* page = Open();
    ASSERT_NE(page, nullptr);
    page->_rewardInfo->OnBtnSelect();
    ASSERT_TRUE(Await([] { return FlowNavigationHelper::HasPopup(ePopupUi::Popup); }));
    EXPECT_FALSE(player->IsStageRewardComplete(501));
    // The button stays usable and the glow stays on, so the player can try again.
    EXPECT_TRUE(page->_rewardInfo->_button->interactable());
    EXPECT_TRUE(Shown(page->_rewardInfo->_glow));
    EXPECT_FALSE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_MissionRewardReceiveNotify));
}

TEST_F(StageSelectPageTest, BuyingTheNextTierUnlocksEveryCellOfItAtOnce) {
    server.Route("POST", "/tierup",
                 FakeResponse::Text(200, R"({"code":1000,"player":{"level":15,"grade":1,"tier":2,"coin":0,"pearl":100}})"));
    Player(1, 15, 600); // tier 2 unlocks at 10: free from level 10
    SelectMap_Ui* page = Open();
    ASSERT_NE(page, nullptr);
    SelectMapListUnit* locked = Cell(page, 3);
    ListUnitTierLocked* overlay = locked->_tierLock.get();
    ASSERT_EQ(overlay->_state.Value(), ListUnitTierLocked::State::Unlockable);
    EXPECT_EQ(overlay->_currencyAmountValue, 0);
    EXPECT_EQ(overlay->_needLv->text, "Lv 10");
    EXPECT_EQ(overlay->_needTier->text, "2 Tier");
    // Only the tier right after the player's own can be bought. Tier 3 is plainly locked while the
    // player is at tier 1 and becomes unlockable at the end of this test, once tier 2 is reached.
    EXPECT_EQ(Cell(page, 4)->_tierLock->_state.Value(), ListUnitTierLocked::State::Locked);

    // A second list of the same tier, as another screen would hold.
    auto* other = engine::GameObject::Create("other");
    other->SetActive(false);
    auto* otherLock = other->AddComponent<ListUnitTierLocked>();
    other->SetActive(true);
    // The other overlay has a different owner type and only the tier in common, so its
    // disappearing shows that the unlock reaches overlays by tier.
    otherLock->Setup(2, ListUnitTierLocked::OwnerType::Shop);
    // Without this check an overlay that was never active would pass the later test for being
    // hidden.
    ASSERT_TRUE(other->activeSelf());

    // The unlock is confirmed in a popup even at a price of 0. The request goes out only after OK,
    // and the new tier comes with the server's answer.
    engine::EventSystem::Tap(overlay->_unlockButton->gameObject());
    pump.Frames(2);
    auto* confirm = FlowNavigationHelper::GetPopupViewController<Popup_ConfirmConsumption>(ePopupUi::Popup_ConfirmConsumption);
    ASSERT_NE(confirm, nullptr);
    confirm->OnClickOk();
    ASSERT_TRUE(Await([] { return FlowNavigationHelper::HasPopup(ePopupUi::Popup_MissionRewardReceiveNotify); }));
    EXPECT_EQ(Requests("/tierup"), 1u);
    EXPECT_EQ(player->tier, 2);
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    EXPECT_FALSE(other->activeSelf()) << "every overlay of the tier, in any list";
    EXPECT_TRUE(locked->IsSelectable());
    EXPECT_EQ(StarsShown(locked->_starBackgrounds), 3) << "the star row shows with the unlock";
    EXPECT_EQ(StarsShown(locked->_stars), 2); // its boss caught: one for a catch, one for the boss
    EXPECT_FALSE(Cell(page, 4)->IsSelectable()) << "tier 3 stays locked";
    EXPECT_EQ(Cell(page, 4)->_tierLock->_state.Value(), ListUnitTierLocked::State::Unlockable);
}

} // namespace

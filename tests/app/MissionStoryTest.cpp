// The mission stories in the whole client, in-process on the virtual clock,
// against the loopback game server: the fishing page of the first river made
// ready to cast plays the story of its waiting mission (typed on unscaled
// time, the player's name in one step, a line without text, a line that
// goes on by itself), then the stage mission popup accepts it and runs the
// page's done action once; the middle story plays once and opens nothing;
// a replay opens nothing after it and the back key ends it; a story closed
// early unlocks the back key. The lines' figures, speech boxes and extra
// picture; a sudden mission's claim; the popup's roads offline.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/Animator.h"
#include "engine/ui/RawImage.h"
#include "engine/services/HeadlessGameSignIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Text.h"
#include "fishing/scenery/story/StoryCharacter.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Localization.h"
#include "fishing/results/Popup_StageClear.h"
#include "lobby/LobbyViewController.h"
#include "lobby/stages/SelectMapFishInfo.h"
#include "lobby/stages/SelectMapListUnit.h"
#include "lobby/stages/SelectMap_Ui.h"
#include "missions/MissionData.h"
#include "missions/screens/IMissionInGameUi.h"
#include "missions/screens/Popup_Mission.h"
#include "missions/screens/MissionStageStoryManager.h"
#include "missions/screens/Popup_MissionStageInfo.h"
#include "missions/screens/Popup_MissionStageStory.h"
#include "missions/tutorial/Popup_TutorialChapter.h"
#include "missions/tutorial/TutorialManager.h"
#include "testing/FakeHttpServer.h"
#include "testing/FramePump.h"
#include "testing/GameScenario.h"
#include "testing/GoldenTrace.h"
#include "tests/app/ScenarioClient.h"

namespace {

using Rivercast::FlowNavigationHelper;

class MissionStoryTest : public app_test::ScenarioClientTest {
protected:
    MissionStoryTest() : ScenarioClientTest(testing::BundledNewPlayerScenario(app_test::SourceRoot()), "rc-mission-story") {}

    static std::string LobbyAnswer(const std::string& missions) {
        return R"({"code":1000,"bag_filled":0,"player":{"level":12,"exp":0,"grade":1,"grade_exp":0,"bag_size":30,)"
               R"("bag_count":0,"friend_count":0,"coin":1500,"pearl":30,"coral":12,"hook":18,"tier":1,)"
               R"("hook_charged_time":"","hook_charge_remain":240,"nickname":"Fisher","name_check":true},"items":[],)"
               R"("fishes":[],"gifts":[],"fishlog":[],"aquariums":[],"missions":)" + missions +
               R"(,"tutorial":{"current_step":5},"contentstutorial":[],"active_ds_prdcts":[],"active_lvlup_prdcts":[],)"
               R"("last_daily_ad_reward1":null,"last_daily_ad_reward2":null,"server_time":"2026-12-28 09:00:00"})";
    }
    // Lobby, then the first river's fishing page, up to the first popup
    // the page's ready state opens.
    void FishTheFirstRiver(const std::string& missions) {
        server.Route("POST", "/lobby", testing::FakeResponse::Text(200, LobbyAnswer(missions)));
        StartClient(std::make_shared<engine::HeadlessGameSignIn>(), app_test::kEntryStandInPopups);
        ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr && Lobby()->IsVisible; }));
        Settle();
        ClosePopups({"Popup_Shop_Special", "Popup_Shop_AD", "Popup_Attendance"}, 5.0, 10);
        engine::EventSystem::Tap(Lobby()->_fishingButton->gameObject());
        Settle();
        auto* page = FlowNavigationHelper::GetPageViewController<SelectMap_Ui>(Rivercast::ePageUi::SelectMap_Ui);
        ASSERT_NE(page, nullptr);
        engine::EventSystem::Tap(page->listSelectMapListUnit[1]->_selectButton->gameObject());
        Settle();
        engine::EventSystem::Tap(page->_fishInfo->_startButton->gameObject());
        ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "InGame"; }));
        Settle();
        // The cast: the page becomes ready to cast.
        auto* fishing = FlowNavigationHelper::GetPageViewController<Skerry::ViewController>(Rivercast::ePageUi::InGame_Ui);
        ASSERT_NE(fishing, nullptr);
        auto* start = engine::FindWidget<engine::Button>(fishing->gameObject(), "Button_Start");
        ASSERT_NE(start, nullptr);
        engine::EventSystem::Tap(start->gameObject());
        pump->Until([] { return Story() != nullptr && Story()->IsVisible; }, 300);
    }
    static LobbyViewController* Lobby() {
        return FlowNavigationHelper::GetPageViewController<LobbyViewController>(Rivercast::ePageUi::Lobby_Ui);
    }
    // Frames until the request's answer is in, without letting clock time
    // run on (a line that goes on by itself would).
    void Answered(std::size_t before) {
        RunUntil([&] { return server.requests().size() > before && engine::HttpClient::Instance().inFlight() == 0; });
        pump->Frames(3);
    }
    static Skerry::ViewController* Open(const std::string& name) {
        for (const auto& entry : engine::ScreenStack::OpenScreens())
            if (entry.name == name && entry.root) return entry.root->GetComponent<Skerry::ViewController>();
        return nullptr;
    }
    static Popup_MissionStageStory* Story() { return dynamic_cast<Popup_MissionStageStory*>(Open("Popup_MissionStageStory")); }
    static bool Locked() { return Skerry::QX_App::Instance()->isLockBackKey; }
    static std::string T(const std::string& key, const std::string& category) {
        return Skerry::QX_Localization::Instance().GetText(key, category);
    }
    static MissionDataInfo* Record(int index) {
        for (const auto& info : Skerry::QX_DataManager::Instance().missionData->missionDataList)
            if (info->missionIndex == index) return info.get();
        return nullptr;
    }
    static bool MissionButtonShown() {
        auto* page = FlowNavigationHelper::GetPageViewController<Skerry::ViewController>(Rivercast::ePageUi::InGame_Ui);
        auto* button = page ? engine::FindChild(page->gameObject(), "Button_stageMissionInfo") : nullptr;
        return button && button->activeSelf();
    }
    // Types the line to its end with frames on unscaled time only.
    void TypeOut(Popup_MissionStageStory& story) {
        for (int i = 0; i < 2000 && !story.typer.IsComplete(); ++i) pump->Frame();
    }
};

TEST_F(MissionStoryTest, AWaitingMissionsStoryPlaysAtTheCastAndEndsInItsAcceptance) {
    FishTheFirstRiver(R"([{"type":0,"group_idx":2,"mission_idx":1002,"state":0,"count":0}])");
    auto* story = Story();
    ASSERT_NE(story, nullptr) << "the waiting mission's story at the ready state";
    EXPECT_TRUE(Locked());
    ASSERT_EQ(story->maxStoryCount, 3);
    EXPECT_FALSE(MissionButtonShown());

    // Line 1, typed on unscaled time: also with the game's clock stopped.
    engine::Time::SetTimeScale(0);
    EXPECT_EQ(story->characterName[0]->text, T("MissionNpc_70001", "MissionNpc"));
    EXPECT_TRUE(story->characterName[0]->gameObject().activeSelf());
    EXPECT_FALSE(story->characterName[1]->gameObject().activeSelf()) << "the left side speaks";
    EXPECT_TRUE(story->storyTalkBox[1].root->activeSelf());
    EXPECT_TRUE(story->storyTalkBox[1].talkMark[0]->activeSelf());
    EXPECT_FALSE(story->storyTalkBox[1].talkMark[1]->activeSelf());
    // The nickname appears in one step: no shown text ends inside its markup.
    bool sawPartOfName = false;
    for (int i = 0; i < 2000 && !story->typer.IsComplete(); ++i) {
        pump->Frame();
        const std::string& shown = story->textStory->text;
        if (shown.find("<color") != std::string::npos && shown.find("</color>") == std::string::npos) sawPartOfName = true;
    }
    EXPECT_FALSE(sawPartOfName);
    const std::string& text = story->textStory->text;
    EXPECT_NE(text.find("Fisher</color>!\n"), std::string::npos) << text;
    EXPECT_EQ(text.find('|'), std::string::npos);
    EXPECT_TRUE(story->nextMark->activeSelf());
    engine::Time::SetTimeScale(1);

    // Line 2 has no speech box: no text, no names, no mark; a tap goes on.
    engine::EventSystem::Tap(story->btnNext->gameObject());
    EXPECT_EQ(story->storyProgressIndex, 2);
    pump->Frames(5);
    EXPECT_EQ(story->textStory->text, "");
    EXPECT_FALSE(story->nextMark->activeSelf());
    EXPECT_FALSE(story->characterName[0]->gameObject().activeSelf());
    EXPECT_FALSE(story->characterName[1]->gameObject().activeSelf());
    // Box 0 of the list is the one without speech.
    for (std::size_t i = 1; i < story->storyTalkBox.size(); ++i) EXPECT_FALSE(story->storyTalkBox[i].root->activeSelf()) << i;
    engine::EventSystem::Tap(story->btnNext->gameObject());
    EXPECT_EQ(story->storyProgressIndex, 3);

    // Line 3 goes on by itself after 2 s of game time: a tap only completes it.
    EXPECT_TRUE(story->characterName[0]->gameObject().activeSelf());
    EXPECT_TRUE(story->characterName[1]->gameObject().activeSelf()) << "both speak";
    EXPECT_EQ(story->characterName[1]->text, T("MissionNpc_70002", "MissionNpc"));
    engine::EventSystem::Tap(story->btnNext->gameObject());
    pump->Frames(2);
    EXPECT_TRUE(story->typer.IsComplete());
    engine::EventSystem::Tap(story->btnNext->gameObject());
    EXPECT_EQ(story->storyProgressIndex, 3) << "fully typed, it waits for its time";
    pump->Seconds(1.0);
    EXPECT_NE(Story(), nullptr);
    pump->Seconds(1.2);
    EXPECT_EQ(Story(), nullptr) << "ended by its timed call";
    EXPECT_FALSE(Locked());

    // The stage mission popup for accepting; the page's action once, at its close.
    auto* info = dynamic_cast<Popup_MissionStageInfo*>(Open("Popup_MissionStageInfo"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->nowMissionDataInfo->missionIndex, 1002);
    EXPECT_FALSE(info->IsCloseableAsBackKey()) << "a mission to accept";
    EXPECT_TRUE(info->statusObjs[0]->activeSelf());
    EXPECT_FALSE(info->storyBtnParent->activeSelf());
    const std::size_t before = server.requests().size();
    engine::EventSystem::Tap(info->btnAccept->gameObject());
    Answered(before);
    EXPECT_EQ(server.requests().back().path, "/mission/accept");
    EXPECT_NE(server.requests().back().body.find("\"mission_idx\":1002"), std::string::npos);
    EXPECT_EQ(Open("Popup_MissionStageInfo"), nullptr);
    EXPECT_EQ(Record(1002)->missionStatus, eMissionStatus::Progress);
    EXPECT_TRUE(MissionButtonShown()) << "the page's done action redrew its mission button";
    EXPECT_FALSE(TutorialManager::Instance()->isTutorialPredatorRadar) << "only the radar's mission starts its lesson";
}

// The figures on the screen: the shown children of a side's anchor, and the
// shown extra pictures.
static std::vector<StoryCharacter*> FiguresAt(Popup_MissionStageStory& story, int side) {
    std::vector<StoryCharacter*> shown;
    auto* anchor = story.characterParent[side].get();
    if (!anchor) return shown;
    for (int i = 0; i < anchor->childCount(); ++i) {
        engine::GameObject& child = anchor->GetChild(i).gameObject();
        if (child.activeSelf())
            if (auto* figure = child.GetComponent<StoryCharacter>()) shown.push_back(figure);
    }
    return shown;
}
static std::vector<engine::GameObject*> ExtraPictures(Popup_MissionStageStory& story) {
    std::vector<engine::GameObject*> shown;
    auto* parent = story.extraParent.get();
    if (!parent) return shown;
    for (int i = 0; i < parent->childCount(); ++i)
        if (auto& child = parent->GetChild(i).gameObject(); child.activeSelf()) shown.push_back(&child);
    return shown;
}
static std::string StateOf(engine::GameObject& go) {
    auto* animator = go.GetComponent<engine::Animator>();
    return animator ? animator->GetCurrentAnimatorStateInfo().name : std::string();
}

// The waiting story's lines with their figures: the speaker's figure on its
// side with the line's face and state (the player and nobody have none, the
// side's figure stays), the speaker's side in front, the speech box's tails
// and state, and the extra picture that comes on with its state and goes
// with a line that has none. A replay starts again from no figure.
TEST_F(MissionStoryTest, AStorysFiguresTailsAndExtraPictureFollowItsLines) {
    FishTheFirstRiver(R"([{"type":0,"group_idx":2,"mission_idx":1002,"state":0,"count":0}])");
    auto* story = Story();
    ASSERT_NE(story, nullptr);
    auto* figures = story->characterParent[0]->parent();
    ASSERT_NE(figures, nullptr);

    // Line 1: the guide speaks on the left; the player on the right has no figure.
    auto left = FiguresAt(*story, 0);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->gameObject().name(), "StoryCharacter_70001");
    EXPECT_EQ(left[0]->npcId, 70001);
    EXPECT_TRUE(left[0]->imageFace->gameObject().activeSelf()) << "face 1";
    EXPECT_EQ(StateOf(left[0]->gameObject()), "talk");
    EXPECT_EQ(left[0]->transform().localPosition().x, StoryCharacter::kAnchorPosition.x);
    EXPECT_EQ(story->characterParent[0]->GetSiblingIndex(), figures->childCount() - 1) << "the speaker in front";
    EXPECT_TRUE(FiguresAt(*story, 1).empty());
    EXPECT_EQ(story->characterName[1]->text, "Fisher") << "the player's name, not shown while the left speaks";
    EXPECT_FALSE(story->characterName[1]->gameObject().activeSelf());
    EXPECT_EQ(StateOf(*story->storyTalkBox[1].root), "pop");
    EXPECT_TRUE(ExtraPictures(*story).empty());
    StoryCharacter* guide = left[0];

    // Line 2: no speech, the same guide kept; the extra picture comes on in front.
    TypeOut(*story);
    engine::EventSystem::Tap(story->btnNext->gameObject());
    ASSERT_EQ(story->storyProgressIndex, 2);
    left = FiguresAt(*story, 0);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], guide) << "the same figure as the line before";
    auto pictures = ExtraPictures(*story);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->name(), "StoryExtraImage_1");
    EXPECT_EQ(StateOf(*pictures[0]), Popup_MissionStageStory::kExtraImageOn);
    EXPECT_EQ(story->extraParent->GetSiblingIndex(), figures->childCount() - 1) << "the picture in front";
    for (auto& mark : story->storyTalkBox[0].talkMark) EXPECT_FALSE(mark->activeSelf()) << "nobody speaks";

    // Line 3: both speak, the second figure comes on the right, the picture goes.
    engine::EventSystem::Tap(story->btnNext->gameObject());
    ASSERT_EQ(story->storyProgressIndex, 3);
    left = FiguresAt(*story, 0);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], guide);
    auto right = FiguresAt(*story, 1);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(right[0]->gameObject().name(), "StoryCharacter_70002");
    EXPECT_EQ(StateOf(right[0]->gameObject()), "talk");
    EXPECT_TRUE(story->storyTalkBox[2].root->activeSelf());
    EXPECT_TRUE(story->storyTalkBox[2].talkMark[0]->activeSelf());
    EXPECT_TRUE(story->storyTalkBox[2].talkMark[1]->activeSelf());
    EXPECT_EQ(StateOf(*story->storyTalkBox[2].root), "pop");
    EXPECT_TRUE(ExtraPictures(*story).empty()) << "a line without a picture takes it away";
    pump->Seconds(2.2);
    ASSERT_EQ(Story(), nullptr);

    // Not accepted, the story plays again at the next ready state: its first
    // line shows one figure again, on the left only.
    auto* info = dynamic_cast<Popup_MissionStageInfo*>(Open("Popup_MissionStageInfo"));
    ASSERT_NE(info, nullptr);
    FlowNavigationHelper::Pop(info);
    pump->Frames(20);
    MissionStageStoryManager::Instance()->CheckStageMissionStory(nullptr);
    pump->Frames(3);
    story = Story();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(FiguresAt(*story, 0).size(), 1u);
    EXPECT_TRUE(FiguresAt(*story, 1).empty()) << "the last story's figures went back to the pool";
    EXPECT_TRUE(ExtraPictures(*story).empty());
}

// Accepting the radar's mission (30507, a waiting mission of the first river
// without story lines) starts the predator radar lesson once the stage
// mission popup has closed: its first line is on the screen.
TEST_F(MissionStoryTest, AcceptingTheRadarsMissionStartsTheRadarLessonAfterTheClose) {
    server.Route("POST", "/mission/accept",
                 testing::FakeResponse::Text(200, R"({"code":1000,"mission":{"type":0,"group_idx":3,"mission_idx":30507,)"
                                                  R"("state":1,"count":0}})"));
    FishTheFirstRiver(R"([{"type":0,"group_idx":3,"mission_idx":30507,"state":0,"count":0}])");
    pump->Until([this] { return Open("Popup_MissionStageInfo") != nullptr; }, 300);
    auto* info = dynamic_cast<Popup_MissionStageInfo*>(Open("Popup_MissionStageInfo"));
    ASSERT_NE(info, nullptr) << "a story without lines ends at once in the popup";
    ASSERT_EQ(info->nowMissionDataInfo->missionIndex, 30507);
    EXPECT_FALSE(TutorialManager::Instance()->isTutorialPredatorRadar);
    const std::size_t before = server.requests().size();
    engine::EventSystem::Tap(info->btnAccept->gameObject());
    Answered(before);
    EXPECT_EQ(server.requests().back().path, "/mission/accept");
    EXPECT_EQ(Open("Popup_MissionStageInfo"), nullptr);
    EXPECT_EQ(Record(30507)->missionStatus, eMissionStatus::Progress);
    auto* tutorial = TutorialManager::Instance();
    EXPECT_TRUE(tutorial->isTutorialPredatorRadar);
    EXPECT_EQ(tutorial->nowChapterIndex, TutorialManager::TUTORIAL_PREDATOR_RADAR_CHAPTER_INDEX);
    pump->Until([] {
        auto* chapter = TutorialManager::Instance()->tutorialChapter.get();
        return chapter && chapter->IsVisible;
    }, 300);
    auto* chapter = tutorial->tutorialChapter.get();
    ASSERT_TRUE(chapter && chapter->IsVisible) << "the lesson's popup";
    ASSERT_FALSE(chapter->tbTutorialChapterList.empty());
    EXPECT_EQ(chapter->tbTutorialChapterList.front()->TutorialChapterIndex, 101);
    EXPECT_EQ(chapter->tbTutorialChapterList.front()->StepGroupIndex, 1);
    EXPECT_NE(Open("Popup_TutorialChapter"), nullptr);
}

// A story's figures after the scene has changed: the middle story told at
// the cast, the lobby, then the same mission's waiting story replayed from
// its detail in the lobby's mission popup shows its one guide, with nothing
// logged as an error.
TEST_F(MissionStoryTest, AStoryReplayedInTheLobbyAfterFishingShowsItsFiguresAgain) {
    FishTheFirstRiver(R"([{"type":0,"group_idx":1,"mission_idx":1001,"state":1,"count":2}])");
    ASSERT_NE(Story(), nullptr);
    EXPECT_EQ(FiguresAt(*Story(), 0).size(), 1u);
    for (int line = 0; line < 5 && Story(); ++line) {
        TypeOut(*Story());
        engine::EventSystem::Tap(Story()->btnNext->gameObject());
        pump->Frames(2);
    }
    ASSERT_EQ(Story(), nullptr);
    Settle();
    auto* page = FlowNavigationHelper::GetPageViewController<Skerry::ViewController>(Rivercast::ePageUi::InGame_Ui);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(engine::EventSystem::TryTap(*engine::FindChild(page->gameObject(), "Button_Menu")));
    Settle();
    auto* menu = Open("InGame_PopupMenu");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(engine::EventSystem::TryTap(*engine::FindChild(menu->gameObject(), "Button_Lobby")));
    ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr && Lobby()->IsVisible; }));
    Settle();
    ClosePopups({"Popup_Shop_Special", "Popup_Shop_AD", "Popup_Attendance"}, 5.0, 10);
    errors.clear();
    engine::EventSystem::TapResult tapped;
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(tapped = engine::EventSystem::TryTap(Lobby()->_missionButton->gameObject())); }))
        << "covered by " << tapped.coveredBy;
    ASSERT_TRUE(RunUntil([this] { return Open("Popup_Mission") != nullptr; }));
    Settle();
    auto* missions = dynamic_cast<Popup_Mission*>(Open("Popup_Mission"));
    ASSERT_NE(missions, nullptr);
    engine::GameObject* cell = nullptr;
    for (const auto& unit : missions->missionStageObj->cells)
        if (unit && unit->missionDataInfo && unit->missionDataInfo->missionIndex == 1001) cell = &unit->gameObject();
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(engine::EventSystem::TryTap(*cell));
    Settle();
    auto* info = dynamic_cast<Popup_MissionStageInfo*>(Open("Popup_MissionStageInfo"));
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(engine::EventSystem::TryTap(info->btnStartStory->gameObject()));
    pump->Frames(5);
    auto* story = Story();
    ASSERT_NE(story, nullptr) << "the replay";
    EXPECT_TRUE(story->isReplay);
    const auto left = FiguresAt(*story, 0);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->npcId, 70001);
    EXPECT_TRUE(left[0]->gameObject().activeInHierarchy());
    EXPECT_TRUE(FiguresAt(*story, 1).empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The stage mission popup with the client offline (the fishing page reached
// online, then the network mode switched off): nothing is sent, and what the
// player did stays in the model.
class MissionOfflineTest : public MissionStoryTest {
protected:
    static void GoOffline() { Skerry::QX_App::Instance()->NetworkMode = Skerry::QX_Enum::eNetworkMode::Off_Line; }
    // The story tapped through to the stage mission popup, opened.
    Popup_MissionStageInfo* ToTheDetail() {
        for (int line = 0; line < 5 && Story(); ++line) {
            TypeOut(*Story());
            engine::EventSystem::Tap(Story()->btnNext->gameObject());
            pump->Frames(2);
        }
        pump->Until([] { return Open("Popup_MissionStageInfo") != nullptr; }, 300);
        pump->Frames(30);
        return dynamic_cast<Popup_MissionStageInfo*>(Open("Popup_MissionStageInfo"));
    }
};

TEST_F(MissionOfflineTest, AnOfflineAcceptSendsNothingKeepsTheAcceptanceAndRedrawsThePage) {
    FishTheFirstRiver(R"([{"type":0,"group_idx":2,"mission_idx":1002,"state":0,"count":0}])");
    ASSERT_NE(Story(), nullptr);
    GoOffline();
    auto* info = ToTheDetail();
    ASSERT_NE(info, nullptr);
    const std::size_t sent = server.requests().size();
    ASSERT_TRUE(engine::EventSystem::TryTap(info->btnAccept->gameObject()));
    pump->Frames(30);
    EXPECT_EQ(server.requests().size(), sent) << "offline: no request";
    EXPECT_EQ(Open("Popup_MissionStageInfo"), nullptr);
    EXPECT_EQ(Record(1002)->missionStatus, eMissionStatus::Progress) << "the acceptance kept";
    EXPECT_TRUE(MissionButtonShown()) << "the page's done action";
    EXPECT_FALSE(TutorialManager::Instance()->isTutorialPredatorRadar);
    // The next ready state tells the waiting story no more.
    MissionStageStoryManager::Instance()->CheckStageMissionStory(nullptr);
    pump->Frames(5);
    EXPECT_EQ(Story(), nullptr);
}

TEST_F(MissionOfflineTest, AnOfflineClaimShowsTheNoticeWithoutRewardsAndTheStageClearOnce) {
    FishTheFirstRiver(R"([{"type":0,"group_idx":1,"mission_idx":1001,"state":3,"count":3},)"
                      R"({"type":0,"group_idx":2,"mission_idx":1002,"state":2,"count":2}])");
    ASSERT_NE(Story(), nullptr);
    GoOffline();
    auto* info = ToTheDetail();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->statusObjs[2]->activeSelf()) << "a mission to claim";
    const std::size_t sent = server.requests().size();
    ASSERT_TRUE(engine::EventSystem::TryTap(info->btnClaim->gameObject()));
    pump->Frames(30);
    EXPECT_EQ(server.requests().size(), sent) << "offline: no request";
    EXPECT_FALSE(info->missionInfoObj->activeSelf()) << "the detail hidden behind the notice";
    EXPECT_EQ(Record(1002)->missionStatus, eMissionStatus::Complete);
    auto* notice = Open("Popup_MissionRewardReceiveNotify");
    ASSERT_NE(notice, nullptr);
    auto* ok = engine::FindWidget<engine::Button>(notice->gameObject(), "_okButton");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(engine::EventSystem::TryTap(ok->gameObject()));
    pump->Frames(30);
    EXPECT_EQ(Open("Popup_MissionStageInfo"), nullptr);
    EXPECT_EQ(Story(), nullptr) << "the reward story is not told again";
    int clears = 0;
    for (const auto& entry : engine::ScreenStack::OpenScreens()) clears += entry.name == "Popup_StageClear";
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(server.requests().size(), sent);
}

TEST_F(MissionOfflineTest, AcceptingTheRadarsMissionOfflineStartsTheRadarLesson) {
    FishTheFirstRiver(R"([{"type":0,"group_idx":3,"mission_idx":30507,"state":0,"count":0}])");
    GoOffline();
    auto* info = ToTheDetail();
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->nowMissionDataInfo->missionIndex, 30507);
    const std::size_t sent = server.requests().size();
    ASSERT_TRUE(engine::EventSystem::TryTap(info->btnAccept->gameObject()));
    pump->Frames(5);
    EXPECT_EQ(server.requests().size(), sent) << "offline: no request";
    EXPECT_EQ(Open("Popup_MissionStageInfo"), nullptr);
    EXPECT_EQ(Record(30507)->missionStatus, eMissionStatus::Progress);
    auto* tutorial = TutorialManager::Instance();
    EXPECT_TRUE(tutorial->isTutorialPredatorRadar);
    pump->Until([] {
        auto* chapter = TutorialManager::Instance()->tutorialChapter.get();
        return chapter && chapter->IsVisible;
    }, 300);
    auto* chapter = tutorial->tutorialChapter.get();
    ASSERT_TRUE(chapter && chapter->IsVisible) << "the lesson's popup";
    ASSERT_FALSE(chapter->tbTutorialChapterList.empty());
    EXPECT_EQ(chapter->tbTutorialChapterList.front()->TutorialChapterIndex, 101);
}

// The waiting mission's road as one golden trace
// (tests/app/traces/stage-mission-accept.csv): from the story at the cast
// to the acceptance, each screen pushed and closed, each request, the
// back-key lock and the page's stage mission button (the done action's
// work), in the order they happen.
TEST_F(MissionStoryTest, TheWaitingMissionsRoadFollowsItsGoldenTrace) {
    FishTheFirstRiver(R"([{"type":0,"group_idx":2,"mission_idx":1002,"state":0,"count":0}])");
    ASSERT_NE(Story(), nullptr);
    testing::GoldenTrace golden("tests/app/traces/stage-mission-accept.csv", {"n", "event"}, app_test::SourceRoot());
    int n = 0;
    std::vector<std::string> open;
    std::size_t seen = server.requests().size();
    bool locked = !Locked(), button = !MissionButtonShown();
    const auto look = [&] {
        const auto note = [&](const std::string& event) { golden.Row().Set("n", ++n).Set("event", event); };
        const auto all = server.requests();
        for (; seen < all.size(); ++seen) note("request " + all[seen].path);
        std::vector<std::string> now;
        for (const auto& entry : engine::ScreenStack::OpenScreens()) now.push_back(entry.name);
        for (const auto& name : now)
            if (std::find(open.begin(), open.end(), name) == open.end()) note("push " + name);
        for (const auto& name : open)
            if (std::find(now.begin(), now.end(), name) == now.end()) note("close " + name);
        open = now;
        if (Locked() != locked) note(Locked() ? "back key locked" : "back key unlocked");
        locked = Locked();
        if (MissionButtonShown() != button) note(MissionButtonShown() ? "mission button shown" : "mission button hidden");
        button = MissionButtonShown();
    };
    look();
    // Each line tapped on once typed (a line that goes on by itself waits
    // for its time) until the popup for accepting shows.
    for (int frame = 0; frame < 3000 && !Open("Popup_MissionStageInfo"); ++frame) {
        if (auto* story = Story(); story && story->typer.IsComplete())
            engine::EventSystem::Tap(story->btnNext->gameObject());
        pump->Frame();
        look();
    }
    auto* info = dynamic_cast<Popup_MissionStageInfo*>(Open("Popup_MissionStageInfo"));
    ASSERT_NE(info, nullptr);
    pump->Frames(30); // the popup's opening
    look();
    const std::size_t before = server.requests().size();
    ASSERT_TRUE(engine::EventSystem::TryTap(info->btnAccept->gameObject()));
    Answered(before);
    pump->Frames(30);
    look();
    EXPECT_EQ(golden.Finish(), "");
    EXPECT_EQ(Record(1002)->missionStatus, eMissionStatus::Progress);
}

TEST_F(MissionStoryTest, TheMiddleStoryPlaysOnceAndOpensNothing) {
    FishTheFirstRiver(R"([{"type":0,"group_idx":1,"mission_idx":1001,"state":1,"count":2}])");
    auto* story = Story();
    ASSERT_NE(story, nullptr);
    for (int line = 0; line < 5 && Story(); ++line) {
        TypeOut(*story);
        engine::EventSystem::Tap(story->btnNext->gameObject());
        pump->Frames(2);
    }
    EXPECT_EQ(Story(), nullptr);
    EXPECT_FALSE(Locked());
    pump->Frames(10);
    EXPECT_EQ(Open("Popup_MissionStageInfo"), nullptr) << "a middle story opens nothing";
    EXPECT_TRUE(MissionData::LoadMiddleStoryInfo(1001));
    // The next ready state: no story again.
    MissionStageStoryManager::Instance()->CheckStageMissionStory(nullptr);
    pump->Frames(5);
    EXPECT_EQ(Story(), nullptr);
}

// The done action the manager keeps names the fishing page it came from: once
// the player has left that page for the lobby, the stage mission detail
// opened from the lobby's mission popup closes without running it there.
TEST_F(MissionStoryTest, ADoneActionOfAClosedFishingPageDoesNothingInTheLobby) {
    FishTheFirstRiver(R"([{"type":0,"group_idx":1,"mission_idx":1001,"state":1,"count":2}])");
    for (int line = 0; line < 5 && Story(); ++line) {
        TypeOut(*Story());
        engine::EventSystem::Tap(Story()->btnNext->gameObject());
        pump->Frames(2);
    }
    ASSERT_EQ(Story(), nullptr) << "the middle story told";
    Settle();
    // The page's menu, then the lobby.
    auto* page = FlowNavigationHelper::GetPageViewController<Skerry::ViewController>(Rivercast::ePageUi::InGame_Ui);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(engine::EventSystem::TryTap(*engine::FindChild(page->gameObject(), "Button_Menu")));
    Settle();
    auto* menu = Open("InGame_PopupMenu");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(engine::EventSystem::TryTap(*engine::FindChild(menu->gameObject(), "Button_Lobby")));
    ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr && Lobby()->IsVisible; }));
    Settle();
    ClosePopups({"Popup_Shop_Special", "Popup_Shop_AD", "Popup_Attendance"}, 5.0, 10); // the lobby's offers, as at the first entry
    errors.clear();
    // The missions from the lobby: 1001's detail, closed.
    engine::EventSystem::TapResult tapped;
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(tapped = engine::EventSystem::TryTap(Lobby()->_missionButton->gameObject())); }))
        << "covered by " << tapped.coveredBy;
    ASSERT_TRUE(RunUntil([this] { return Open("Popup_Mission") != nullptr; }));
    Settle();
    auto* missions = dynamic_cast<Popup_Mission*>(Open("Popup_Mission"));
    ASSERT_NE(missions, nullptr);
    auto* stage = missions->missionStageObj.get();
    // The list as the server sends it now: 1001 is among its cells.
    engine::GameObject* cell = nullptr;
    for (const auto& unit : stage->cells)
        if (unit && unit->missionDataInfo && unit->missionDataInfo->missionIndex == 1001) cell = &unit->gameObject();
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(engine::EventSystem::TryTap(*cell));
    Settle();
    auto* info = dynamic_cast<Popup_MissionStageInfo*>(Open("Popup_MissionStageInfo"));
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->nowMissionDataInfo->missionIndex, 1001);
    ASSERT_TRUE(engine::EventSystem::TryTap(info->btnClose->gameObject()));
    Settle();
    EXPECT_EQ(Open("Popup_MissionStageInfo"), nullptr);
    EXPECT_NE(Open("Popup_Mission"), nullptr) << "the mission popup stays";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Lobby");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MissionStoryTest, AReplayOpensNothingAfterItAndTheBackKeyEndsIt) {
    FishTheFirstRiver(R"([{"type":0,"group_idx":1,"mission_idx":1001,"state":1,"count":0}])");
    ASSERT_EQ(Story(), nullptr) << "nothing due below the middle target";
    auto* page = FlowNavigationHelper::GetPageViewController<Skerry::ViewController>(Rivercast::ePageUi::InGame_Ui);
    ASSERT_NE(page, nullptr);
    auto* button = engine::FindWidget<engine::Button>(page->gameObject(), "Button_stageMissionInfo");
    ASSERT_NE(button, nullptr);
    engine::EventSystem::Tap(button->gameObject());
    pump->Frames(5);
    auto* info = dynamic_cast<Popup_MissionStageInfo*>(Open("Popup_MissionStageInfo"));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->storyBtnParent->activeSelf());
    EXPECT_TRUE(info->btnStartStory->interactable());
    EXPECT_FALSE(info->btnEndStory->interactable()) << "in Progress";
    EXPECT_TRUE(info->IsCloseableAsBackKey());
    // Its one reward (6101 x 100) in the first slot, the others hidden.
    EXPECT_TRUE(info->btnReward[0]->gameObject().activeSelf());
    EXPECT_EQ(info->txtRewardCount[0]->text, "100");
    EXPECT_FALSE(info->btnReward[1]->gameObject().activeSelf());
    engine::EventSystem::Tap(info->btnReward[0]->gameObject());
    pump->Frames(5);
    ASSERT_EQ(engine::ScreenStack::OpenScreens().back().name, "Popup_CommonItemInfo");
    FlowNavigationHelper::Pop(Open("Popup_CommonItemInfo"));
    pump->Frames(20);
    engine::EventSystem::Tap(info->btnStartStory->gameObject());
    pump->Frames(5);
    auto* story = Story();
    ASSERT_NE(story, nullptr);
    EXPECT_TRUE(story->isReplay);
    EXPECT_TRUE(Locked());
    story->OnBackKey();
    pump->Frames(5);
    EXPECT_EQ(Story(), nullptr);
    EXPECT_FALSE(Locked());
    // Only the stage mission popup below, none opened again.
    int infos = 0;
    for (const auto& entry : engine::ScreenStack::OpenScreens()) infos += entry.name == "Popup_MissionStageInfo";
    EXPECT_EQ(infos, 1);
}

TEST_F(MissionStoryTest, AStoryClosedEarlyUnlocksTheBackKeyAndOpensNothing) {
    FishTheFirstRiver(R"([{"type":0,"group_idx":2,"mission_idx":1002,"state":0,"count":0}])");
    auto* story = Story();
    ASSERT_NE(story, nullptr);
    EXPECT_TRUE(Locked());
    engine::EventSystem::Tap(story->btnClose->gameObject());
    pump->Frames(5);
    EXPECT_EQ(Story(), nullptr);
    EXPECT_FALSE(Locked()) << "the fishing page takes the back key again";
    EXPECT_EQ(Open("Popup_MissionStageInfo"), nullptr);
}

// A restart from the background while a story plays: the story goes with
// the old game flow, and so does its lock; back on the river after the new
// login, the fishing page's back key opens its menu.
TEST_F(MissionStoryTest, ARestartDuringAStoryFreesTheBackKey) {
    FishTheFirstRiver(R"([{"type":0,"group_idx":2,"mission_idx":1002,"state":0,"count":0}])");
    ASSERT_NE(Story(), nullptr);
    ASSERT_TRUE(Locked());
    // The next login has no mission whose story would lock the key again.
    server.Route("POST", "/lobby", testing::FakeResponse::Text(200, LobbyAnswer("[]")));
    engine::Engine::Instance().SetApplicationPaused(true);
    pump->Frame(31 * 60.0);
    engine::Engine::Instance().SetApplicationPaused(false);
    pump->Frames(2);
    Skerry::MessagePopupBase* restart = nullptr;
    for (const auto& entry : engine::ScreenStack::OpenScreens())
        if (entry.name == "Popup" && entry.root) restart = entry.root->GetComponent<Skerry::MessagePopupBase>();
    ASSERT_NE(restart, nullptr) << "the restart popup";
    restart->BtnOk();
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Lobby" && Lobby() && Lobby()->IsVisible; }));
    Settle();
    ClosePopups({"Popup_Shop_Special", "Popup_Shop_AD", "Popup_Attendance"}, 5.0, 10);
    engine::EventSystem::Tap(Lobby()->_fishingButton->gameObject());
    Settle();
    auto* page = FlowNavigationHelper::GetPageViewController<SelectMap_Ui>(Rivercast::ePageUi::SelectMap_Ui);
    ASSERT_NE(page, nullptr);
    engine::EventSystem::Tap(page->listSelectMapListUnit[1]->_selectButton->gameObject());
    Settle();
    engine::EventSystem::Tap(page->_fishInfo->_startButton->gameObject());
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "InGame"; }));
    Settle();
    ASSERT_EQ(Story(), nullptr);
    ASSERT_EQ(TopName(), "InGame_Ui");
    FlowNavigationHelper::BackKey();
    Settle(1.0, 3);
    EXPECT_EQ(TopName(), "InGame_PopupMenu") << "the back key reaches the fishing page";
}

} // namespace

namespace {

// The reward story of the first river's last mission, its claim, then the
// next step: the stage is all clear, so the stage-clear popup opens once,
// with the page's done action handed on and not run.
TEST_F(MissionStoryTest, ARewardStoryLeadsToTheClaimAndTheStageClearOnce) {
    server.Route("POST", "/mission/reward",
                 testing::FakeResponse::Text(200, R"({"code":1000,"mission":{"type":0,"group_idx":2,"mission_idx":1002,)"
                                                  R"("state":3,"count":2},"reward_currencies":{"coin":0,"coral":0,"pearl":5,"hook":0},)"
                                                  R"("reward_items":[],"reward_exp":0})"));
    FishTheFirstRiver(R"([{"type":0,"group_idx":1,"mission_idx":1001,"state":3,"count":3},)"
                      R"({"type":0,"group_idx":2,"mission_idx":1002,"state":2,"count":2}])");
    auto* story = Story();
    ASSERT_NE(story, nullptr);
    for (int line = 0; line < 5 && Story(); ++line) {
        TypeOut(*story);
        engine::EventSystem::Tap(story->btnNext->gameObject());
        pump->Frames(2);
    }
    pump->Frames(5);
    auto* info = dynamic_cast<Popup_MissionStageInfo*>(Open("Popup_MissionStageInfo"));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->statusObjs[2]->activeSelf());
    EXPECT_FALSE(info->IsCloseableAsBackKey()) << "a mission to claim";
    const std::size_t before = server.requests().size();
    engine::EventSystem::Tap(info->btnClaim->gameObject());
    Answered(before);
    EXPECT_EQ(server.requests().back().path, "/mission/reward");
    EXPECT_FALSE(info->missionInfoObj->activeSelf()) << "the detail hidden behind the notice";
    EXPECT_EQ(Record(1002)->missionStatus, eMissionStatus::Complete);
    auto* notice = Open("Popup_MissionRewardReceiveNotify");
    ASSERT_NE(notice, nullptr);
    auto* ok = engine::FindWidget<engine::Button>(notice->gameObject(), "_okButton");
    ASSERT_NE(ok, nullptr);
    engine::EventSystem::Tap(ok->gameObject());
    pump->Frames(10);
    EXPECT_EQ(Open("Popup_MissionStageInfo"), nullptr);
    int clears = 0;
    for (const auto& entry : engine::ScreenStack::OpenScreens()) clears += entry.name == "Popup_StageClear";
    EXPECT_EQ(clears, 1);
    EXPECT_FALSE(Skerry::QX_DataManager::Instance().missionData->isAllClearStageMission) << "shown once";
    EXPECT_EQ(Story(), nullptr);
}

// A sudden mission ready for its reward is picked before the stage's own
// mission: its reward story, the claim, the reward notice; the page's done
// action runs once (not again at the detail's hide) and the page's mission
// button then shows the stage's mission again.
TEST_F(MissionStoryTest, ASuddenMissionsClaimRunsThePagesDoneActionOnce) {
    server.Route("POST", "/mission/reward",
                 testing::FakeResponse::Text(200, R"({"code":1000,"mission":{"type":3,"group_idx":1,"mission_idx":50001,)"
                                                  R"("state":3,"count":1},"reward_currencies":{"coin":0,"coral":0,"pearl":5,"hook":0},)"
                                                  R"("reward_items":[],"reward_exp":0})"));
    FishTheFirstRiver(R"([{"type":0,"group_idx":1,"mission_idx":1001,"state":1,"count":0},)"
                      R"({"type":3,"group_idx":1,"mission_idx":50001,"state":2,"count":1}])");
    auto* story = Story();
    ASSERT_NE(story, nullptr) << "the sudden mission's reward story";
    EXPECT_FALSE(story->isStageMission);
    EXPECT_EQ(story->maxStoryCount, 1);
    TypeOut(*story);
    EXPECT_EQ(story->textStory->text, T("MissionSuddenStory_2", "MissionSuddenStory"));
    // The page's action in hand, counted where it runs.
    auto* manager = MissionStageStoryManager::Instance();
    int runs = 0;
    manager->KeepDone([&runs, page = manager->DoneInHand()] {
        ++runs;
        if (page) page();
    });
    pump->Seconds(2.7); // the line goes on by itself
    ASSERT_EQ(Story(), nullptr);
    auto* info = dynamic_cast<Popup_MissionStageInfo*>(Open("Popup_MissionStageInfo"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->nowMissionDataInfo->missionIndex, 50001);
    pump->Frames(30);
    const std::size_t before = server.requests().size();
    ASSERT_TRUE(engine::EventSystem::TryTap(info->btnClaim->gameObject()));
    Answered(before);
    EXPECT_EQ(server.requests().back().path, "/mission/reward");
    EXPECT_NE(server.requests().back().body.find("\"mission_idx\":50001"), std::string::npos);
    EXPECT_EQ(Record(50001), nullptr) << "a claimed sudden mission is gone";
    EXPECT_EQ(runs, 0) << "not before the notice is closed";
    auto* notice = Open("Popup_MissionRewardReceiveNotify");
    ASSERT_NE(notice, nullptr);
    auto* ok = engine::FindWidget<engine::Button>(notice->gameObject(), "_okButton");
    ASSERT_NE(ok, nullptr);
    pump->Frames(30);
    ASSERT_TRUE(engine::EventSystem::TryTap(ok->gameObject()));
    pump->Frames(30);
    EXPECT_EQ(Open("Popup_MissionStageInfo"), nullptr);
    EXPECT_EQ(runs, 1) << "the done action once: at the next step, not again at the hide";
    EXPECT_EQ(Story(), nullptr) << "a sudden claim asks for no next story";
    // The page's button shows the stage's own mission again.
    EXPECT_TRUE(MissionButtonShown());
    auto* page = FlowNavigationHelper::GetPageViewController<Skerry::ViewController>(Rivercast::ePageUi::InGame_Ui);
    ASSERT_NE(page, nullptr);
    auto* title = engine::FindWidget<engine::Text>(page->gameObject(), "Text_stageMissionTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, T("MissionTitle_1001", "MissionTitle"));
}

} // namespace

namespace {

TEST_F(MissionStoryTest, GivingUpRemovesTheMissionAndRedrawsThePagesButton) {
    FishTheFirstRiver(R"([{"type":0,"group_idx":1,"mission_idx":1001,"state":1,"count":0}])");
    ASSERT_TRUE(MissionButtonShown());
    auto* page = FlowNavigationHelper::GetPageViewController<Skerry::ViewController>(Rivercast::ePageUi::InGame_Ui);
    ASSERT_NE(page, nullptr);
    engine::EventSystem::Tap(*engine::FindChild(page->gameObject(), "Button_stageMissionInfo"));
    pump->Frames(5);
    auto* info = dynamic_cast<Popup_MissionStageInfo*>(Open("Popup_MissionStageInfo"));
    ASSERT_NE(info, nullptr);
    const std::size_t before = server.requests().size();
    engine::EventSystem::Tap(info->btnGiveUp->gameObject());
    Answered(before);
    EXPECT_EQ(server.requests().back().path, "/mission/giveup");
    EXPECT_NE(server.requests().back().body.find("\"mission_idx\":1001"), std::string::npos);
    EXPECT_EQ(Record(1001), nullptr);
    EXPECT_EQ(Open("Popup_MissionStageInfo"), nullptr);
    EXPECT_FALSE(MissionButtonShown());
}

} // namespace

namespace {

// A sudden mission claimed after a level-up opened a feature: the reward
// notice leads to the unlock guide first, the detail closes behind it. The
// page's done action runs once, when the detail closes, and not again when
// the guide is dismissed (which clears the waiting feature).
TEST_F(MissionStoryTest, ASuddenClaimWithTheUnlockGuideFirstRunsThePagesDoneActionOnce) {
    server.Route("POST", "/mission/reward",
                 testing::FakeResponse::Text(200, R"({"code":1000,"mission":{"type":3,"group_idx":1,"mission_idx":50001,)"
                                                  R"("state":3,"count":1},"reward_currencies":{"coin":0,"coral":0,"pearl":5,"hook":0},)"
                                                  R"("reward_items":[],"reward_exp":0})"));
    FishTheFirstRiver(R"([{"type":0,"group_idx":1,"mission_idx":1001,"state":1,"count":0},)"
                      R"({"type":3,"group_idx":1,"mission_idx":50001,"state":2,"count":1}])");
    auto* story = Story();
    ASSERT_NE(story, nullptr) << "the sudden mission's reward story";
    TypeOut(*story);
    auto* manager = MissionStageStoryManager::Instance();
    int runs = 0;
    manager->KeepDone([&runs, page = manager->DoneInHand()] {
        ++runs;
        if (page) page();
    });
    pump->Seconds(2.7);
    ASSERT_EQ(Story(), nullptr);
    auto* info = dynamic_cast<Popup_MissionStageInfo*>(Open("Popup_MissionStageInfo"));
    ASSERT_NE(info, nullptr);
    // A finger's tap once the object takes it (after a popup's show effect).
    auto TapWhenReady = [this](engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        engine::EventSystem::TapResult tapped;
        for (int frame = 0; frame < 200 && !(tapped = engine::EventSystem::TryTap(*go)); ++frame) pump->Frames(1);
        EXPECT_TRUE(tapped) << go->name() << " covered by " << tapped.coveredBy;
    };

    // The player of level 12 came from level 7: the level-up popup, as a
    // fight's result opens it, announces partner fishing (open from 8) and
    // leaves it waiting for the guide.
    Skerry::QX_PopupManager::PopupPlayerLevelUp(7, 1, nullptr);
    pump->Frames(30);
    ASSERT_NE(Open("Popup_LevelUp"), nullptr);
    TapWhenReady(engine::FindChild(Open("Popup_LevelUp")->gameObject(), "btnTrans"));
    pump->Frames(30);
    auto* unlocked = Open("Popup_MissionRewardReceiveNotify");
    ASSERT_NE(unlocked, nullptr) << "the feature's notice";
    TapWhenReady(engine::FindChild(unlocked->gameObject(), "_okButton"));
    pump->Frames(30);
    ASSERT_GT(Skerry::QX_DataManager::Instance().unlockContentsType, 0);
    ASSERT_EQ(Open("Popup_MissionRewardReceiveNotify"), nullptr);

    const std::size_t before = server.requests().size();
    ASSERT_TRUE(engine::EventSystem::TryTap(info->btnClaim->gameObject()));
    Answered(before);
    EXPECT_EQ(server.requests().back().path, "/mission/reward");
    auto* notice = Open("Popup_MissionRewardReceiveNotify");
    ASSERT_NE(notice, nullptr);
    pump->Frames(30);
    TapWhenReady(engine::FindChild(notice->gameObject(), "_okButton"));
    pump->Frames(30);
    auto* guide = Open("Popup_ContentsOpenGuide");
    ASSERT_NE(guide, nullptr) << "the unlock guide before the next step";
    EXPECT_EQ(Open("Popup_MissionStageInfo"), nullptr) << "the detail closed behind the guide";
    EXPECT_EQ(runs, 1) << "the done action ran as the detail closed";

    // Staying: the guide's next step has nothing left to run.
    TapWhenReady(engine::FindChild(guide->gameObject(), "btnCancel"));
    pump->Frames(30);
    EXPECT_EQ(Open("Popup_ContentsOpenGuide"), nullptr);
    EXPECT_EQ(runs, 1) << "not again after the guide";
    EXPECT_EQ(Skerry::QX_DataManager::Instance().unlockContentsType, 0);
    EXPECT_EQ(Story(), nullptr) << "a sudden claim asks for no next story";
    EXPECT_EQ(Record(50001), nullptr);
}

} // namespace

namespace {

// The first river's last mission claimed after a level-up opened a feature:
// the unlock guide comes first and the detail closes behind it without
// running the page's done action; dismissing the guide goes on to the next
// step, the stage-clear popup, which is handed that action.
TEST_F(MissionStoryTest, AStageClaimWithTheUnlockGuideFirstHandsThePagesDoneActionOn) {
    server.Route("POST", "/mission/reward",
                 testing::FakeResponse::Text(200, R"({"code":1000,"mission":{"type":0,"group_idx":2,"mission_idx":1002,)"
                                                  R"("state":3,"count":2},"reward_currencies":{"coin":0,"coral":0,"pearl":5,"hook":0},)"
                                                  R"("reward_items":[],"reward_exp":0})"));
    FishTheFirstRiver(R"([{"type":0,"group_idx":1,"mission_idx":1001,"state":3,"count":3},)"
                      R"({"type":0,"group_idx":2,"mission_idx":1002,"state":2,"count":2}])");
    auto* story = Story();
    ASSERT_NE(story, nullptr);
    // The page's action in hand, counted where it runs.
    auto* manager = MissionStageStoryManager::Instance();
    int runs = 0;
    manager->KeepDone([&runs, page = manager->DoneInHand()] {
        ++runs;
        if (page) page();
    });
    for (int line = 0; line < 5 && Story(); ++line) {
        TypeOut(*story);
        engine::EventSystem::Tap(story->btnNext->gameObject());
        pump->Frames(2);
    }
    pump->Frames(5);
    auto* info = dynamic_cast<Popup_MissionStageInfo*>(Open("Popup_MissionStageInfo"));
    ASSERT_NE(info, nullptr);
    auto TapWhenReady = [this](engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        engine::EventSystem::TapResult tapped;
        for (int frame = 0; frame < 200 && !(tapped = engine::EventSystem::TryTap(*go)); ++frame) pump->Frames(1);
        EXPECT_TRUE(tapped) << go->name() << " covered by " << tapped.coveredBy;
    };
    // As after a fight's level-up from 7: partner fishing waits for its guide.
    Skerry::QX_PopupManager::PopupPlayerLevelUp(7, 1, nullptr);
    pump->Frames(30);
    ASSERT_NE(Open("Popup_LevelUp"), nullptr);
    TapWhenReady(engine::FindChild(Open("Popup_LevelUp")->gameObject(), "btnTrans"));
    pump->Frames(30);
    ASSERT_NE(Open("Popup_MissionRewardReceiveNotify"), nullptr);
    TapWhenReady(engine::FindChild(Open("Popup_MissionRewardReceiveNotify")->gameObject(), "_okButton"));
    pump->Frames(30);
    ASSERT_GT(Skerry::QX_DataManager::Instance().unlockContentsType, 0);

    const std::size_t before = server.requests().size();
    TapWhenReady(&info->btnClaim->gameObject());
    Answered(before);
    ASSERT_NE(Open("Popup_MissionRewardReceiveNotify"), nullptr);
    pump->Frames(30);
    TapWhenReady(engine::FindChild(Open("Popup_MissionRewardReceiveNotify")->gameObject(), "_okButton"));
    pump->Frames(30);
    auto* guide = Open("Popup_ContentsOpenGuide");
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(Open("Popup_MissionStageInfo"), nullptr);
    EXPECT_EQ(runs, 0) << "kept for the next step, not run as the detail closed";

    TapWhenReady(engine::FindChild(guide->gameObject(), "btnCancel"));
    pump->Frames(30);
    auto* clear = dynamic_cast<Rivercast::Popup_StageClear*>(Open("Popup_StageClear"));
    ASSERT_NE(clear, nullptr) << "the stage is all clear";
    ASSERT_TRUE(clear->m_didOk) << "the page's action handed on";
    EXPECT_EQ(runs, 0);
    clear->m_didOk();
    EXPECT_EQ(runs, 1) << "it is the page's own action";
}

} // namespace

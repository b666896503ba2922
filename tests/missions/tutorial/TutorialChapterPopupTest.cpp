// The chapter popup on its own step rows: the highlight types (put up and
// removed), a row without a talk box, the next button's rules, the ends of a
// step group, and a chapter's first clear, replay and failed record against
// the loopback server.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/HttpClient.h"
#include "engine/SceneManager.h"
#include "engine/motion/Animator.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "fishing/scenery/story/StoryCharacter.h"
#include "missions/tutorial/Popup_TutorialChapter.h"
#include "missions/tutorial/Popup_TutorialIntro.h"
#include "missions/tutorial/Popup_TutorialReward.h"
#include "testing/TableLines.h"
#include "tests/missions/tutorial/TutorialFixture.h"

namespace {

using Cells = std::map<std::string, std::string>;
using Rivercast::FlowNavigationHelper;
using Rivercast::ePopupUi;

// Builds one table line from defaults that make a plain talking row, then lays the caller's cells
// over them. Row(2, 1, 2, {{"ChatImageId", "0"}}) gives story 102 in chapter 1, group 2, with the
// talk box turned off and "talk" kept.
std::string Row(int index, int chapter, int group, Cells more) {
    Cells cells{{"Index", std::to_string(index)},
                {"StoryId", std::to_string(100 + index)},
                {"TutorialChapterIndex", std::to_string(chapter)},
                {"StepGroupIndex", std::to_string(group)},
                {"ChatImageId", "1"},
                {"NpcAni", "talk"}};
    // Assignment replaces a default of the same key; an insert would keep the default and silently
    // drop the case's value.
    for (auto& [k, v] : more) cells[k] = v;
    return testing::TableLine<tb_TutorialChapter>(cells);
}

class ChapterPopupTest : public tutorial_test::TutorialTest {
protected:
    // The loaders are empty: the chapter-end tests wait for the active scene's name, not for
    // anything inside the scene.
    ChapterPopupTest() {
        engine::SceneManager::Register("Lobby", 3, [](engine::Scene) {});
        engine::SceneManager::Register("InGame", 4, [](engine::Scene) {});
    }

    // The chapter must be set before the group, because SetTutorialChapter takes just the group
    // number. The result can be null, so tests assert it before use.
    Popup_TutorialChapter* Open(int chapter, int group) {
        Manager().nowChapterIndex = chapter;
        Manager().SetTutorialChapter(group);
        pump.Frames(2);
        return Manager().tutorialChapter.get();
    }
    // Types the current row out.
    void Typed() { pump.Frames(120); }
    std::string Story(Popup_TutorialChapter* popup) const {
        return popup && popup->CurrentStoryText() ? popup->CurrentStoryText()->text : "<none>";
    }
    // Paths come in the order the server lists its requests. Tests compare the whole list, so an
    // extra or repeated request fails them too.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& r : server.requests()) paths.push_back(r.path);
        return paths;
    }
};

// ---------------------------------------------------------------- highlights

TEST_F(ChapterPopupTest, AButtonHighlightShowsTheCopyAtTheButtonAndFiresIt) {
    // A single row is both first and last of its group, so removing its highlight also ends the
    // group and arms its condition.
    testing::ReplaceTableRows("TutorialChapter",
                              {Row(1, 1, 1, {{"TutorialObjectType", "1"}, {"TutorialObjectName", "_fishingButton"},
                                             {"NextStepConditionType", "1"}, {"NextStepConditionCount", "1"},
                                             {"NextStepGroupIndex", "2"}})});
    auto* sceneButton = engine::GameObject::Create("_fishingButton");
    // The depth of 5 is there to be dropped: the copy is expected at the same x and y but at depth
    // 0.
    sceneButton->transform().SetPosition({120, 80, 5});
    int pressed = 0;
    // The listener stands in for the game's handler. Its report to the manager is what lets the
    // popup learn of the press; the counter shows that the tap on the copy reached the scene
    // button once.
    sceneButton->AddComponent<engine::Button>()->onClick.AddListener([&pressed] {
        ++pressed;
        TutorialManager::Instance()->OnClickTutorialObject(); // the real handler ends so
    });
    Manager().isTutorial = true;
    auto* popup = Open(1, 1);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isActiveTutorialButtonObject);
    // The test gives the button no canvas group, so the popup has to add one to hide it. The
    // button stays active and is made invisible through alpha alone.
    EXPECT_FLOAT_EQ(sceneButton->GetComponent<engine::CanvasGroup>()->alpha, 0) << "a canvas group was added";
    auto* copy = engine::FindChild(popup->gameObject(), "_fishingButton");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_FLOAT_EQ(copy->GetComponent<engine::CanvasGroup>()->alpha, 1);
    EXPECT_EQ(copy->transform().position(), engine::Vector3(120, 80, 0));

    // With the text typed out, a next that does nothing can't be mistaken for a skip of the
    // typing.
    Typed();
    popup->OnBtnNext(); // under a button highlight next does nothing
    EXPECT_TRUE(popup->IsVisible);
    EXPECT_EQ(Manager().nextTbTutorialChapter, nullptr);

    // The tap goes through the event system to the copy, not straight to the scene button's
    // onClick, so the forwarding between the two is tested as well.
    ASSERT_TRUE(engine::EventSystem::Tap(*copy));
    pump.Frames(2);
    EXPECT_EQ(pressed, 1) << "the copy fired the scene button";
    EXPECT_FLOAT_EQ(sceneButton->GetComponent<engine::CanvasGroup>()->alpha, 1);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(ChapterPopupOpen()) << "removing a game button highlight closes the popup";
    ASSERT_NE(Manager().nextTbTutorialChapter, nullptr) << "the group's last row is armed";
    EXPECT_EQ(Manager().nextTbTutorialChapter->Index, 1);
    EXPECT_FALSE(Manager().isTutorialChapter);
}

// A UI highlight moves the real object instead of showing a copy. Parent, sibling index and local
// position all have to come back when the highlight is removed.
TEST_F(ChapterPopupTest, AUiHighlightLiftsTheObjectAboveTheDimmingAndPutsItBack) {
    testing::ReplaceTableRows("TutorialChapter", {Row(1, 2, 1, {{"TutorialObjectType", "2"}, {"TutorialObjectName", "TensionGauge"}}),
                                                  Row(2, 2, 1, {})});
    auto* parent = engine::GameObject::Create("hud");
    // The gauge sits between two siblings so that its index of 1 means something: putting it back
    // at the end would give 2, at the start 0.
    engine::GameObject::Create("first")->transform().SetParent(&parent->transform(), false);
    auto* gauge = engine::GameObject::Create("TensionGauge");
    gauge->transform().SetParent(&parent->transform(), false);
    gauge->transform().SetLocalPosition({3, 4, 0});
    engine::GameObject::Create("last")->transform().SetParent(&parent->transform(), false);
    Manager().isTutorial = true;
    auto* popup = Open(2, 1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(gauge->transform().parent(), popup->targetObjectTutorialParent.get());
    // The flag is for button highlights. Here it stays false, which leaves next free to move on.
    EXPECT_FALSE(popup->isActiveTutorialButtonObject);
    Typed();
    popup->OnBtnNext(); // the next row removes the highlight
    EXPECT_EQ(gauge->transform().parent(), &parent->transform());
    EXPECT_EQ(gauge->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(gauge->transform().localPosition(), engine::Vector3(3, 4, 0));
    EXPECT_TRUE(popup->IsVisible);
}

// Like a button highlight this shows a copy inside the popup, but next removes it and no press is
// awaited. The second row gives the popup something to go on with.
TEST_F(ChapterPopupTest, ATutorialUiHighlightShowsTheCopyAndStaysOpenWhenRemoved) {
    testing::ReplaceTableRows("TutorialChapter",
                              {Row(1, 1, 3, {{"TutorialObjectType", "6"}, {"TutorialObjectName", "TutorialArrow_Reel"},
                                             {"TutorialObjectAni", "point"}}),
                               Row(2, 1, 3, {})});
    Manager().isTutorial = true;
    auto* popup = Open(1, 3);
    ASSERT_NE(popup, nullptr);
    auto* copy = engine::FindChild(popup->gameObject(), "TutorialArrow_Reel");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_FALSE(popup->isActiveTutorialButtonObject);
    Typed();
    popup->OnBtnNext();
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(popup->IsVisible);
}

// No scene object of that name is created. The flag must stay false, since next is ignored while a
// button highlight is active and the dialogue could then not be left.
TEST_F(ChapterPopupTest, AMissingHighlightedButtonIsLoggedAndTheDialogueGoesOn) {
    testing::ReplaceTableRows("TutorialChapter",
                              {Row(1, 1, 1, {{"TutorialObjectType", "1"}, {"TutorialObjectName", "_fishingButton"}})});
    Manager().isTutorial = true;
    auto* popup = Open(1, 1);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isActiveTutorialButtonObject);
    EXPECT_TRUE(log.Logged(engine::LogLevel::Error, "_fishingButton"));
    Typed();
    popup->OnBtnNext();
    EXPECT_FALSE(ChapterPopupOpen()) << "the group ends instead of waiting for a button that is not there";
}

// ---------------------------------------------------------------- rows and next

TEST_F(ChapterPopupTest, ARowWithoutTalkBoxShowsNoTextAndDoesNotAdvance) {
    // The middle row has no talk box but does name an object, which makes it a row that waits. The
    // third row is there to show that next does not run past it.
    testing::ReplaceTableRows("TutorialChapter",
                              {Row(1, 1, 2, {}),
                               Row(2, 1, 2, {{"ChatImageId", "0"}, {"TutorialObjectType", "4"}, {"TutorialObjectName", "list"}}),
                               Row(3, 1, 2, {})});
    Manager().isTutorial = true;
    auto* popup = Open(1, 2);
    ASSERT_NE(popup, nullptr);
    Typed();
    const std::string first = Story(popup);
    EXPECT_FALSE(first.empty());
    popup->OnBtnNext();
    EXPECT_EQ(popup->chatImageId, 0);
    // The index is 1 while the first row shows and would be 2 once a second talking row is up. A
    // row without a talk box leaves it at 1, so the next tap comes back to the same row.
    EXPECT_EQ(popup->storyProgressIndex, 1);
    // The active box is the one whose index equals chatImageId, so box 0 is on here and boxes 1
    // and 2 are off.
    for (int talkBox = 0; talkBox < 3; ++talkBox)
        EXPECT_EQ(popup->talkBoxInfo[talkBox]->gameObject().activeSelf(), talkBox == 0) << talkBox;
    popup->OnBtnNext(); // the same row again
    EXPECT_EQ(popup->storyProgressIndex, 1);
    EXPECT_EQ(popup->chatImageId, 0);
    EXPECT_TRUE(popup->IsVisible);
}

// The guide figure: the first partner's picture from the Story pool under
// the figure's canvas group, at (180, 0, 0) with unit scale and no rotation,
// showing each row's face and state; face 0 hides the face image, and a row
// without a figure ("0") fades it out, the picture kept for the next row.
TEST_F(ChapterPopupTest, TheGuideFigureShowsEachRowsFaceAndState) {
    // The three rows differ in one cell each: face 2, face 0, and a state of "0" for no figure.
    // The first two keep the default state "talk".
    testing::ReplaceTableRows("TutorialChapter", {Row(1, 1, 2, {{"NpcFace", "2"}}), Row(2, 1, 2, {{"NpcFace", "0"}}),
                                                  Row(3, 1, 2, {{"NpcAni", "0"}})});
    Manager().isTutorial = true;
    auto* popup = Open(1, 2);
    ASSERT_NE(popup, nullptr);
    auto* figure = popup->storyCharacter.get();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->gameObject().name(), "StoryCharacter_70001");
    EXPECT_EQ(figure->transform().parent(), &popup->canvasGroupNpc->transform());
    EXPECT_EQ(figure->transform().localPosition(), engine::Vector3(180, 0, 0));
    EXPECT_EQ(figure->transform().localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(figure->npcId, StoryCharacter::kTutorialCharacter);
    EXPECT_FLOAT_EQ(popup->canvasGroupNpc->alpha, 1);
    EXPECT_TRUE(figure->imageFace->gameObject().activeSelf()) << "face 2";
    EXPECT_EQ(figure->animator->GetCurrentAnimatorStateInfo().name, "talk");

    Typed();
    popup->OnBtnNext();
    // The pointer is compared, not the name, so a second picture spawned for the new row would be
    // noticed.
    EXPECT_EQ(popup->storyCharacter.get(), figure) << "one picture for the popup";
    EXPECT_FALSE(figure->imageFace->gameObject().activeSelf()) << "face 0 hides the face";

    Typed();
    popup->OnBtnNext();
    // The fade is on the canvas group above the figure, which is why the picture itself can be
    // kept.
    EXPECT_FLOAT_EQ(popup->canvasGroupNpc->alpha, 0) << "a row without the figure";
    EXPECT_FALSE(log.Logged(engine::LogLevel::Error, "StoryCharacter")) << "the picture is in the pool";
}

// With no box to read and no object to wait for, such a row would hold the player for nothing.
// Unlike the row with a highlighted object above, next leaves it and shows row 2.
TEST_F(ChapterPopupTest, ARowWithNeitherTalkBoxNorHighlightIsLoggedAndPassed) {
    testing::ReplaceTableRows("TutorialChapter", {Row(1, 1, 2, {{"ChatImageId", "0"}}), Row(2, 1, 2, {})});
    Manager().isTutorial = true;
    auto* popup = Open(1, 2);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(log.Logged(engine::LogLevel::Error, "neither a talk box nor a highlighted object"));
    popup->OnBtnNext();
    EXPECT_EQ(popup->chatImageId, 1) << "the next row shows";
}

TEST_F(ChapterPopupTest, NextDoesNothingOnAnEmptyTextAndSkipsWhileTyping) {
    testing::ReplaceTableRows("TutorialChapter", {Row(1, 1, 2, {}), Row(2, 1, 2, {})});
    Manager().isTutorial = true;
    auto* popup = Open(1, 2);
    ASSERT_NE(popup, nullptr);
    // Both the shown text and the typer are reset, because the popup has already run two frames
    // and may have typed something.
    popup->CurrentStoryText()->text.clear();
    popup->typer.Start(popup->typer.wholeText); // nothing typed yet
    popup->OnBtnNext();
    EXPECT_FALSE(popup->typer.bSkipTextAni) << "an empty text takes no tap";
    // Three frames are enough for some letters but not for the whole text. Had the typing
    // finished, next would move to row 2 instead of setting the skip.
    pump.Frames(3);
    ASSERT_FALSE(Story(popup).empty());
    popup->OnBtnNext();
    EXPECT_TRUE(popup->typer.bSkipTextAni);
    EXPECT_EQ(popup->storyProgressIndex, 1) << "a skip stays on the row";
    // The tap just sets the skip flag; the rest of the text appears when the typer next steps, so
    // frames must pass before the text is compared.
    pump.Frames(2);
    EXPECT_EQ(Story(popup), popup->typer.wholeText);
    // The text is whole by now, so this press advances, and the index goes from 1 to 2.
    popup->OnBackKey(); // the back key is next
    EXPECT_EQ(popup->storyProgressIndex, 2);
}

// ---------------------------------------------------------------- ends of a group

struct GroupEndCase {
    // One row makes up the whole group, and its cells alone decide how the group ends.
    const char* name;
    Cells last; // the last row's cells
    // Given both to the row and to Open, so the row is found whichever number a case needs.
    int group;
    bool popupStays;
    bool armed;
    // Compared as a whole and in order: an empty list means that the fishing screen must not be
    // called.
    std::vector<std::string> calls; // asked of the fishing screen
};

// The popup fixture is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class GroupEndTable : public ChapterPopupTest, public ::testing::WithParamInterface<GroupEndCase> {};

TEST_P(GroupEndTable, TheLastRowDecides) {
    const GroupEndCase& c = GetParam();
    testing::ReplaceTableRows("TutorialChapter", {Row(1, 1, c.group, c.last)});
    InTutorialFight(1);
    // The fight is frozen before the popup opens, so that a close which forgets to thaw it would
    // leave the scale at 0 and fail.
    engine::Time::SetTimeScale(0);
    auto* popup = Open(1, c.group);
    ASSERT_NE(popup, nullptr);
    Typed();
    popup->OnBtnNext();
    pump.Frame();
    EXPECT_EQ(ChapterPopupOpen(), c.popupStays);
    // Closing and thawing go together: a popup that stays keeps the scale at 0, one that closes
    // sets it to 1.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.popupStays ? 0.0f : 1.0f);
    EXPECT_EQ(Manager().nextTbTutorialChapter != nullptr, c.armed);
    EXPECT_EQ(Fishing().calls, c.calls);
}

// The first case has no condition, so nothing is armed. The next three close, thaw and arm their
// row, two of them with a call to the fishing screen. The last two name a button type to wait for:
// the popup stays, the fight stays frozen and nothing is armed.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupEndTable,
    ::testing::Values(
        GroupEndCase{"plain_closes_and_thaws", {}, 3, false, false, {}},
        GroupEndCase{"condition_is_armed", {{"NextStepConditionType", "3"}, {"NextStepConditionCount", "1"}}, 3, false, true, {}},
        GroupEndCase{"counted_condition_shows_the_panel_at_0",
                     {{"NextStepConditionType", "9"}, {"NextStepConditionCount", "3"}}, 4, false, true, {"panel on"}},
        GroupEndCase{"fish_lost_hint_restarts_the_cast",
                     {{"NextStepConditionType", "5"}, {"NextStepConditionCount", "1"}}, 110, false, true, {"restart cast"}},
        GroupEndCase{"list_button_waits_for_its_object",
                     {{"TutorialObjectType", "3"}, {"TutorialObjectName", "btnSelect"}}, 2, true, false, {}},
        GroupEndCase{"tutorial_button_waits", {{"TutorialObjectType", "5"}}, 2, true, false, {}}),
    [](const ::testing::TestParamInfo<GroupEndCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- chapter ends

TEST_F(ChapterPopupTest, AFirstClearRecordsTheChapterShowsTheRewardAndGoesToTheLobbyAfterChapterOne) {
    // LastStory marks the row that ends the chapter and not just the group, so next on it starts
    // the recording of the chapter.
    testing::ReplaceTableRows("TutorialChapter", {Row(1, 1, 7, {{"LastStory", "1"}})});
    // The answer's current_step becomes lastChapterIndex: chapter 1 is sent as step_idx 1 and the
    // server replies with 2.
    server.Route("POST", "/tutorialstepup",
                 testing::FakeResponse::Text(200, R"({"code":1000,"tutorial":{"idx":7,"current_step":2}})"));
    server.Route("POST", "/stage/select", testing::FakeResponse::Text(200, R"({"code":1000,"stage_idxes":[501]})"));
    InTutorialFight(1);
    auto* popup = Open(1, 7);
    ASSERT_NE(popup, nullptr);
    Typed();
    popup->OnBtnNext();
    ASSERT_TRUE(pump.UntilAnswered([] {
        return Rivercast::FlowNavigationHelper::HasPopup(ePopupUi::Popup_TutorialReward);
    }));
    EXPECT_EQ(Manager().lastChapterIndex, 2);
    EXPECT_FALSE(ChapterPopupOpen());
    // One request so far: the stage selection must wait until the reward popup is confirmed.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_NE(server.requests()[0].body.find(R"("step_idx":1)"), std::string::npos) << server.requests()[0].body;
    auto* reward = FlowNavigationHelper::GetPopupViewController<Popup_TutorialReward>(ePopupUi::Popup_TutorialReward);
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->IsCloseableAsBackKey()) << "no back key during the tutorial";
    EXPECT_NE(reward->textInfo->text.find("<color=#ffff00>"), std::string::npos);
    // Confirming the reward is what leaves the fight. The stage selection goes out and the Lobby
    // scene loads after it.
    reward->OnBtnOk();
    ASSERT_TRUE(pump.UntilAnswered([] { return engine::SceneManager::GetActiveScene().name() == "Lobby"; }));
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/tutorialstepup", "/stage/select"}));
    EXPECT_TRUE(Manager().isTutorialPrologue) << "the lobby plays the prologue";
    EXPECT_FALSE(Manager().isTutorial);
    EXPECT_EQ(Skerry::QX_DataManager::Instance().inGameType, Skerry::QX_Enum::eInGameType::None);
    // Just the presence of each call is checked, since the leaving may ask other things of the
    // screen and the order is not fixed here.
    for (const char* call : {"stop sounds", "water trail", "cast readout"})
        EXPECT_NE(std::find(Fishing().calls.begin(), Fishing().calls.end(), call), Fishing().calls.end()) << call;
}

// Nothing is recorded for a chapter already passed: the path list holds the stage selection alone,
// and no reward has to be confirmed on the way.
TEST_F(ChapterPopupTest, AReplayFinishesAtOnceToTheStageList) {
    testing::ReplaceTableRows("TutorialChapter", {Row(1, 2, 3, {{"LastStory", "1"}})});
    server.Route("POST", "/stage/select", testing::FakeResponse::Text(200, R"({"code":1000,"stage_idxes":[501]})"));
    InTutorialFight(2);
    // A last chapter of 4 lies beyond chapter 2, which makes this a replay. It is set after
    // InTutorialFight so that the fight's set-up can't overwrite it.
    Manager().lastChapterIndex = 4;
    auto* popup = Open(2, 3);
    ASSERT_NE(popup, nullptr);
    Typed();
    popup->OnBtnNext();
    ASSERT_TRUE(pump.UntilAnswered([] { return engine::SceneManager::GetActiveScene().name() == "Lobby"; }));
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/stage/select"}));
    EXPECT_FALSE(Manager().isTutorialPrologue);
    EXPECT_FALSE(Manager().isGoToLobby);
    EXPECT_EQ(Manager().lastChapterIndex, 4);
}

TEST_F(ChapterPopupTest, AFailedRecordChangesNothingAndNextSendsItAgain) {
    testing::ReplaceTableRows("TutorialChapter", {Row(1, 2, 3, {{"LastStory", "1"}})});
    // The first answer is an HTTP 200 as well, so the failure has to be read from the code in the
    // body. The second one succeeds and moves the chapter to 3.
    server.RouteSequence("POST", "/tutorialstepup",
                         {testing::FakeResponse::Text(200, R"({"code":1050})"),
                          testing::FakeResponse::Text(200, R"({"code":1000,"tutorial":{"current_step":3}})")});
    InTutorialFight(2);
    auto* popup = Open(2, 3);
    ASSERT_NE(popup, nullptr);
    Typed();
    popup->OnBtnNext();
    // The server holding the request is not the answer handled: wait for both.
    ASSERT_TRUE(pump.UntilAnswered(
        [this] { return server.requests().size() == 1 && engine::HttpClient::Instance().inFlight() == 0; }));
    // The extra frames give a wrongly opened reward or a late close time to show before the checks
    // that nothing has changed.
    pump.Frames(30);
    EXPECT_EQ(Manager().lastChapterIndex, 2);
    EXPECT_TRUE(popup->IsVisible) << "the popup stays on its last row";
    EXPECT_FALSE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_TutorialReward));
    // The popup is still on its last row, so the same tap repeats the request; no separate retry
    // is needed.
    popup->OnBtnNext();
    ASSERT_TRUE(pump.UntilAnswered([] { return Rivercast::FlowNavigationHelper::HasPopup(ePopupUi::Popup_TutorialReward); }));
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(Manager().lastChapterIndex, 3);
}

// Open's result is not used, as no popup is expected. The error alone would not do: a fight left
// at scale 0 with no popup on screen could not go on.
TEST_F(ChapterPopupTest, AGroupWithoutRowsIsLoggedAndThawsTheFight) {
    InTutorialFight(1);
    engine::Time::SetTimeScale(0);
    Open(1, 42);
    EXPECT_FALSE(ChapterPopupOpen());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(Manager().isTutorialChapter);
    EXPECT_TRUE(log.Logged(engine::LogLevel::Error, "has no step group 42"));
}

TEST_F(ChapterPopupTest, TheDeveloperSwitchAdvancesLocallyWithoutTheServer) {
    // The second row belongs to chapter 1, group 1. It is not used by the first half, but the
    // intro at the end needs it to open that chapter's popup.
    testing::ReplaceTableRows("TutorialChapter", {Row(1, 2, 3, {{"LastStory", "1"}}), Row(2, 1, 1, {})});
    Skerry::QX_App::Instance()->isTutorialTest = true;
    InTutorialFight(2);
    auto* popup = Open(2, 3);
    ASSERT_NE(popup, nullptr);
    Typed();
    popup->OnBtnNext();
    pump.Frames(2);
    EXPECT_TRUE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_TutorialReward));
    // The step from 2 to 3 is made on the client, as no route is registered and the request list
    // must stay empty.
    EXPECT_EQ(Manager().lastChapterIndex, 3);
    EXPECT_TRUE(server.requests().empty());

    // The intro records nothing either and starts chapter 1.
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_TutorialIntro);
    pump.Frames(2);
    auto* intro = FlowNavigationHelper::GetPopupViewController<Popup_TutorialIntro>(ePopupUi::Popup_TutorialIntro);
    ASSERT_NE(intro, nullptr);
    // Each round types a page out, takes next and lets the change settle. The limit of 12 makes an
    // intro that does not close fail the check below instead of looping forever.
    for (int page = 0; page < 12 && intro->IsVisible; ++page) {
        pump.Frames(120);
        intro->OnBtnNext();
        pump.Frames(2);
    }
    EXPECT_FALSE(intro->IsVisible);
    // The intro sets the chapter to 1 even though the first half had left it at 3.
    EXPECT_EQ(Manager().lastChapterIndex, 1);
    EXPECT_EQ(Manager().nowChapterIndex, 1);
    EXPECT_TRUE(ChapterPopupOpen());
    EXPECT_TRUE(server.requests().empty());
}

} // namespace

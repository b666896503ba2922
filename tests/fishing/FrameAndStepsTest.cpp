// The fishing page's frame order, its timed steps and the scene's entry.
#include "FishingFixture.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/motion/CameraRig.h"
#include "fishing/InGame_LineRender.h"
#include "fishing/InGame_SceneMain.h"
#include "fishing/QX_Camera.h"
#include "framework/QX_DataManager.h"
#include "player/PlayerData.h"
#include "missions/tutorial/TutorialManager.h"

namespace fishing_test {
namespace {

using Rivercast::eInGameFrameOrder;
using Rivercast::eInGameStatus;
using Rivercast::eStepTaskType;
using Rivercast::RC_InGame_Ui;

// Notes its name in a shared journal when the page runs it.
class JournalActor : public engine::Component, public Rivercast::IInGameFrameActor {
public:
    // The journal is used without a check, so it must be set before the first frame in which the
    // page runs this actor. MakeActor sets it before registering the actor.
    void FrameUpdate() override { journal->push_back(name); }
    std::shared_ptr<std::vector<std::string>> journal;
    std::string name;
};

// Works on a bare page component without loading the fishing scene, so the actors registered by a
// test are the ones that write to the journal.
class FrameOrderTest : public FishingTest {
protected:
    RC_InGame_Ui* MakePage() { return engine::GameObject::Create("InGame_Ui")->AddComponent<RC_InGame_Ui>(); }
    JournalActor* MakeActor(RC_InGame_Ui& page, eInGameFrameOrder slot, const std::string& name) {
        auto* actor = engine::GameObject::Create(name)->AddComponent<JournalActor>();
        actor->journal = journal;
        actor->name = name;
        // The page is handed a reference, while the actor still belongs to its own game object.
        // Disabling, deactivating or destroying that object is therefore how the tests take an
        // actor out of the order.
        page.SetFrameActor(slot, *actor);
        return actor;
    }
    // One vector shared by the fixture and its actors. Tests empty it with clear(); putting a new
    // vector here would leave existing actors writing to the old one.
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
};

TEST_F(FrameOrderTest, ActorsRunInTheFrameOrderWhateverTheirCreationOrder) {
    RC_InGame_Ui* page = MakePage();
    // Made in reverse: the engine's own order would be rod first.
    MakeActor(*page, eInGameFrameOrder::Rod, "rod");
    MakeActor(*page, eInGameFrameOrder::FishInfo, "fishInfo");
    MakeActor(*page, eInGameFrameOrder::Cast, "cast");
    MakeActor(*page, eInGameFrameOrder::Tension, "tension");
    MakeActor(*page, eInGameFrameOrder::PredatorFish, "predator");
    MakeActor(*page, eInGameFrameOrder::Fish, "fish");
    pump->Frame();
    // Drops what the first frame wrote, so the comparison covers one frame after all actors have
    // started. An actor run twice, once by the engine and once by the page, would show up as a
    // repeated name.
    journal->clear();
    pump->Frame();
    EXPECT_EQ(*journal, (std::vector<std::string>{"fish", "predator", "tension", "cast", "fishInfo", "rod"}));
}

TEST_F(FrameOrderTest, AnActorRunsOnlyWhenTheEngineWouldUpdateIt) {
    RC_InGame_Ui* page = MakePage();
    // Starts the page alone first, so the next frame tests actors that join a page already
    // running.
    pump->Frame();
    auto* fish = MakeActor(*page, eInGameFrameOrder::Fish, "fish");
    auto* tension = MakeActor(*page, eInGameFrameOrder::Tension, "tension");
    auto* rod = MakeActor(*page, eInGameFrameOrder::Rod, "rod");
    // Added after this frame's start stage began: not started, not run.
    journal->clear();
    pump->Frame();
    EXPECT_EQ(*journal, (std::vector<std::string>{"fish", "tension", "rod"})) << "started in this frame's start stage";

    // The two ways of switching off are tried side by side: the component disabled, and its whole
    // game object made inactive. Both actors stay registered with the page, which has to skip
    // them.
    tension->SetEnabled(false);
    rod->gameObject().SetActive(false);
    journal->clear();
    pump->Frame();
    EXPECT_EQ(*journal, std::vector<std::string>{"fish"});

    engine::Destroy(&fish->gameObject());
    // Gives the destroyed object a frame to go away before the journal is cleared and checked.
    // Tension and rod are still off, so an empty journal shows that the page no longer runs the
    // fish.
    pump->Frame();
    journal->clear();
    pump->Frame();
    EXPECT_TRUE(journal->empty());
}

TEST_F(FrameOrderTest, AnActorAddedDuringTheUpdateWaitsForItsStart) {
    RC_InGame_Ui* page = MakePage();
    // The fish's own work makes the predator, as a predation does.
    class Spawner : public engine::Component, public Rivercast::IInGameFrameActor {
    public:
        // Registers the predator while the page is in the middle of its frame order. The
        // predator's slot comes after the fish's, so a page that did not check for the start would
        // run it in this same frame.
        void FrameUpdate() override {
            journal->push_back("fish");
            // Without this guard a new predator would be made on each update and take the slot
            // again.
            if (made) return;
            made = true;
            auto* predator = engine::GameObject::Create("predator")->AddComponent<JournalActor>();
            predator->journal = journal;
            predator->name = "predator";
            page->SetFrameActor(eInGameFrameOrder::PredatorFish, *predator);
        }
        std::shared_ptr<std::vector<std::string>> journal;
        RC_InGame_Ui* page = nullptr;
        bool made = false;
    };
    auto* fish = engine::GameObject::Create("fish")->AddComponent<Spawner>();
    fish->journal = journal;
    fish->page = page;
    page->SetFrameActor(eInGameFrameOrder::Fish, *fish);
    // The fish starts and updates within this frame and creates the predator, whose own start
    // comes in the next frame. Hence "fish" alone now, and both names one frame later.
    pump->Frame();
    EXPECT_EQ(*journal, std::vector<std::string>{"fish"});
    journal->clear();
    pump->Frame();
    EXPECT_EQ(*journal, (std::vector<std::string>{"fish", "predator"}));
}

// ---------------------------------------------------------------- timed steps

class StepTaskTest : public FrameOrderTest {};

// What counts is the status at the moment the step falls due, not the one in which it was set.
// After a catch, an escape, a failure or a landing the step must not pull the page back to Biting;
// during a predation or a fight it still runs.
TEST_F(StepTaskTest, AStepFallingDueAfterTheAttemptEndedIsDroppedOthersRun) {
    struct Case {
        eInGameStatus dueIn;
        bool runs;
    };
    for (const Case& c : {Case{eInGameStatus::Fish_catch, false}, Case{eInGameStatus::Fish_escape, false},
                          Case{eInGameStatus::Fail, false}, Case{eInGameStatus::Landing, false},
                          Case{eInGameStatus::Predation, true}, Case{eInGameStatus::Fighting, true}}) {
        RC_InGame_Ui* page = MakePage();
        pump->Frame();
        page->nowStatus = eInGameStatus::Fighting;
        // Due after 0.5 s; the 0.6 s pumped below go past that with some margin. A dropped step
        // shows as the status staying at dueIn.
        page->SetStepTask(eStepTaskType::InvokeSetBiting, 0.5f);
        page->nowStatus = c.dueIn; // the status change does not cancel it
        pump->Seconds(0.6);
        EXPECT_EQ(page->nowStatus, c.runs ? eInGameStatus::Biting : c.dueIn) << engine::EnumName(c.dueIn);
        // The next case makes its own page, so this one is removed with a frame to finish, and no
        // step of it can reach into the next case.
        engine::Destroy(&page->gameObject());
        pump->Frame();
    }
}

TEST_F(StepTaskTest, StepsWaitScaledTime) {
    RC_InGame_Ui* page = MakePage();
    pump->Frame();
    page->nowStatus = eInGameStatus::Bite_ready;
    // At a tenth of normal speed, 0.1 s of game time takes 1 s on the pump's clock. After 0.9 s
    // the step is not due yet, and after 1.1 s, or 0.11 s of game time, it has run. A step on
    // unscaled time would fire within the first 0.9 s.
    engine::Time::SetTimeScale(0.1f);
    page->SetStepTask(eStepTaskType::InvokeHideWhiteFadeEffect, 0.0f);
    page->SetStepTask(eStepTaskType::InvokeSetBiteAction, 0.1f);
    pump->Seconds(0.9);
    EXPECT_EQ(page->nowStatus, eInGameStatus::Bite_ready) << "0.09 s of game time so far";
    pump->Seconds(0.2);
    EXPECT_EQ(page->nowStatus, eInGameStatus::Bite_action);
    engine::Time::SetTimeScale(1.0f);
}

// ---------------------------------------------------------------- the line's curve

TEST(LineCurveTest, PointsOneUnitApartAlongTheChordWithTheEndsExact) {
    using engine::Vector3;
    // The number of points is the whole part of the length plus one: 1.9 gives 2 points and 10.5
    // gives 11. The chord runs along z, so z alone tells where a point lies.
    struct Case {
        float length;
        std::size_t points;
    };
    for (const Case& c : {Case{0.5f, 1}, Case{1.0f, 2}, Case{1.9f, 2}, Case{2.0f, 3}, Case{10.5f, 11}}) {
        const Vector3 s(1, 2, 3), e(1, 2, 3 + c.length);
        const auto points = Rivercast::InGame_LineRender::ComputeLine(s, e, 5.0f);
        ASSERT_EQ(points.size(), c.points) << c.length;
        EXPECT_EQ(points.back().z, e.z);
        // A line shorter than one unit has a single point, and that point is the end, so there is
        // no start to compare.
        if (c.points > 1) {
            EXPECT_EQ(points.front().z, s.z);
        }
    }
    // Lifted by a positive parameter, lowered by a negative one, symmetric.
    const auto up = Rivercast::InGame_LineRender::ComputeLine({0, 0, 0}, {0, 0, 10}, 5.0f);
    const auto down = Rivercast::InGame_LineRender::ComputeLine({0, 0, 0}, {0, 0, 10}, -5.0f);
    ASSERT_EQ(up.size(), 11u);
    EXPECT_GT(up[5].y, 0.0f);
    EXPECT_LT(down[5].y, 0.0f);
    // Points 2 and 8 both lie 3 units from the middle of the 10 unit chord, so their lift must
    // match.
    EXPECT_NEAR(up[2].y, up[8].y, 1e-4f);
    // The middle is lifted by a * cosh(half / a) - a. With half the chord 5 and the parameter a =
    // 5 that is 5 * cosh(1) - 5, about 2.72.
    EXPECT_NEAR(up[5].y, 5.0f * std::cosh(1.0f) - 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(up[3].z, 3.0f);
    // A zero parameter is the straight chord, not a division by zero.
    for (const auto& p : Rivercast::InGame_LineRender::ComputeLine({0, 0, 0}, {0, 0, 4}, 0.0f)) EXPECT_EQ(p.y, 0.0f);
}

// ---------------------------------------------------------------- the scene's entry

class SceneEntryTest : public FishingTest {};

TEST_F(SceneEntryTest, ANewStageRunsTheIntroToTheReadyButtons) {
    Skerry::QX_DataManager::Instance().isInGameStartSunglasses = true;
    RC_InGame_Ui* page = EnterFishing();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->nowStatus, eInGameStatus::Fishing_Prepare_Delay);
    // Entering the scene uses the flag up, so a later entry does not play the intro again unless
    // someone sets it anew.
    EXPECT_FALSE(Skerry::QX_DataManager::Instance().isInGameStartSunglasses);
    // 1 + 1.2 + 1 + 1.3 + 0.8 + 0.5 + 1.5 + 0.8 s of intro steps.
    pump->Seconds(8.0);
    // The steps add up to 8.1 s. At 8.0 s the last one is still pending, and 0.2 s more carries
    // the page past it, so both checks together pin the total length.
    EXPECT_EQ(page->nowStatus, eInGameStatus::Fishing_Hifive_3);
    pump->Seconds(0.2);
    EXPECT_EQ(page->nowStatus, eInGameStatus::Fishing_Hifive_end);
}

TEST_F(SceneEntryTest, TheSameStageAgainStartsAtTheCastWithTheCastCamera) {
    Skerry::QX_DataManager::Instance().isInGameStartSunglasses = false;
    RC_InGame_Ui* page = EnterFishing();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->nowStatus, eInGameStatus::Cast_ready);
    auto* camera = Skerry::QX_Camera::Instance();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->ActiveMotor(), static_cast<int>(Skerry::eCameraAni::CastReady));
    EXPECT_TRUE(page->rod);
    EXPECT_TRUE(page->npc);
    EXPECT_TRUE(page->originFishParent);
    // Warnings are tolerated here; an entry that logs an error fails, with the logged text as the
    // message.
    for (const auto& line : log.lines) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(SceneEntryTest, ASavedListIndexOutsideTheStageListPlaysTheFirstStage) {
    Skerry::QX_DataManager::Instance().isInGameStartSunglasses = false;
    // Must be saved before the scene is entered, since the stage is chosen on entry. The fixture
    // lists two stages, 101 and 102, so 7 lies outside the list.
    PlayerData::SaveLastPlayStageListIndex(7);
    RC_InGame_Ui* page = EnterFishing();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "stage list index 7"));
    auto* main = engine::FindObjectOfType<Rivercast::InGame_SceneMain>();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->map);
    // rfind with position 0 tests for a prefix, so the map object's name may carry a suffix after
    // "World_101".
    EXPECT_EQ(main->map->gameObject().name().rfind("World_101", 0), 0u) << main->map->gameObject().name();
}

} // namespace
} // namespace fishing_test

namespace fishing_test {
namespace {

class BackKeyTest : public FishingTest {};

// At the cast the key opens the menu, in a cup as well. In a fight it opens the pause popup,
// provided the fishing buttons are shown and it is neither a cup nor tutorial chapter 1. A moving
// partner view or a failed attempt opens nothing.
TEST_F(BackKeyTest, TheBackKeyByStatusAndType) {
    using Rivercast::ePopupUi;
    using Rivercast::FlowNavigationHelper;
    using Type = Skerry::QX_Enum::eInGameType;
    enum class Opens { Nothing, Menu, Pause };
    struct Case {
        const char* name;
        eInGameStatus status;
        Type type;
        bool fishingButtons;
        Rivercast::eInGamePartnerViewStatus view;
        int tutorialChapter; // 0: no tutorial
        Opens opens;
    };
    using View = Rivercast::eInGamePartnerViewStatus;
    const Case cases[] = {
        {"cast", eInGameStatus::Cast_ready, Type::Stage, false, View::Cast_Ready, 0, Opens::Menu},
        {"fight", eInGameStatus::Fighting, Type::Stage, true, View::Cast_Ready, 0, Opens::Pause},
        {"fight, no buttons", eInGameStatus::Fighting, Type::Stage, false, View::Cast_Ready, 0, Opens::Nothing},
        {"cup fight", eInGameStatus::Fighting, Type::MasterCup, true, View::Cast_Ready, 0, Opens::Nothing},
        {"cup cast", eInGameStatus::Cast_ready, Type::MasterCup, false, View::Cast_Ready, 0, Opens::Menu},
        {"moving view", eInGameStatus::Cast_ready, Type::Stage, false, View::Moving_View, 0, Opens::Nothing},
        {"failure", eInGameStatus::Fail, Type::Stage, true, View::Cast_Ready, 0, Opens::Nothing},
        {"tutorial chapter 1", eInGameStatus::Fighting, Type::Tutorial, true, View::Cast_Ready, 1, Opens::Nothing},
        {"tutorial chapter 2", eInGameStatus::Fighting, Type::Tutorial, true, View::Cast_Ready, 2, Opens::Pause},
        {"secret fight", eInGameStatus::Fighting, Type::Secret, true, View::Cast_Ready, 0, Opens::Pause},
    };
    AddTestPopup("InGame_PopupMenu");
    AddTestPopup("InGame_PopupPause");
    // Skips the intro, whose timed steps would otherwise go on changing nowStatus while the cases
    // set it by hand.
    Skerry::QX_DataManager::Instance().isInGameStartSunglasses = false;
    RC_InGame_Ui* page = EnterFishing();
    ASSERT_NE(page, nullptr);
    for (const Case& c : cases) {
        Skerry::QX_DataManager::Instance().inGameType = c.type;
        TutorialManager::Instance()->isTutorial = c.tutorialChapter > 0;
        TutorialManager::Instance()->nowChapterIndex = c.tutorialChapter;
        page->nowStatus = c.status;
        page->partnerViewStatus = c.view;
        page->uiButtons_Fishing->SetActive(c.fishingButtons);
        // Switched on for every case, so a button hidden by an earlier case cannot be the reason
        // why nothing opens.
        engine::FindChild(page->gameObject(), "Button_Pause")->SetActive(true);
        page->OnBackKey();
        pump->Frames(3);
        // Both popups are checked in every case, so opening the wrong one fails as well as opening
        // none.
        EXPECT_EQ(FlowNavigationHelper::HasPopup(ePopupUi::InGame_PopupMenu), c.opens == Opens::Menu) << c.name;
        EXPECT_EQ(FlowNavigationHelper::HasPopup(ePopupUi::InGame_PopupPause), c.opens == Opens::Pause) << c.name;
        // Clears the popup layer, and the frames after it let the closing finish, so a popup of
        // this case is not counted in the next. In the cases that open nothing, the pops meet a
        // layer without these popups.
        FlowNavigationHelper::Pop(FlowNavigationHelper::UiLayer::Popup);
        FlowNavigationHelper::Pop(FlowNavigationHelper::UiLayer::Popup);
        pump->Frames(10);
    }
}

} // namespace
} // namespace fishing_test

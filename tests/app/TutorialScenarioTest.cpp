// A new account in the whole client, in-process on the virtual clock, against
// the loopback game server answering from the new-account scenario: the intro
// typed and recorded, chapter 1 in the lobby, the highlighted fishing button
// to the stage list, then a stand-in fishing screen reporting the chapter's
// events, the chapter recorded, the reward, "/stage/select" and the lobby
// with the prologue, whose end reruns the lobby's entry. One golden trace of the
// requests, the screens pushed and the time scale, compared whole; and
// chapter 3, where a lost fish restarts the cast before the landed one ends
// the chapter.
//
// Every wait is bounded by a frame cap and fails with what it waited for and
// the trace so far, so a tutorial that stalls shows where instead of holding
// the suite.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ClientSetup.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/services/HeadlessGameSignIn.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/PopupViewController.h"
#include "framework/screens/ScreenTemplates.h"
#include "startup/CertificationViewController.h"
#include "missions/tutorial/ITutorialScreens.h"
#include "missions/tutorial/Popup_TutorialChapter.h"
#include "missions/tutorial/Popup_TutorialIntro.h"
#include "missions/tutorial/Popup_TutorialReward.h"
#include "missions/tutorial/TutorialManager.h"
#include "testing/FakeHttpServer.h"
#include "testing/FramePump.h"
#include "testing/GameScenario.h"
#include "testing/GoldenTrace.h"
#include "tests/app/ScenarioClient.h"

namespace {

namespace fs = std::filesystem;
using Rivercast::FlowNavigationHelper;
using Rivercast::ePopupUi;
using Cond = eTutorialNextConditionType;

// The fishing screen as the tutorial sees it, standing in for the real page:
// what the tutorial asks of it goes into the trace.
class StandInFishing : public engine::Component, public ITutorialInGameUi {
public:
    std::function<void(const std::string&)> note;
    void SetTutorialInfoActive(bool on) override { Note(on ? "panel shown" : "panel hidden"); }
    void SetTutorialConditionCount(int count) override { Note("panel " + std::to_string(count)); }
    bool IsFighting() const override { return false; }
    void StopAllSound() override {}
    void DespawnFishMoveWaterEffect() override {}
    void AllDeSpawn() override {}
    void GoRestart() override { Note("restart the cast"); }
    void CameraControllerShake(float, float) override {}

private:
    void Note(const std::string& line) {
        if (note) note(line);
    }
};

// Frames a wait may take before it fails: far above what any step needs (a
// step group types its lines in well under 200 frames).
constexpr int kFrameCap = 1500;

class TutorialScenarioTest : public app_test::ScenarioClientTest {
protected:
    TutorialScenarioTest()
        : ScenarioClientTest(app_test::SourceRoot() / "testing" / "scenarios" / "new-account.json", "rc-tutorial") {}

    void Start() { StartClient(std::make_shared<engine::HeadlessGameSignIn>(), app_test::kEntryStandInPopups); }

    // Frames (real time passing for the loopback server) until done, at most
    // kFrameCap frames that move the clock.
    bool RunUntil(const std::function<bool()>& done, int frames = kFrameCap) {
        return pump->UntilAnswered(
            [&] {
                Trace();
                return done();
            },
            frames, 60);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            pump->Frame();
            Trace();
        }
    }
    // What happened since the last look: screens pushed (a chapter popup with
    // its chapter and group), requests sent (with their step), scene changes
    // and the time scale.
    void Trace() {
        // Causes before what they cause: a request before what its answer
        // opens, the time scale before the group that a freeze opens.
        const auto all = server.requests();
        for (; seen < all.size(); ++seen) {
            std::string line = "request " + all[seen].path;
            const auto body = nlohmann::json::parse(all[seen].body, nullptr, false);
            if (body.is_object() && body.contains("step_idx")) line += " step_idx " + body["step_idx"].dump();
            Note(line);
        }
        const float scale = engine::Time::timeScale();
        if (scale != lastScale) Note("time scale " + std::to_string(static_cast<int>(scale)));
        lastScale = scale;
        const std::string scene = engine::SceneManager::GetActiveScene().name();
        if (scene != lastScene) Note("scene " + scene);
        lastScene = scene;
        std::vector<engine::GameObject*> now;
        for (const auto& entry : engine::ScreenStack::OpenScreens()) {
            auto* root = entry.root.get();
            now.push_back(root);
            if (std::find(open.begin(), open.end(), root) != open.end()) continue;
            std::string line = "push " + entry.name;
            if (auto* chapter = root ? root->GetComponent<Popup_TutorialChapter>() : nullptr;
                chapter && !chapter->tbTutorialChapterList.empty())
                line += " " + std::to_string(chapter->tbTutorialChapterList.front()->TutorialChapterIndex) + "/" +
                        std::to_string(chapter->tbTutorialChapterList.front()->StepGroupIndex);
            Note(line);
        }
        open = now;
    }
    void Note(const std::string& line) { trace.push_back(line); }
    std::string Dump() const {
        std::ostringstream out;
        for (const auto& line : trace) out << "  " << line << "\n";
        return out.str();
    }
    // The lines that matter to the tutorial's road (the lobby's other
    // requests go out side by side, in no fixed order, and are left out).
    std::vector<std::string> Road() const {
        std::vector<std::string> road;
        for (const auto& line : trace) {
            if (line.rfind("request ", 0) == 0 && line.find("/tutorialstepup") == std::string::npos &&
                line.find("/stage/select") == std::string::npos && line.find("/lobby") == std::string::npos &&
                line.find("/atdnc") == std::string::npos)
                continue;
            if (line.rfind("push ", 0) == 0 && line.find("Popup_Tutorial") == std::string::npos &&
                line.find("SelectMap_Ui") == std::string::npos && line.find("Popup_Attendance") == std::string::npos &&
                line.find("Lobby_Ui") == std::string::npos)
                continue;
            road.push_back(line);
        }
        return road;
    }

    // The road against its golden trace (tests/app/traces/<name>.csv).
    std::string CompareRoad(const std::string& name) const {
        testing::GoldenTrace golden("tests/app/traces/" + name + ".csv", {"n", "event"}, app_test::SourceRoot());
        int n = 0;
        for (const auto& line : Road()) golden.Row().Set("n", ++n).Set("event", line);
        return golden.Finish();
    }

    static bool Open(ePopupUi popup) { return FlowNavigationHelper::HasPopup(popup); }
    static TutorialManager& Tutorial() { return *TutorialManager::Instance(); }
    static Popup_TutorialChapter* Chapter() {
        auto* popup = Tutorial().tutorialChapter.get();
        return popup && popup->IsVisible ? popup : nullptr;
    }
    // Taps next through the open chapter popup's group until it closes;
    // fails when it stays (a button highlight or a record that never ends).
    void NextThroughGroup(const std::string& what) {
        auto* popup = Chapter();
        ASSERT_NE(popup, nullptr) << what << ": no chapter popup is open\n" << Dump();
        for (int tap = 0; tap < 12 && popup->IsVisible; ++tap) {
            ASSERT_TRUE(RunUntil([popup] { return !popup->IsVisible || popup->typer.IsComplete(); }, 300))
                << what << ": the line does not finish typing\n"
                << Dump();
            popup->OnBtnNext();
            Frames(1);
        }
        ASSERT_FALSE(popup->IsVisible) << what << ": the group does not end\n" << Dump();
    }
    // The stand-in fishing screen, handed to the tutorial as the page is.
    StandInFishing& Fishing() {
        if (!fishing) {
            auto* go = engine::GameObject::Create("StandInFishing");
            engine::DontDestroyOnLoad(go);
            fishing = go->AddComponent<StandInFishing>();
            // What the tutorial did before it asked is traced first.
            fishing->note = [this](const std::string& line) {
                Trace();
                Note(line);
            };
            // The page's tension gauge, which a step lifts above the dimming.
            engine::GameObject::Create("TensionGauge")->transform().SetParent(&go->transform(), false);
        }
        Tutorial().SetInGame(engine::Ref<ITutorialInGameUi>(fishing.get(), *fishing));
        return *fishing;
    }
    void Report(Cond type) {
        Note("report " + std::to_string(static_cast<int>(type)));
        Tutorial().CheckTutorialCondition(type, 1);
        Trace();
        Frames(2);
    }
    // A chapter started from the stage list's chapter button, played on the
    // stand-in (what the button does before the fishing scene takes over).
    void StartFromChapterButton(int chapter) {
        Skerry::QX_DataManager::Instance().inGameType = Skerry::QX_Enum::eInGameType::Tutorial;
        if (Tutorial().isTutorial)
            Tutorial().OnClickTutorialObject();
        else
            Tutorial().ArmChapterStep(chapter, chapter == 1 ? 2 : 1);
        Fishing();
    }
    // Taps OK on the reward popup and waits for the finish's scene change.
    void TakeTheReward(const std::string& wantedScene) {
        auto* reward = FlowNavigationHelper::GetPopupViewController<Popup_TutorialReward>(ePopupUi::Popup_TutorialReward);
        ASSERT_NE(reward, nullptr) << Dump();
        EXPECT_FALSE(reward->IsCloseableAsBackKey()) << "no back key while the tutorial runs";
        reward->OnBtnOk();
        ASSERT_TRUE(RunUntil([&] {
            return !Tutorial().isTutorial && engine::SceneManager::GetActiveScene().name() == wantedScene &&
                   engine::Time::timeScale() == 1.0f;
        })) << "the chapter does not finish into "
            << wantedScene << "\n"
            << Dump();
    }

    std::vector<std::string> trace;
    std::vector<engine::GameObject*> open;
    std::size_t seen = 0;
    std::string lastScene;
    float lastScale = 1;
    engine::Ref<StandInFishing> fishing;
};

TEST_F(TutorialScenarioTest, ANewAccountPlaysTheIntroAndChapterOneToThePrologue) {
    Start();
    const auto intro = [] {
        return FlowNavigationHelper::GetPopupViewController<Popup_TutorialIntro>(ePopupUi::Popup_TutorialIntro);
    };
    ASSERT_TRUE(RunUntil([&intro] { return intro() && intro()->IsVisible; })) << "no intro\n" << Dump();
    EXPECT_EQ(Tutorial().lastChapterIndex, 0) << "\"current_step\" 0 of the login";
    errors.clear(); // what the start-up logged is not the tutorial's

    // Each page types its text letter by letter after its delay, and the
    // player taps on once it is whole.
    Popup_TutorialIntro* pages = intro();
    for (int page = 0; page < 8 && pages->IsVisible; ++page) {
        ASSERT_TRUE(RunUntil([pages] { return !pages->IsVisible || !pages->textStory->text.empty(); }, 300))
            << "page " << page << " starts no text\n"
            << Dump();
        if (!pages->IsVisible) break;
        EXPECT_LT(pages->textStory->text.size(), pages->typer.wholeText.size()) << "page " << page << " typed, not set";
        ASSERT_TRUE(RunUntil([pages] { return pages->typer.IsComplete(); }, 300)) << Dump();
        EXPECT_EQ(pages->textStory->text, pages->typer.wholeText) << "page " << page;
        const bool lastPage = pages->storyProgressIndex >= pages->maxStoryCount;
        pages->OnBtnNext();
        Frames(1);
        if (lastPage) break; // the record goes out; the popup closes on its answer
    }

    ASSERT_TRUE(RunUntil([] { return Chapter() != nullptr; })) << "chapter 1 does not start\n" << Dump();
    EXPECT_EQ(Tutorial().lastChapterIndex, 1);

    // Chapter 1 in the lobby: the greeting with the coloured nickname, then
    // the fishing button highlighted; its copy is what the player taps.
    auto* popup = Chapter();
    ASSERT_TRUE(RunUntil([popup] { return popup->typer.IsComplete(); }, 300)) << Dump();
    EXPECT_NE(popup->CurrentStoryText()->text.find("<color=#"), std::string::npos) << "the nickname, coloured";
    popup->OnBtnNext();
    ASSERT_TRUE(RunUntil([popup] { return popup->typer.IsComplete(); }, 300)) << Dump();
    ASSERT_TRUE(popup->isActiveTutorialButtonObject) << "the fishing button is highlighted\n" << Dump();
    popup->OnBtnNext(); // next does nothing under a button highlight
    EXPECT_TRUE(popup->IsVisible);
    auto* copy = engine::FindChild(popup->gameObject(), "_fishingButton");
    ASSERT_NE(copy, nullptr);
    Note("tap the highlighted copy");
    ASSERT_TRUE(engine::EventSystem::Tap(*copy));
    ASSERT_TRUE(RunUntil([] {
        return FlowNavigationHelper::HasPage(Rivercast::ePageUi::SelectMap_Ui) && Chapter() != nullptr;
    })) << "the stage list does not report itself\n"
        << Dump();
    EXPECT_EQ(Tutorial().nowStepGroupIndex, 2);

    // The stage list's chapter button (its own test covers the tap; here the
    // scene change to fishing is left out): the stand-in reports in its place.
    Note("the stand-in fishing screen");
    FlowNavigationHelper::Pop(Chapter()); // the scene change would close it
    Frames(2);
    StartFromChapterButton(1);
    Report(Cond::InGame_Ready);
    NextThroughGroup("group 3");
    Report(Cond::InGame_CompleteCasting);
    Frames(30);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "frozen till next";
    NextThroughGroup("group 4");
    for (int i = 0; i < 3; ++i) Report(Cond::InGame_Up_DamagePin);
    NextThroughGroup("group 5");
    for (int i = 0; i < 3; ++i) Report(Cond::InGame_Tension_Combo);
    NextThroughGroup("group 6");
    Report(Cond::InGame_TensionLimit); // at scale 1: the hint
    Report(Cond::InGame_TensionLimit); // at 0: not again
    NextThroughGroup("group 100");
    Report(Cond::InGame_Down_1stDamagePin);

    // The last group records the chapter, the reward follows, then the
    // stage data and the lobby with its prologue.
    Note("the last group");
    auto* last = Chapter();
    ASSERT_NE(last, nullptr) << Dump();
    ASSERT_TRUE(RunUntil([last] { return last->typer.IsComplete(); }, 300)) << Dump();
    last->OnBtnNext();
    ASSERT_TRUE(RunUntil([] { return Open(ePopupUi::Popup_TutorialReward); })) << "no reward\n" << Dump();
    EXPECT_EQ(Tutorial().lastChapterIndex, 2);
    auto* reward = FlowNavigationHelper::GetPopupViewController<Popup_TutorialReward>(ePopupUi::Popup_TutorialReward);
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->IsCloseableAsBackKey()) << "no back key while the tutorial runs";
    reward->OnBtnOk();
    ASSERT_TRUE(RunUntil([] {
        return engine::SceneManager::GetActiveScene().name() == "Lobby" && Tutorial().nowChapterIndex == 100 &&
               Chapter() != nullptr;
    })) << "no prologue in the lobby\n"
        << Dump();
    Note("the prologue");
    NextThroughGroup("the prologue");
    EXPECT_FALSE(Tutorial().isTutorialPrologue);
    EXPECT_FALSE(Tutorial().isTutorial);
    ASSERT_TRUE(RunUntil([] { return Open(ePopupUi::Popup_Attendance); })) << "the entry does not rerun\n" << Dump();

    // Requests, time scale, screens and the stand-in's panel, in order.
    EXPECT_EQ(CompareRoad("new-account-chapter-1"), "") << Dump();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Chapter 3 played first from the stage list by a player who has reached it:
// the fish lost (6) opens the hint group whatever is armed, and its end
// restarts the cast; the fish landed (5) then ends the chapter, recorded
// (step 3), rewarded and finished to the stage list.
TEST_F(TutorialScenarioTest, ChapterThreesLostFishRestartsTheCastAndTheLandedOneEndsIt) {
    server.Route("POST", "/lobby", testing::FakeResponse::Text(200, R"({"code":1000,"bag_filled":0,
        "player":{"level":3,"exp":0,"grade":1,"grade_exp":0,"bag_size":30,"bag_count":0,"friend_count":0,"coin":1500,
                  "pearl":30,"coral":12,"hook":18,"tier":1,"hook_charged_time":"","hook_charge_remain":240,
                  "nickname":"Fisher","name_check":true},
        "items":[],"fishes":[],"gifts":[],"fishlog":[],"aquariums":[],"missions":[],"tutorial":{"current_step":3},
        "contentstutorial":[],"active_ds_prdcts":[],"active_lvlup_prdcts":[],"last_daily_ad_reward1":null,
        "last_daily_ad_reward2":null,"server_time":"2026-12-28 09:00:00"})"));
    server.Route("POST", "/tutorialstepup",
                 testing::FakeResponse::Text(200, R"({"code":1000,"tutorial":{"idx":1,"current_step":4}})"));
    Start();
    ASSERT_TRUE(RunUntil([] { return Open(ePopupUi::Popup_Attendance); })) << "no lobby entry\n" << Dump();
    EXPECT_EQ(Tutorial().lastChapterIndex, 3);
    trace.clear();
    errors.clear(); // what the start-up logged is not the tutorial's

    StartFromChapterButton(3);
    EXPECT_EQ(Tutorial().nowStepGroupIndex, 1);
    Report(Cond::InGame_CompleteBiting);
    NextThroughGroup("group 2");
    Report(Cond::InGame_Fail);
    NextThroughGroup("the lost-fish hint");
    Report(Cond::InGame_Success);
    auto* last = Chapter();
    ASSERT_NE(last, nullptr) << Dump();
    ASSERT_TRUE(RunUntil([last] { return last->typer.IsComplete(); }, 300)) << Dump();
    last->OnBtnNext();
    ASSERT_TRUE(RunUntil([] { return Open(ePopupUi::Popup_TutorialReward); })) << "no reward\n" << Dump();
    EXPECT_EQ(Tutorial().lastChapterIndex, 4);
    TakeTheReward("Lobby");
    ASSERT_TRUE(RunUntil([] { return FlowNavigationHelper::HasPage(Rivercast::ePageUi::SelectMap_Ui); }))
        << "the finish does not reopen the stage list\n"
        << Dump();
    EXPECT_FALSE(Tutorial().isTutorialPrologue) << "only chapter 1's first clear plays the prologue";

    EXPECT_EQ(CompareRoad("chapter-3-lost-fish"), "") << Dump();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace

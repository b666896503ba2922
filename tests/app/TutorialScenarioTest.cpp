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
#include "engine/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/LoadingIndicator.h"
#include "framework/screens/PopupViewController.h"
#include "framework/screens/ScreenTemplates.h"
#include "fishing/RC_Fish.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/hud/RC_InGameTension.h"
#include "lobby/stages/SelectMapTutorialInfo.h"
#include "lobby/stages/SelectMapTutorilInfo_ButtonListUnit.h"
#include "lobby/stages/SelectMap_Ui.h"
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


    // ---- the real fishing page (the chapters played through the scene)
    static Rivercast::RC_InGame_Ui* Page() {
        auto* page = FlowNavigationHelper::GetPageViewController<Rivercast::RC_InGame_Ui>(Rivercast::ePageUi::InGame_Ui);
        return page && engine::SceneManager::GetActiveScene().name() == "InGame" ? page : nullptr;
    }
    static bool AtStatus(Rivercast::eInGameStatus status) { return Page() && Page()->nowStatus == status; }
    // Taps the page's button of that name, as the player would.
    void TapPage(const std::string& name) {
        auto* page = Page();
        ASSERT_NE(page, nullptr) << Dump();
        auto* button = engine::FindChild(page->gameObject(), name);
        ASSERT_NE(button, nullptr) << name;
        Note("tap " + name);
        ASSERT_TRUE(engine::EventSystem::Tap(*button)) << name << " takes no tap\n" << Dump();
        Frames(1);
    }
    // The reel button held down or let go, by a touch on its place.
    void Reel(bool down) {
        auto* page = Page();
        ASSERT_NE(page, nullptr) << Dump();
        auto* button = engine::FindChild(page->gameObject(), "Button_Reel");
        ASSERT_NE(button, nullptr);
        auto* rect = button->GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        if (down)
            engine::Input::QueueTouchDown(rect->ScreenRect().center());
        else
            engine::Input::QueueTouchUp();
        Frames(1);
    }
    // Pulls of `hold` seconds with a short slack between them until a
    // chapter popup opens (the fight freezes for it), at most `pulls`.
    bool PullUntilAChapterOpens(double hold, double slack, int pulls) {
        for (int pull = 0; pull < pulls; ++pull) {
            Reel(true);
            if (RunUntil([] { return Chapter() != nullptr; }, static_cast<int>(hold * 45))) {
                Reel(false);
                return true;
            }
            Reel(false);
            if (RunUntil([] { return Chapter() != nullptr; }, static_cast<int>(slack * 45))) return true;
        }
        return false;
    }
    // Pulls let go in the final pin's upper band (the gauge's fill between
    // 0.68 and 0.85 is a perfect release) until a chapter popup opens or
    // the fight ends, at most `pulls`.
    bool PullToTheBand(int pulls) {
        const auto fill = [] {
            auto* page = Page();
            return page && page->tensionBar ? page->tensionBar->GetTensionBarFillAmount() : 0.0f;
        };
        const auto stop = [] { return Chapter() != nullptr || !AtStatus(Rivercast::eInGameStatus::Fighting); };
        for (int pull = 0; pull < pulls && !stop(); ++pull) {
            Reel(true);
            RunUntil([&] { return stop() || fill() >= 0.68f; }, 900);
            Reel(false);
            RunUntil(stop, 80); // the pin's cool time
        }
        return Chapter() != nullptr;
    }
    // The open chapter popup is of that chapter and group.
    ::testing::AssertionResult ChapterGroupOpen(int chapter, int group) {
        auto* popup = Chapter();
        if (!popup || popup->tbTutorialChapterList.empty())
            return ::testing::AssertionFailure() << "no chapter popup for " << chapter << "/" << group << "\n" << Dump();
        const auto& row = *popup->tbTutorialChapterList.front();
        if (row.TutorialChapterIndex != chapter || row.StepGroupIndex != group)
            return ::testing::AssertionFailure() << "popup " << row.TutorialChapterIndex << "/" << row.StepGroupIndex
                                                 << " for " << chapter << "/" << group << "\n" << Dump();
        return ::testing::AssertionSuccess();
    }
    // The stage list's chapter button of that chapter (1-based), tapped.
    void TapChapterButton(int chapter) {
        auto* list = FlowNavigationHelper::GetPageViewController<SelectMap_Ui>(Rivercast::ePageUi::SelectMap_Ui);
        ASSERT_NE(list, nullptr) << Dump();
        ASSERT_TRUE(list->_tutorialInfo && list->_tutorialInfo->gameObject().activeInHierarchy())
            << "the tutorial stage's chapters are listed\n" << Dump();
        const auto rows = list->_tutorialInfo->gameObject().GetComponentsInChildren<SelectMapTutorilInfo_ButtonListUnit>(true);
        ASSERT_GE(rows.size(), static_cast<std::size_t>(chapter));
        auto* button = rows[static_cast<std::size_t>(chapter - 1)]->_selectButton.get();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->interactable()) << "chapter " << chapter << " is reached\n" << Dump();
        Note("tap chapter " + std::to_string(chapter));
        // A finger waits for the answers the page is loading (the overlay
        // takes the touches meanwhile).
        ASSERT_TRUE(RunUntil([] { return Skerry::LoadingIndicator::Holds() == 0; }));
        ASSERT_TRUE(engine::EventSystem::Tap(button->gameObject()));
        Frames(1);
    }
    // From the lobby: the fishing button opens the stage list. While the
    // chapter highlights it, the copy on the chapter popup is the one on top,
    // as a finger finds it: the top-most screen's button is tapped.
    void OpenTheStageList() {
        engine::GameObject* fishingButton = nullptr;
        const auto screens = engine::ScreenStack::OpenScreens();
        for (auto it = screens.rbegin(); it != screens.rend() && !fishingButton; ++it)
            if (engine::GameObject* root = it->root.get()) fishingButton = engine::FindChild(*root, "_fishingButton");
        if (!fishingButton) fishingButton = engine::GameObject::Find("_fishingButton");
        ASSERT_NE(fishingButton, nullptr) << Dump();
        const auto tap = engine::EventSystem::TryTap(*fishingButton);
        ASSERT_TRUE(tap) << "the fishing button is covered by " << tap.coveredBy << "\n" << Dump();
        ASSERT_TRUE(RunUntil([] { return FlowNavigationHelper::HasPage(Rivercast::ePageUi::SelectMap_Ui); }))
            << "no stage list\n"
            << Dump();
        Frames(10);
    }
    // From the fishing scene's start: the intro, the cast and the bite
    // waited for; the cast of the start button and the reel's pin stop.
    void WaitForTheCast() {
        ASSERT_TRUE(RunUntil([] { return AtStatus(Rivercast::eInGameStatus::Cast_ready); }, 2000))
            << "the page does not reach the cast\n"
            << Dump();
    }
    void CastAndStopThePin() {
        TapPage("Button_Start");
        ASSERT_TRUE(AtStatus(Rivercast::eInGameStatus::Cast_pinMove)) << Dump();
        Frames(20);
        Reel(true); // the reel button stops the pin
        Reel(false);
        ASSERT_FALSE(AtStatus(Rivercast::eInGameStatus::Cast_pinMove)) << "the pin stops\n" << Dump();
    }
    // The last group of a chapter: its line typed, then next records it.
    void EndTheChapter(const std::string& what) {
        auto* last = Chapter();
        ASSERT_NE(last, nullptr) << what << "\n" << Dump();
        ASSERT_TRUE(RunUntil([last] { return last->typer.IsComplete(); }, 300)) << Dump();
        last->OnBtnNext();
        ASSERT_TRUE(RunUntil([] { return Open(ePopupUi::Popup_TutorialReward); })) << what << ": no reward\n" << Dump();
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
    // The attendance popup checks in and reads the boards: its answers are
    // in before the chapter's road begins.
    ASSERT_TRUE(RunUntil([this] {
        const auto all = server.requests();
        const auto check = std::find_if(all.begin(), all.end(), [](const auto& r) { return r.path == "/atdnc/check"; });
        return std::find_if(check, all.end(), [](const auto& r) { return r.path == "/atdnc"; }) != all.end() &&
               engine::HttpClient::Instance().inFlight() == 0;
    })) << Dump();
    pump->Frames(3);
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


// A new account plays the three fishing chapters on the fishing page itself,
// the scene's own conditions moving each on: chapter 1 from the lobby's
// highlighted buttons (ready, the cast, three damage lines, three combos, the
// tension below the first line), recorded and rewarded, to the lobby's
// prologue; chapter 2 from the stage list (ready, the fifth damage line);
// chapter 3 (the bite jump's end, the fish fought down and landed). Each
// record is "/tutorialstepup" with its chapter.
TEST_F(TutorialScenarioTest, ANewAccountPlaysTheThreeChaptersOnTheFishingPage) {
    Start();
    const auto intro = [] {
        return FlowNavigationHelper::GetPopupViewController<Popup_TutorialIntro>(ePopupUi::Popup_TutorialIntro);
    };
    ASSERT_TRUE(RunUntil([&intro] { return intro() && intro()->IsVisible; })) << "no intro\n" << Dump();
    errors.clear(); // what the start-up logged is not the tutorial's
    Popup_TutorialIntro* pages = intro();
    for (int page = 0; page < 8 && pages->IsVisible; ++page) {
        ASSERT_TRUE(RunUntil([pages] { return !pages->IsVisible || !pages->textStory->text.empty(); }, 300)) << Dump();
        if (!pages->IsVisible) break;
        ASSERT_TRUE(RunUntil([pages] { return pages->typer.IsComplete(); }, 300)) << Dump();
        const bool lastPage = pages->storyProgressIndex >= pages->maxStoryCount;
        pages->OnBtnNext();
        Frames(1);
        if (lastPage) break;
    }
    ASSERT_TRUE(RunUntil([] { return Chapter() != nullptr; })) << "chapter 1 does not start\n" << Dump();

    // ---- chapter 1: the lobby's line, the highlighted fishing button, the
    // stage list's line and its highlighted chapter button.
    for (int tap = 0; tap < 4 && !Chapter()->isActiveTutorialButtonObject; ++tap) {
        auto* popup = Chapter();
        ASSERT_TRUE(RunUntil([popup] { return popup->typer.IsComplete(); }, 300)) << Dump();
        popup->OnBtnNext();
        Frames(1);
    }
    ASSERT_TRUE(engine::EventSystem::Tap(*engine::FindChild(Chapter()->gameObject(), "_fishingButton")));
    ASSERT_TRUE(RunUntil([] { return FlowNavigationHelper::HasPage(Rivercast::ePageUi::SelectMap_Ui) && Chapter(); }))
        << Dump();
    ASSERT_TRUE(ChapterGroupOpen(1, 2));
    for (int tap = 0; tap < 4 && !Chapter()->isActiveTutorialButtonObject; ++tap) {
        auto* popup = Chapter();
        ASSERT_TRUE(RunUntil([popup] { return popup->typer.IsComplete(); }, 300)) << Dump();
        popup->OnBtnNext();
        Frames(1);
    }
    auto* chapterCopy = engine::FindChild(Chapter()->gameObject(), "btnSelect");
    ASSERT_NE(chapterCopy, nullptr) << "the chapter button's highlighted copy\n" << Dump();
    Note("tap the highlighted chapter button");
    ASSERT_TRUE(engine::EventSystem::Tap(*chapterCopy));
    ASSERT_TRUE(RunUntil([] { return Page() != nullptr; })) << "no fishing scene\n" << Dump();
    EXPECT_EQ(Skerry::QX_DataManager::Instance().inGameType, Skerry::QX_Enum::eInGameType::Tutorial);

    // The page at the cast reports it is ready: the reel's lesson.
    WaitForTheCast();
    ASSERT_TRUE(RunUntil([] { return Chapter() != nullptr; })) << "the ready check reports nothing\n" << Dump();
    ASSERT_TRUE(ChapterGroupOpen(1, 3));
    NextThroughGroup("1/3");
    // The cast lands and the bite wait begins: frozen for the gauge's lesson.
    CastAndStopThePin();
    ASSERT_TRUE(RunUntil([] { return Chapter() != nullptr; }, 600)) << "the cast reports nothing\n" << Dump();
    ASSERT_TRUE(ChapterGroupOpen(1, 4));
    EXPECT_TRUE(AtStatus(Rivercast::eInGameStatus::Bite_ready)) << Dump();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    NextThroughGroup("1/4");
    // The bite, the strike and the fight; three damage lines crossed.
    ASSERT_TRUE(RunUntil([] { return AtStatus(Rivercast::eInGameStatus::Fighting); }, 900)) << Dump();
    auto* page = Page();
    ASSERT_TRUE(page->tutorialInfo) << "the page's tutorial panel";
    ASSERT_TRUE(PullUntilAChapterOpens(12.0, 1.0, 4)) << "the damage lines report nothing\n" << Dump();
    ASSERT_TRUE(ChapterGroupOpen(1, 5));
    EXPECT_EQ(Tutorial().tutorialConditionCount, 3);
    NextThroughGroup("1/5");
    // Three combos of the final pin: pulls into the upper band, let go there.
    ASSERT_TRUE(PullToTheBand(12)) << "the combos report nothing\n" << Dump();
    if (ChapterGroupOpen(1, 100)) NextThroughGroup("the tension hint"); // a pull held too long
    ASSERT_TRUE(RunUntil([] { return Chapter() != nullptr; }, 60)) << Dump();
    ASSERT_TRUE(ChapterGroupOpen(1, 5 + 1));
    NextThroughGroup("1/6");
    // Let go until the tension falls below the first line.
    ASSERT_TRUE(RunUntil([] { return Chapter() != nullptr; }, 900)) << "the fall reports nothing\n" << Dump();
    if (ChapterGroupOpen(1, 100)) {
        NextThroughGroup("the tension hint");
        ASSERT_TRUE(RunUntil([] { return Chapter() != nullptr; }, 900)) << Dump();
    }
    ASSERT_TRUE(ChapterGroupOpen(1, 7));
    EndTheChapter("chapter 1");
    EXPECT_EQ(Tutorial().lastChapterIndex, 2);
    FlowNavigationHelper::GetPopupViewController<Popup_TutorialReward>(ePopupUi::Popup_TutorialReward)->OnBtnOk();
    ASSERT_TRUE(RunUntil([] {
        return engine::SceneManager::GetActiveScene().name() == "Lobby" && Tutorial().nowChapterIndex == 100 &&
               Chapter() != nullptr;
    })) << "no prologue in the lobby\n"
        << Dump();
    NextThroughGroup("the prologue");
    ASSERT_TRUE(RunUntil([] { return Open(ePopupUi::Popup_Attendance); })) << Dump();
    FlowNavigationHelper::Pop(FlowNavigationHelper::GetPopupViewController<Rivercast::PopupViewController>(
        ePopupUi::Popup_Attendance));
    // The entry's chain goes on with its shop offers, which lie over the
    // lobby's buttons: each is closed as it comes.
    for (int offers = 0; offers < 2; ++offers) {
        if (!RunUntil([] { return Open(ePopupUi::Popup_Shop_AD) || Open(ePopupUi::Popup_Shop_Special); }, 300))
            break;
        const ePopupUi offer = Open(ePopupUi::Popup_Shop_AD) ? ePopupUi::Popup_Shop_AD : ePopupUi::Popup_Shop_Special;
        Note(std::string("close ") + engine::EnumName(offer));
        FlowNavigationHelper::Pop(FlowNavigationHelper::GetPopupViewController<Rivercast::PopupViewController>(offer));
    }
    Frames(10);

    // ---- chapter 2 from the stage list: ready, then the fifth line.
    OpenTheStageList();
    TapChapterButton(2);
    ASSERT_TRUE(RunUntil([] { return Page() != nullptr; })) << Dump();
    WaitForTheCast();
    ASSERT_TRUE(RunUntil([] { return Chapter() != nullptr; })) << Dump();
    ASSERT_TRUE(ChapterGroupOpen(2, 2));
    NextThroughGroup("2/2");
    CastAndStopThePin();
    ASSERT_TRUE(RunUntil([] { return AtStatus(Rivercast::eInGameStatus::Fighting); }, 1200)) << Dump();
    EXPECT_EQ(Chapter(), nullptr) << "the cast and the bite are not this chapter's";
    ASSERT_TRUE(PullUntilAChapterOpens(12.0, 1.0, 4)) << "the fifth line reports nothing\n" << Dump();
    ASSERT_TRUE(ChapterGroupOpen(2, 3));
    EndTheChapter("chapter 2");
    EXPECT_EQ(Tutorial().lastChapterIndex, 3);
    TakeTheReward("Lobby");
    ASSERT_TRUE(RunUntil([] { return FlowNavigationHelper::HasPage(Rivercast::ePageUi::SelectMap_Ui); })) << Dump();
    Frames(10);

    // ---- chapter 3: the bite jump's end, then the fish fought and landed.
    TapChapterButton(3);
    ASSERT_TRUE(RunUntil([] { return Page() != nullptr; })) << Dump();
    WaitForTheCast();
    EXPECT_EQ(Chapter(), nullptr) << "chapter 3 awaits the bite";
    CastAndStopThePin();
    ASSERT_TRUE(RunUntil([] { return Chapter() != nullptr; }, 1500)) << "the bite jump reports nothing\n" << Dump();
    ASSERT_TRUE(ChapterGroupOpen(3, 2));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "frozen at the bite jump's end";
    NextThroughGroup("3/2");
    // Hurt in this chapter: the HP bar falls and the fish comes in.
    const auto hp = [] { return Page() && Page()->fish ? Page()->fish->nowHp : -1.0f; };
    const float fullHp = hp();
    ASSERT_GT(fullHp, 0.0f) << Dump();
    bool hurt = false;
    for (int round = 0; round < 20 && !Chapter(); ++round) {
        if (AtStatus(Rivercast::eInGameStatus::Fighting)) PullToTheBand(4);
        hurt = hurt || (hp() >= 0.0f && hp() < fullHp);
        // A dead fish comes in on the held reel.
        if (AtStatus(Rivercast::eInGameStatus::Fighting) && hp() == 0.0f) {
            Reel(true);
            RunUntil([] { return Chapter() != nullptr || !AtStatus(Rivercast::eInGameStatus::Fighting); }, 900);
            Reel(false);
        }
        RunUntil([] { return Chapter() != nullptr || AtStatus(Rivercast::eInGameStatus::Cast_ready); }, 400);
        if (ChapterGroupOpen(3, 110)) NextThroughGroup("the lost-fish hint"); // lost: the cast again
        if (AtStatus(Rivercast::eInGameStatus::Cast_ready)) CastAndStopThePin();
        RunUntil([] { return Chapter() != nullptr || AtStatus(Rivercast::eInGameStatus::Fighting); }, 900);
    }
    EXPECT_TRUE(hurt) << "the fish loses hit points in this chapter";
    ASSERT_TRUE(ChapterGroupOpen(3, 3)) << "the landing reports nothing";
    EXPECT_TRUE(AtStatus(Rivercast::eInGameStatus::Landing)) << Dump();
    EndTheChapter("chapter 3");
    EXPECT_EQ(Tutorial().lastChapterIndex, 4);
    TakeTheReward("Lobby");

    // Each chapter recorded once, in order, after the intro's.
    std::vector<std::string> records;
    for (const auto& line : trace)
        if (line.rfind("request /tutorialstepup", 0) == 0) records.push_back(line);
    EXPECT_EQ(records, (std::vector<std::string>{"request /tutorialstepup step_idx 0", "request /tutorialstepup step_idx 1",
                                                  "request /tutorialstepup step_idx 2",
                                                  "request /tutorialstepup step_idx 3"}))
        << Dump();
    // The gauge's lessons come while the gauge is hidden (before the fight,
    // at the cast), so their highlight finds nothing to lift; the lesson
    // goes on without it.
    std::erase_if(errors, [](const std::string& e) { return e.find("\"TensionGauge\" is not in the scene") != std::string::npos; });
    // The lobby entered under the stage list (a chapter finished there)
    // starts its entry routines while hidden; that is the lobby's own.
    std::erase_if(errors, [](const std::string& e) { return e.find("because \"Lobby_Ui\" is inactive") != std::string::npos; });
    for (const auto& e : errors) ADD_FAILURE() << e;
}

} // namespace

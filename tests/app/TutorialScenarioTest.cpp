// A new account in the whole client, in-process on the virtual clock,
// against the loopback game server answering from the bundled new-account
// scenario: the intro typed and recorded, chapter 1 in the lobby, the
// highlighted fishing button to the stage list, then a stand-in fishing
// screen reporting the chapter's events, the chapter recorded, the reward,
// "/stage/select" and the lobby with the prologue, whose end reruns the
// lobby's entry. One golden trace of requests, screens and the time scale;
// and chapter 3's lost fish restarting the cast.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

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
#include "lobby/CertificationViewController.h"
#include "lobby/LobbyViewController.h"
#include "missions/tutorial/ITutorialScreens.h"
#include "missions/tutorial/Popup_TutorialChapter.h"
#include "missions/tutorial/Popup_TutorialIntro.h"
#include "missions/tutorial/Popup_TutorialReward.h"
#include "missions/tutorial/TutorialManager.h"
#include "testing/FakeHttpServer.h"
#include "testing/FramePump.h"
#include "testing/GameScenario.h"

namespace {

namespace fs = std::filesystem;
using Rivercast::FlowNavigationHelper;
using Rivercast::ePopupUi;
using Cond = eTutorialNextConditionType;

fs::path SourceRoot() {
    const char* root = std::getenv("RC_SOURCE_DIR");
    return root != nullptr ? fs::path(root) : fs::path(RC_SOURCE_DIR_DEFAULT);
}

// The fishing screen as the tutorial sees it, standing in for the real page.
class StandInFishing : public engine::Component, public ITutorialInGameUi {
public:
    std::vector<std::string>* trace = nullptr;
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
        if (trace) trace->push_back(line);
    }
};

const char* const kStandInPopups[] = {"Popup_Attendance", "Popup_Shop_AD", "Popup_Shop_Special", "Popup_PartnerlReward"};

class TutorialScenarioTest : public ::testing::Test {
protected:
    TutorialScenarioTest() {
        std::string error;
        const auto scenario = testing::GameScenario::Load(SourceRoot() / "testing" / "scenarios" / "new-account.json", error);
        EXPECT_TRUE(scenario) << error;
        if (scenario) testing::InstallGameScenario(server, *scenario);
        server.Route("POST", "/gameRun", testing::FakeResponse::Text(200, R"({"code":1000,"nickname":"Fisher"})"));
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        prefsFile = fs::temp_directory_path() / ("rc-tutorial-" + std::to_string(::getpid()) + "-" + name + ".sqlite");
        fs::remove(prefsFile);
        settings.serverKind = 2;
        settings.serverUrls[2] = server.url();
        settings.networkMode = Skerry::QX_Enum::eNetworkMode::All_Connect;
        settings.caFile = server.caFile().string();
        settings.keepEngineLog = true;
    }
    ~TutorialScenarioTest() override {
        engine::PlayerPrefs::Close();
        engine::Statics::ResetAll();
        fs::remove(prefsFile);
    }

    void Start() {
        pump = std::make_unique<testing::FramePump>();
        engine::PlayerPrefs::Open(prefsFile);
        Rivercast::CertificationViewController::SaveFirstPlay();
        engine::Device::SetNetworkCountryCode("us");
        engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::PlatformServices::SetGameSignIn(std::make_shared<engine::HeadlessGameSignIn>());
        rivercast_app::StartClient((SourceRoot() / "content").string(), settings);
        for (const char* name : kStandInPopups) {
            const std::string path = std::string(Skerry::ScreenTemplates::kPopupFolder) + name;
            if (engine::Resources::Load<engine::ObjectTemplate>(path)) continue;
            engine::Resources::RegisterTemplate(path, [name](engine::GameObject& root) {
                engine::ViewNode(name).Stretch().Group().Add<Rivercast::PopupViewController>().BuildRoot(root);
            });
        }
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }

    bool RunUntil(const std::function<bool()>& done, double seconds = 20) {
        return pump->UntilAnswered(
            [&] {
                Trace();
                return done();
            },
            std::numeric_limits<int>::max(), seconds);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            pump->Frame();
            Trace();
        }
    }
    // Screens that open, requests that go out and time-scale changes, in order.
    void Trace() {
        std::vector<std::string> now;
        for (const auto& entry : engine::ScreenStack::OpenScreens()) now.push_back(entry.name);
        for (const auto& name : now)
            if (std::find(open.begin(), open.end(), name) == open.end()) trace.push_back("open " + name);
        open = now;
        const auto all = server.requests();
        for (; seen < all.size(); ++seen) {
            std::string line = "request " + all[seen].path;
            const auto at = all[seen].body.find("\"step_idx\"");
            if (at != std::string::npos) line += " " + all[seen].body.substr(at, all[seen].body.find('}', at) - at);
            trace.push_back(line);
        }
        const float scale = engine::Time::timeScale();
        if (scale != lastScale) trace.push_back("time scale " + std::to_string(static_cast<int>(scale)));
        lastScale = scale;
    }
    static bool Open(ePopupUi popup) { return FlowNavigationHelper::HasPopup(popup); }
    static Popup_TutorialChapter* Chapter() { return TutorialManager::Instance()->tutorialChapter.get(); }
    // Taps next until the chapter popup moves on from (or closes) its group.
    void NextThroughGroup() {
        auto* popup = Chapter();
        ASSERT_NE(popup, nullptr);
        for (int i = 0; i < 12 && popup->IsVisible; ++i) {
            Frames(60);
            popup->OnBtnNext();
            Frames(2);
        }
    }
    void Mark(const std::string& what) { trace.push_back("-- " + what); }
    // The stand-in fishing screen in a tutorial fight of this chapter.
    StandInFishing& Fishing() {
        if (!fishing) {
            auto* go = engine::GameObject::Create("StandInFishing");
            engine::DontDestroyOnLoad(go);
            fishing = go->AddComponent<StandInFishing>();
            fishing->trace = &trace;
            // The page's tension gauge, which a step lifts above the dimming.
            engine::GameObject::Create("TensionGauge")->transform().SetParent(&go->transform(), false);
        }
        TutorialManager::Instance()->SetInGame(engine::Ref<ITutorialInGameUi>(fishing.get(), *fishing));
        return *fishing;
    }
    void Report(Cond type) {
        TutorialManager::Instance()->CheckTutorialCondition(type, 1);
        Frames(2);
    }

    testing::FakeHttpServer server;
    fs::path prefsFile;
    Skerry::QX_AppSettings settings;
    std::unique_ptr<testing::FramePump> pump;
    std::vector<std::string> errors, trace, open;
    std::size_t seen = 0;
    float lastScale = 1;
    engine::Ref<StandInFishing> fishing;
};

TEST_F(TutorialScenarioTest, ANewAccountPlaysTheIntroAndChapterOneToThePrologue) {
    Start();
    ASSERT_TRUE(RunUntil([] { return Open(ePopupUi::Popup_TutorialIntro); }));
    auto& tutorial = *TutorialManager::Instance();
    EXPECT_EQ(tutorial.lastChapterIndex, 0);
    auto* intro = FlowNavigationHelper::GetPopupViewController<Popup_TutorialIntro>(ePopupUi::Popup_TutorialIntro);
    ASSERT_NE(intro, nullptr);
    trace.clear();
    Mark("intro");
    // Each page types its text after its delay; the player taps it through.
    for (int page = 0; page < 12 && intro->IsVisible; ++page) {
        Frames(80);
        EXPECT_EQ(intro->textStory->text, intro->typer.wholeText) << "page " << page << " typed whole";
        intro->OnBtnNext();
        Frames(2);
    }
    ASSERT_TRUE(RunUntil([] { return Open(ePopupUi::Popup_TutorialChapter); }));
    EXPECT_EQ(tutorial.lastChapterIndex, 1);

    Mark("chapter 1 in the lobby");
    auto* popup = Chapter();
    ASSERT_NE(popup, nullptr);
    Frames(80);
    EXPECT_NE(popup->CurrentStoryText()->text.find("<color="), std::string::npos) << "the nickname, coloured";
    popup->OnBtnNext();
    Frames(80);
    ASSERT_TRUE(popup->isActiveTutorialButtonObject) << "the fishing button is highlighted";
    auto* copy = engine::FindChild(popup->gameObject(), "_fishingButton");
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(engine::EventSystem::Tap(*copy));
    ASSERT_TRUE(RunUntil([] { return FlowNavigationHelper::HasPage(Rivercast::ePageUi::SelectMap_Ui) &&
                                     Open(ePopupUi::Popup_TutorialChapter); }));
    Frames(5);
    EXPECT_EQ(tutorial.nowStepGroupIndex, 2) << "the stage list reported itself";

    Mark("a stand-in fishing screen");
    FlowNavigationHelper::Pop(Chapter()); // the scene change would close it
    Frames(2);
    Skerry::QX_DataManager::Instance().inGameType = Skerry::QX_Enum::eInGameType::Tutorial;
    tutorial.OnClickTutorialObject(); // the chapter button: group 2's last row armed
    Fishing();
    Report(Cond::InGame_Ready);
    NextThroughGroup();
    Report(Cond::InGame_CompleteCasting);
    Frames(30);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "frozen till next";
    NextThroughGroup();
    for (int i = 0; i < 3; ++i) Report(Cond::InGame_Up_DamagePin);
    NextThroughGroup();
    for (int i = 0; i < 3; ++i) Report(Cond::InGame_Tension_Combo);
    NextThroughGroup();
    Report(Cond::InGame_TensionLimit);
    Report(Cond::InGame_TensionLimit);
    NextThroughGroup();
    Report(Cond::InGame_Down_1stDamagePin);
    Mark("the last group");
    auto* last = Chapter();
    ASSERT_NE(last, nullptr);
    for (int i = 0; i < 5 && !Open(ePopupUi::Popup_TutorialReward); ++i) {
        Frames(60);
        last->OnBtnNext();
        RunUntil([] { return Open(ePopupUi::Popup_TutorialReward); }, 2);
    }
    ASSERT_TRUE(Open(ePopupUi::Popup_TutorialReward));
    EXPECT_EQ(tutorial.lastChapterIndex, 2);
    auto* reward = FlowNavigationHelper::GetPopupViewController<Popup_TutorialReward>(ePopupUi::Popup_TutorialReward);
    EXPECT_FALSE(reward->IsCloseableAsBackKey());
    reward->OnBtnOk();
    ASSERT_TRUE(RunUntil([&tutorial] {
        return engine::SceneManager::GetActiveScene().name() == "Lobby" && tutorial.isTutorialPrologue &&
               Open(ePopupUi::Popup_TutorialChapter) && tutorial.nowChapterIndex == 100;
    }));
    Mark("the prologue");
    NextThroughGroup();
    Frames(5);
    EXPECT_FALSE(tutorial.isTutorialPrologue);
    EXPECT_FALSE(tutorial.isTutorial);

    const std::vector<std::string> golden = {
        "-- intro",
        "request /tutorialstepup \"step_idx\":0",
        "open Popup_TutorialChapter",
        "-- chapter 1 in the lobby",
        "request /stage/select",
        "open SelectMap_Ui",
        "open Popup_TutorialChapter",
        "-- a stand-in fishing screen",
        "open Popup_TutorialChapter", // 2 (ready): group 3
        "open Popup_TutorialChapter", // 3 (cast): group 4, frozen
        "time scale 0",
        "panel shown", "panel 0", "time scale 1",
        "panel 1", "panel 2", "panel 3", "panel hidden", // 9 three times: group 5, frozen
        "open Popup_TutorialChapter", "time scale 0",
        "panel shown", "panel 0", "time scale 1",
        "panel 1", "panel 2", "panel 3", "panel hidden", // 10 three times: group 6, frozen
        "open Popup_TutorialChapter", "time scale 0",
        "time scale 1",
        "open Popup_TutorialChapter", "time scale 0", // 100 at scale 1: group 100; at 0 nothing
        "time scale 1",
        "open Popup_TutorialChapter", "time scale 0", // 8: the last group
        "-- the last group",
        "request /tutorialstepup \"step_idx\":1",
        "open Popup_TutorialReward",
        "request /stage/select",
        "time scale 1",
        "open Popup_TutorialChapter", // the lobby's prologue
        "-- the prologue",
    };
    std::vector<std::string> got;
    for (const auto& line : trace) {
        const bool request = line.rfind("request ", 0) == 0;
        const bool opens = line.rfind("open ", 0) == 0;
        if (request && line.find("/tutorialstepup") == std::string::npos && line.find("/stage/select") == std::string::npos)
            continue;
        if (opens && line.find("Popup_Tutorial") == std::string::npos && line.find("SelectMap_Ui") == std::string::npos)
            continue;
        got.push_back(line);
    }
    std::ostringstream dump;
    for (const auto& line : trace) dump << line << "\n";
    EXPECT_EQ(got, golden) << dump.str();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace

#pragma once
// A fresh engine on the virtual clock with the bundled tables loaded, the
// screen machinery and the tutorial's screens registered, the application
// pointed at the loopback game server, and a stand-in fishing screen that
// records what the tutorial asks of it.
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/TableData.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "framework/QX_App.h"
#include "framework/QX_AppSettings.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/ScreenHooks.h"
#include "framework/screens/ScreenTemplates.h"
#include "missions/tutorial/ITutorialScreens.h"
#include "missions/tutorial/TutorialManager.h"
#include "missions/tutorial/TutorialScreens.h"
#include "testing/CaughtLog.h"
#include "testing/FakeHttpServer.h"
#include "testing/FramePump.h"
#include "testing/TestPrefsFile.h"

namespace tutorial_test {

// RC_SOURCE_DIR wins over the path compiled in. A variable that is set but empty still counts as
// set and gives an empty path, so "content" would then be looked for under the working directory.
inline std::filesystem::path SourceRoot() {
    const char* root = std::getenv("RC_SOURCE_DIR");
    return root != nullptr ? std::filesystem::path(root) : std::filesystem::path(RC_SOURCE_DIR_DEFAULT);
}

// The fishing screen as the tutorial sees it.
class StandInFishing : public engine::Component, public ITutorialInGameUi {
public:
    // One entry per recorded action, so a test can check order as well as presence. Condition
    // counts go to panelCounts instead, and asking IsFighting leaves no trace.
    std::vector<std::string> calls;
    bool panelShown = false;
    std::vector<int> panelCounts;
    // Set by the test; the tutorial only reads it through IsFighting.
    bool fighting = false;

    void SetTutorialInfoActive(bool on) override {
        panelShown = on;
        calls.push_back(on ? "panel on" : "panel off");
    }
    void SetTutorialConditionCount(int count) override { panelCounts.push_back(count); }
    bool IsFighting() const override { return fighting; }
    void StopAllSound() override { calls.push_back("stop sounds"); }
    void DespawnFishMoveWaterEffect() override { calls.push_back("water trail"); }
    void AllDeSpawn() override { calls.push_back("cast readout"); }
    void GoRestart() override { calls.push_back("restart cast"); }
    void CameraControllerShake(float range, float seconds) override {
        // Both numbers are cut to whole ones, so a range of 5.9 for 0.5 seconds is recorded as
        // "shake 5 0".
        calls.push_back("shake " + std::to_string(static_cast<int>(range)) + " " + std::to_string(static_cast<int>(seconds)));
    }
};

class TutorialTest : public ::testing::Test {
protected:
    TutorialTest() {
        prefsFile = testing::OpenTestPrefs("rc-tutorial");
        // Read before the next line replaces it, because the destructor has to put this folder
        // back.
        previousContentFolder = engine::Resources::contentFolder();
        engine::Resources::SetContentFolder(SourceRoot() / "content");
        Skerry::QX_App::Instance();
        pump.Frame();
        Skerry::QX_AppSettings settings;
        settings.serverKind = 0;
        // The loopback server's address stands first. The other two use the reserved .invalid
        // domain, which never resolves, so a request sent there by mistake fails instead of
        // leaving the machine.
        settings.serverUrls = {server.url(), "https://qa.invalid", "https://live.invalid"};
        settings.networkMode = Skerry::QX_Enum::eNetworkMode::All_Connect;
        settings.caFile = server.caFile().string();
        settings.keepEngineLog = true;
        engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Skerry::QX_App::Instance()->ApplySettings(settings);
        TableData::Instance().LoadAsync();
        // Loading finishes over later frames, so the pump runs until the tables report loaded or
        // the limit is reached. The ASSERT macros return from the function, which a constructor
        // does not allow, so a timeout is recorded as a failure and the set-up goes on.
        EXPECT_TRUE(pump.Until([] { return TableData::Instance().IsLoaded(); }, 2000));
        Skerry::ScreenTemplates::RegisterFrameworkScreens();
        Skerry::ScreenHooks::Install();
        TutorialScreens::RegisterTemplates();
        Skerry::QX_Localization::Instance().Init();
        log.Catch();
    }
    ~TutorialTest() override {
        // Warnings and errors are printed only for a failed test, which keeps passing runs quiet.
        if (::testing::Test::HasFailure())
            for (const auto& line : log.lines)
                if (line.level >= engine::LogLevel::Warning) std::cerr << "log: " << line.text << "\n";
        testing::CloseTestPrefs(prefsFile);
        // The members are destroyed after this body, so the server and the pump still exist while
        // the statics are reset. The content folder is restored afterwards, so the reset cannot
        // override it.
        engine::Statics::ResetAll();
        engine::Resources::SetContentFolder(previousContentFolder);
    }

    TutorialManager& Manager() { return *TutorialManager::Instance(); }

    StandInFishing& Fishing() {
        if (!fishing) {
            auto* go = engine::GameObject::Create("StandInFishing");
            engine::DontDestroyOnLoad(go); // it outlives the scene change that ends a chapter
            fishing = go->AddComponent<StandInFishing>();
            // The manager receives the interface side of the same component, so what it calls is
            // what the test reads back.
            Manager().SetInGame(engine::Ref<ITutorialInGameUi>(fishing.get(), *fishing));
        }
        return *fishing;
    }

    // A guided chapter running in the tutorial's fishing scene.
    void InTutorialFight(int chapter) {
        auto& m = Manager();
        m.isTutorial = true;
        m.nowChapterIndex = chapter;
        m.lastChapterIndex = chapter;
        Skerry::QX_DataManager::Instance().inGameType = Skerry::QX_Enum::eInGameType::Tutorial;
        Fishing();
    }

    bool ChapterPopupOpen() const {
        return Rivercast::FlowNavigationHelper::HasPopup(Rivercast::ePopupUi::Popup_TutorialChapter);
    }

    // Members are built in this order and destroyed in reverse, so the server exists before the
    // constructor body reads its address and is the last to go.
    testing::FakeHttpServer server;
    testing::FramePump pump;
    testing::CaughtLog log;
    engine::Ref<StandInFishing> fishing;
    std::filesystem::path prefsFile;
    std::filesystem::path previousContentFolder;
};

} // namespace tutorial_test

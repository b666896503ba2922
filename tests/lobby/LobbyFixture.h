#pragma once
// A fresh engine on the virtual clock for each test, preferences in a file
// of the test's own, the bundled content as the resources, the player's view
// models in the container, the application's services installed and the
// engine log's lines caught.
#include <initializer_list>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "data/tables/tb_Pool.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "framework/QX_App.h"
#include "framework/screens/GameIoc.h"
#include "startup/AppServices.h"
#include "player/MyProfileViewModel.h"
#include "lobby/OptionViewModel.h"
#include "player/PlayerViewModel.h"
#include "testing/CaughtLog.h"
#include "testing/FramePump.h"
#include "testing/TestPrefsFile.h"

namespace lobby_test {

inline std::filesystem::path SourceRoot() {
    const char* root = std::getenv("RC_SOURCE_DIR");
    return root != nullptr ? std::filesystem::path(root) : std::filesystem::path(RC_SOURCE_DIR_DEFAULT);
}

class LobbyTest : public ::testing::Test {
protected:
    LobbyTest() {
        prefsFile = testing::OpenTestPrefs("rc-lobby");
        // The content folder outlives the engine's reset: the previous one
        // comes back at the end, so that later tests see what they expect.
        previousContentFolder = engine::Resources::contentFolder();
        engine::Resources::SetContentFolder(SourceRoot() / "content");
        CatchLog();
        InstallViewModels();
        Rivercast::AppServices::Install();
        for (const auto& [scene, index] : std::vector<std::pair<std::string, int>>{
                 {"Entry", 0}, {"Gdpr", 1}, {"Title", 2}, {"Lobby", 3}, {"InGame", 4}, {"FishTank", 5}})
            engine::SceneManager::Register(scene, index, [](engine::Scene) {});
    }
    ~LobbyTest() override {
        testing::CloseTestPrefs(prefsFile);
        engine::Statics::ResetAll();
        engine::Resources::SetContentFolder(previousContentFolder);
    }

    // The player's, option and profile view models in a fresh container.
    static void InstallViewModels() {
        Rivercast::GameIoc::SetViewModelInstaller([](engine::InstanceContainer& container) {
            container.Register<PlayerViewModel>();
            container.Register<OptionViewModel>();
            container.Register<MyProfileViewModel>();
        });
        Rivercast::GameIoc::InstallViewModel();
    }

    // Pool-table rows (category "Ui") for popups made from templates in the popup folder.
    static void AddPopupRows(std::initializer_list<const char*> names) {
        int index = static_cast<int>(tb_Pool::Manager.Objects().size());
        for (const char* name : names) {
            auto row = std::make_shared<tb_Pool>();
            row->Index = ++index;
            row->Category = "Ui";
            row->Path = "Blueprints/0_Pool/Ui/Popup/";
            row->BlueprintName = name;
            row->LimitAmount = 2;
            tb_Pool::Manager.TryAdd(row);
        }
    }

    // The application object started (its start switches the log off; the
    // tests switch it on again to read the reports).
    Skerry::QX_App* StartApp() {
        Skerry::QX_App* app = Skerry::QX_App::Instance();
        pump.Frame();
        CatchLog();
        return app;
    }

    void CatchLog() { log.Catch(); }
    bool Logged(engine::LogLevel level, std::string_view part) const { return log.Logged(level, part); }

    testing::FramePump pump; // renews the engine and every static
    testing::CaughtLog log;
    std::filesystem::path prefsFile;
    std::filesystem::path previousContentFolder;
};

} // namespace lobby_test

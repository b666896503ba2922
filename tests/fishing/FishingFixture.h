#pragma once
// A fresh engine on the virtual clock for each test, with the fishing scene
// and its page registered, the pool rows the page needs, a small stage list
// and the engine log's lines caught.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "data/TableData.h"
#include "data/tables/tb_FishTank.h"
#include "data/tables/tb_Pool.h"
#include "data/tables/tb_Stage.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/ui/ViewNode.h"
#include "fishing/InGameScene.h"
#include "events/mastercup/MasterCupViewModel.h"
#include "fishtank/FishTankViewModel.h"
#include "framework/QX_App.h"
#include "framework/QX_AppSettings.h"
#include "framework/screens/GameIoc.h"
#include "framework/WaitForTask.h"
#include "framework/screens/QX_PoolManager.h"
#include "items/InventoryViewModel.h"
#include "player/PlayerViewModel.h"
#include "partners/PartnerViewModel.h"
#include "fishing/RC_InGame_Ui.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/ScreenTemplates.h"
#include "protocol/NetworkService.h"
#include "testing/CaughtLog.h"
#include "testing/FakeHttpServer.h"
#include "testing/FramePump.h"
#include "testing/TestPrefsFile.h"
#include "tests/fishing/CharacterRows.h"
#include "tests/fishing/ServerConnection.h"

namespace fishing_test {

class FishingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Statics::ResetAll();
        pump = std::make_unique<testing::FramePump>();
        prefsFile = testing::OpenTestPrefs("rc-fishing");
        tb_Pool::Manager.Clear();
        tb_Stage::Manager.Clear();
        AddFishTank();
        log.Catch();
        Rivercast::GameIoc::SetViewModelInstaller([](engine::InstanceContainer& container) {
            container.Register<PlayerViewModel>();
            container.Register<InventoryViewModel>();
            container.Register<FishTankViewModel>();
            container.Register<PartnerViewModel>();
        });
        Rivercast::GameIoc::InstallViewModel();
        Skerry::ScreenTemplates::RegisterFrameworkScreens();
        for (const char* popup : {"Popup", "Popup_2did", "Popup_Lobby"}) AddPoolRow(popup, "Blueprints/0_Pool/Ui/Popup/");
        AddPoolRow("InGame_Ui", Rivercast::InGameScene::kPageFolder);
        AddCharacterRows();
        Rivercast::InGameScene::Register();
        engine::SceneManager::Register("Lobby", 3, [](engine::Scene) {});
        engine::SceneManager::Register("Bootstrap", 6, [](engine::Scene) {});
        for (int index : {101, 102}) AddStage(index);
    }
    void TearDown() override {
        engine::Log::SetSink(nullptr);
        tb_Stage::Manager.Clear();
        tb_FishTank::Manager.Clear();
        tb_Pool::Manager.Clear();
        ClearCharacterRows();
        testing::CloseTestPrefs(prefsFile);
        engine::Statics::ResetAll();
    }

    // The view models a fight reads, the master cup's among them.
    static void InstallFightViewModels() {
        Rivercast::GameIoc::SetViewModelInstaller([](engine::InstanceContainer& container) {
            container.Register<PlayerViewModel>();
            container.Register<InventoryViewModel>();
            container.Register<FishTankViewModel>();
            container.Register<PartnerViewModel>();
            container.Register<MasterCupViewModel>();
        });
        Rivercast::GameIoc::InstallViewModel();
    }

    void AddPoolRow(const std::string& name, const std::string& folder) {
        auto row = std::make_shared<tb_Pool>();
        row->Index = ++poolRows;
        row->Category = "Ui";
        row->Path = folder;
        row->BlueprintName = name;
        row->LimitAmount = 5;
        tb_Pool::Manager.TryAdd(row);
    }
    // A popup the page opens, as a plain popup view.
    void AddTestPopup(const std::string& name) {
        const std::string folder = "Blueprints/0_Pool/Ui/Test/";
        AddPoolRow(name, folder);
        engine::Resources::RegisterTemplate(folder + name, [name](engine::GameObject& root) {
            engine::ViewNode(name).Group().Add<Rivercast::PopupViewController>().BuildRoot(root);
        });
    }
    // The one fish tank the player starts with: 4 slots, so a stage cast
    // finds room until four fish are kept.
    static void AddFishTank() {
        tb_FishTank::Manager.Clear();
        auto row = std::make_shared<tb_FishTank>();
        row->Index = 1;
        row->FishtankSlot = std::vector<int>{4, 8};
        tb_FishTank::Manager.TryAdd(row);
    }
    // A stage row and its map template "World_<index>".
    void AddStage(int index) {
        auto row = std::make_shared<tb_Stage>();
        row->Index = index;
        row->CostHook = 1;
        row->EventName = "stage" + std::to_string(index);
        tb_Stage::Manager.TryAdd(row);
        TableData::Instance().Stage.TryAdd(row);
        engine::Resources::RegisterTemplate("Blueprints/0_Pool/Map/World_" + std::to_string(index),
                                            [index](engine::GameObject& root) {
                                                engine::ViewNode("World_" + std::to_string(index)).BuildRoot(root);
                                            });
    }

    // Changes to the fishing scene and waits for its page.
    Rivercast::RC_InGame_Ui* EnterFishing() {
        Rivercast::FlowNavigationHelper::ChangeScene(Rivercast::eScene::InGame);
        Rivercast::RC_InGame_Ui* page = nullptr;
        pump->Until([&] {
            page = Rivercast::FlowNavigationHelper::GetPageViewController<Rivercast::RC_InGame_Ui>(
                Rivercast::ePageUi::InGame_Ui);
            return page != nullptr;
        });
        return page;
    }

    // Until a change of scene is over and its blind lifted: before that a
    // player's touches land on the blind.
    void UntilTheBlindLifts() {
        pump->Until([] { return !Rivercast::FlowNavigationHelper::Navigator()->IsWorking(); });
    }

    bool Logged(engine::LogLevel level, std::string_view part) const { return log.Logged(level, part); }

    std::unique_ptr<testing::FramePump> pump;
    testing::CaughtLog log;
    int poolRows = 0;
    std::filesystem::path prefsFile;
};

} // namespace fishing_test

// One frame of the fishing scene in the fight, with everything live: the
// page and its head-up display (the gauges, the fish panel, the banners'
// holders, the touch mark), the rod with its line and reel readout, the
// partner figure, the camera rig and the hooked fish from the Fish pool,
// the reel held and released in turns. The frame is the engine's whole
// frame (input, updates, late updates, physics steps, tweens). When the
// fight ends (caught or lost) the next fish is hooked outside the timing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "data/GlobalLookup.h"
#include "data/TableData.h"
#include "data/tables/tb_Fish.h"
#include "data/tables/tb_FishTank.h"
#include "data/tables/tb_Pool.h"
#include "data/tables/tb_Stage.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Pool.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "fishing/FishData.h"
#include "fishing/FishEventData.h"
#include "fishing/FishStatusData.h"
#include "fishing/InGameScene.h"
#include "fishing/RC_Fish.h"
#include "fishing/RC_Lure.h"
#include "fishing/RC_Rod.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishtank/FishTankViewModel.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/ScreenTemplates.h"
#include "items/InventoryViewModel.h"
#include "player/PlayerViewModel.h"
#include "partners/PartnerViewModel.h"
#include "testing/FramePump.h"

namespace {

using namespace Rivercast;

std::string ReadTable(const std::string& table) {
    const char* root = std::getenv("RC_SOURCE_DIR");
    const auto path = std::filesystem::path(root ? root : RC_SOURCE_DIR_DEFAULT) / "content" / "new_table" / (table + ".txt");
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void AddPoolRow(int index, const std::string& name, const std::string& folder) {
    auto row = std::make_shared<tb_Pool>();
    row->Index = index;
    row->Category = "Ui";
    row->Path = folder;
    row->BlueprintName = name;
    row->LimitAmount = 5;
    tb_Pool::Manager.TryAdd(row);
}

struct FishingScene {
    std::unique_ptr<testing::FramePump> pump;
    RC_InGame_Ui* page = nullptr;

    FishingScene() {
        engine::Statics::ResetAll();
        pump = std::make_unique<testing::FramePump>();
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        auto& tables = TableData::Instance();
        for (const char* t : {"Global", "Fish", "FishScale", "FinalPinInfo", "FinalPinCombo", "StackBoostInfo",
                              "TensionDamage"})
            tables.ParseTableText(t, t, ReadTable(t));
        auto services = Skerry::QX_App::GetServices();
        services.global = &FindTbGlobal;
        Skerry::QX_App::SetServices(services);
        GameIoc::SetViewModelInstaller([](engine::InstanceContainer& container) {
            container.Register<PlayerViewModel>();
            container.Register<InventoryViewModel>();
            container.Register<FishTankViewModel>();
            container.Register<PartnerViewModel>();
        });
        GameIoc::InstallViewModel();
        Skerry::ScreenTemplates::RegisterFrameworkScreens();
        int rows = 0;
        for (const char* popup : {"Popup", "Popup_2did", "Popup_Lobby"}) AddPoolRow(++rows, popup, "Blueprints/0_Pool/Ui/Popup/");
        AddPoolRow(++rows, "InGame_Ui", InGameScene::kPageFolder);
        InGameScene::Register();
        engine::SceneManager::Register("Lobby", 3, [](engine::Scene) {});
        auto stage = std::make_shared<tb_Stage>();
        stage->Index = 501;
        stage->FinalFinGroupMatch = 1;
        tb_Stage::Manager.TryAdd(stage);
        tables.Stage.TryAdd(stage);
        engine::Resources::RegisterTemplate("Blueprints/0_Pool/Map/World_501", [](engine::GameObject&) {});

        engine::Random::InitState(7);
        Skerry::QX_App::Instance(); // holds the fish animators the scene makes
        FishData::InstallDataObjects();
        auto& data = Skerry::QX_DataManager::Instance();
        data.Init();
        if (!data.fishData) data.fishData = std::make_shared<FishData>();
        if (!data.fishEventData) data.fishEventData = std::make_shared<FishEventData>();
        if (!data.fishStatusData) data.fishStatusData = std::make_shared<FishStatusData>();
        data.inGameType = Skerry::QX_Enum::eInGameType::Stage;
        data.isInGameStartSunglasses = false;
        FlowNavigationHelper::ChangeScene(eScene::InGame);
        pump->Until([&] {
            page = FlowNavigationHelper::GetPageViewController<RC_InGame_Ui>(ePageUi::InGame_Ui);
            return page != nullptr;
        });
        pump->Frames(2);
        if (!page) return;
        // The fish's water trail, preloaded as the start-up does.
        Skerry::QX_PoolManager::Instance()
            ->GetOrCreatePool(Skerry::QX_PoolManager::ePoolMgrCategory::Effect)
            .AddTemplate("Water_Move", engine::Resources::Load<engine::ObjectTemplate>("Blueprints/0_Pool/Effect/Water_Move"));
        Hook();
    }
    // The bite of the first river's carp, the strike and the fight; the
    // fish's hit points so high that only the line ends it.
    void Hook() {
        page->SetStatus(eInGameStatus::Cast_ready);
        pump->Frames(2); // the last fish's component is gone
        page->fishId = 10101;
        // The lure fell 60 m out: the fish comes up there.
        if (page->rod && page->rod->lure) page->rod->lure->castingDistance = 60.0f;
        Skerry::QX_DataManager::Instance().fishData->serverBait_FishIndex = 10101;
        page->SetStatus(eInGameStatus::Bite_action);
        pump->Seconds(0.3);
        page->SetStatus(eInGameStatus::Biting);
        page->totalPlayerAbility[static_cast<std::size_t>(Skerry::QX_Enum::eAbilityType::LineLength)] = 200.0f;
        pump->Seconds(0.5);
        page->SetFightingStatus();
        pump->Seconds(0.5);
        if (page->fish) page->fish->maxHp = page->fish->nowHp = 1.0e9f;
    }
    ~FishingScene() {
        tb_Stage::Manager.Clear();
        tb_Pool::Manager.Clear();
        engine::Statics::ResetAll();
        engine::Log::SetSink(nullptr);
    }
};

void BM_FishingSceneFightFrame(benchmark::State& state) {
    FishingScene scene;
    if (!scene.page || !scene.page->fish || scene.page->nowStatus != eInGameStatus::Fighting) {
        const std::string why = "the fight did not start: " +
                                std::string(scene.page ? engine::EnumName(scene.page->nowStatus) : "no page");
        state.SkipWithError(why.c_str());
        return;
    }
    RC_InGame_Ui& page = *scene.page;
    int frame = 0, fights = 1;
    for (auto _ : state) {
        if (page.nowStatus != eInGameStatus::Fighting || !page.fish) {
            state.PauseTiming();
            scene.Hook();
            ++fights;
            const bool fighting = page.nowStatus == eInGameStatus::Fighting && page.fish;
            state.ResumeTiming();
            if (!fighting) {
                const std::string why = "the fight did not start again: " + std::string(engine::EnumName(page.nowStatus)) +
                                        (page.fish ? "" : " (no fish)") + " after " + std::to_string(frame) + " frames";
                state.SkipWithError(why.c_str());
                break;
            }
        }
        // Reel held for 20 frames, released for 20.
        if (++frame % 20 == 0) {
            if (page.isReelPress) page.OnReelRelease();
            else page.OnReelPress();
        }
        scene.pump->Frame();
        benchmark::DoNotOptimize(page.fish ? page.fish->nowDistance : 0.0f);
    }
    state.counters["fights"] = fights;
}
BENCHMARK(BM_FishingSceneFightFrame);

} // namespace

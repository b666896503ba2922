// The fight's gauges in one frame: the tension gauge's work (reel held, the
// normal shake, the fever totals, the final-pin cool-down) and the fish panel's
// refresh, over the bundled tables and global values; and a release judged
// against the final-pin bands. The fish's own step is measured with the fish.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "data/TableData.h"
#include "data/tables/tb_Fish.h"
#include "data/tables/tb_Stage.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Statics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishing/FishData.h"
#include "fishing/FishEventData.h"
#include "fishing/RC_Fish.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/hud/RC_InGameTension.h"
#include "fishing/hud/RC_InGame_FishInfo.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "lobby/PlayerData.h"
#include "testing/FramePump.h"

namespace {

using namespace Rivercast;

std::string ReadTable(const std::string& table) {
    const char* root = std::getenv("RC_SOURCE_DIR");
    const auto path = std::filesystem::path(root ? root : RC_SOURCE_DIR_DEFAULT) / "content" / "new_table" / (table + ".txt");
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Fight {
    std::unique_ptr<testing::FramePump> pump;
    RC_InGame_Ui* page = nullptr;
    RC_InGameTension* gauge = nullptr;
    RC_InGame_FishInfo* info = nullptr;
    RC_Fish* fish = nullptr;

    Fight() {
        engine::Statics::ResetAll();
        pump = std::make_unique<testing::FramePump>();
        // No damage-number template here: its spawn is looked up and skipped, quietly.
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        auto& tables = TableData::Instance();
        for (const char* t : {"Global", "FinalPinInfo", "FinalPinCombo", "StackBoostInfo", "TensionDamage"})
            tables.ParseTableText(t, t, ReadTable(t));
        auto services = Skerry::QX_App::GetServices();
        services.global = [](Skerry::QX_Enum::eGlobal key) -> std::optional<float> {
            try {
                return TableData::Instance().GetTbGlobal(key);
            } catch (const std::exception&) {
                return std::nullopt;
            }
        };
        Skerry::QX_App::SetServices(services);
        auto& data = Skerry::QX_DataManager::Instance();
        data.inGameType = Skerry::QX_Enum::eInGameType::Stage;
        data.playerData = std::make_shared<PlayerData>();
        data.playerData->tbStage = std::make_shared<tb_Stage>();
        data.playerData->tbStage->FinalFinGroupMatch = 1;
        data.fishData = std::make_shared<FishData>();
        data.fishEventData = std::make_shared<FishEventData>();
        data.fishData->tbFish = std::make_shared<tb_FishEx>();
        data.fishData->tbFish->Ability.fill(0.0f);

        page = engine::GameObject::Create("InGame_Ui")->AddComponent<RC_InGame_Ui>();
        page->warningEffect = engine::GameObject::Create("warningEffect");
        page->totalPlayerAbility[static_cast<std::size_t>(Skerry::QX_Enum::eAbilityType::LineLength)] = 100.0f;
        page->totalPlayerAbility[static_cast<std::size_t>(Skerry::QX_Enum::eAbilityType::Atk)] = 100.0f;
        auto* gaugeObject = engine::GameObject::Create("Tension");
        gauge = gaugeObject->AddComponent<RC_InGameTension>();
        gauge->gaugeObject = gaugeObject;
        gauge->tensionBar = engine::GameObject::Create("bar")->AddComponent<engine::Image>();
        gauge->finalPinBar = engine::GameObject::Create("pinBar")->AddComponent<engine::Image>();
        for (int i = 0; i < 5; ++i) {
            gauge->tensionDamageBaseLine.emplace_back(engine::GameObject::Create("line"));
            gauge->tensionDamageLine.emplace_back(engine::GameObject::Create("lineOn"));
        }
        page->tensionBar = gauge;
        info = engine::GameObject::Create("FishInfo")->AddComponent<RC_InGame_FishInfo>();
        info->hpBar = engine::GameObject::Create("hp")->AddComponent<engine::Image>();
        info->nowDistance = engine::GameObject::Create("now")->AddComponent<engine::Text>();
        info->maxDistance = engine::GameObject::Create("max")->AddComponent<engine::Text>();
        page->fishInfo = info;
        fish = engine::GameObject::Create("Fish")->AddComponent<RC_Fish>();
        fish->Init(*page, false);
        fish->maxHp = fish->nowHp = 1.0e9f;
        fish->nowDistance = 40.0f;
        page->fish = fish;
        page->nowStatus = eInGameStatus::Fighting;
        gauge->Init(page);
        gauge->SetActive(true, true);
        info->Init(page);
        info->SetActive(true);
    }
    ~Fight() {
        engine::Statics::ResetAll();
        engine::Log::SetSink(nullptr);
    }
};

void BM_GaugeFrame(benchmark::State& state) {
    Fight fight;
    fight.gauge->SetTensionBarMoveType(1);
    int frame = 0;
    for (auto _ : state) {
        // Reel held for 40 frames, released for 40: the tension stays in range.
        if (++frame % 40 == 0) fight.gauge->SetTensionBarMoveType(fight.gauge->barMoveDirect == 1 ? -1 : 1);
        fight.gauge->UpdateTension(1.0f / 45.0f);
        fight.info->UpdateInfo();
        fight.info->SetHp();
        benchmark::DoNotOptimize(fight.gauge->nowTensionValue);
    }
}
BENCHMARK(BM_GaugeFrame);

void BM_FinalPinRelease(benchmark::State& state) {
    Fight fight;
    for (auto _ : state) {
        fight.gauge->finalPinCoolTime = 0.0f;
        fight.gauge->nowTensionValue = 700.0f; // a Perfect band of the bundled group
        fight.gauge->CheckFinalPin();
        benchmark::DoNotOptimize(fight.fish->nowHp);
    }
}
BENCHMARK(BM_FinalPinRelease);

} // namespace

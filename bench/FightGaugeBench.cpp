// The fight's gauges in one frame: the tension gauge's work (reel held, the
// normal shake, the fever totals, the final-pin cool-down) and the fish panel's
// refresh, over the bundled tables and global values; a release judged
// against the final-pin bands; one whole fight step (the fish, the tension
// gauge and the fish panel); and whole fights on the virtual clock, reported
// as simulated time over real time (x_realtime).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "data/GlobalLookup.h"
#include "data/TableData.h"
#include "data/tables/tb_Fish.h"
#include "data/tables/tb_Stage.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/Transform.h"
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
#include "player/PlayerData.h"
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
        services.global = &FindTbGlobal;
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
        auto& row = *data.fishData->tbFish;
        row.Ability[static_cast<std::size_t>(Skerry::QX_Enum::eFishAbilityType::Hp)] = 1000.0f;
        row.Ability[static_cast<std::size_t>(Skerry::QX_Enum::eFishAbilityType::MoveSpeed)] = 200.0f;
        page->fishParent = &engine::GameObject::Create("fishParent")->transform();
        fish = engine::GameObject::Create("Fish")->AddComponent<RC_Fish>();
        engine::GameObject::Create("Fish_mouth")->transform().SetParent(&fish->transform(), false);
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
    // The fish bites at `distance`; the fight starts once its bite jump hangs
    // and goes on when the fish is back in the water.
    void Hook(float distance) {
        pump->Frame();
        fish->castingDistance = distance;
        fish->SetStatus(eInGameStatus::Bite_action);
        fish->SetStatus(eInGameStatus::Biting);
        page->nowStatus = eInGameStatus::Biting;
        pump->Seconds(1.1);
        page->SetStatus(eInGameStatus::Fighting);
        FollowStatus();
        pump->Seconds(0.5);
    }
    void FollowStatus() {
        if (fish->status != page->nowStatus) fish->SetStatus(page->nowStatus);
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

// One step of the fight as the page runs it: the fish (distance, damage
// lines, movement), the tension gauge and the fish panel, on 1/45 s frames,
// the reel held 40 frames and released 40; the fish is put back at 60 m
// whenever it comes within 20 m.
void BM_FightStep(benchmark::State& state) {
    Fight fight;
    fight.Hook(60.0f);
    fight.fish->maxDistance = 1.0e6f;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 40 == 0) {
            if (fight.page->isReelPress) fight.page->OnReelRelease();
            else fight.page->OnReelPress();
        }
        if (fight.fish->nowDistance < 20.0f) fight.fish->nowDistance = 60.0f;
        if (fight.page->nowStatus != eInGameStatus::Fighting) { // lost by tension: fight on
            fight.page->nowStatus = eInGameStatus::Fighting;
            fight.gauge->SetActive(true, false);
        }
        fight.fish->FrameUpdate();
        fight.gauge->FrameUpdate();
        fight.info->UpdateInfo();
        benchmark::DoNotOptimize(fight.fish->nowDistance);
    }
}
BENCHMARK(BM_FightStep);

// Whole fights from the bite at 60 m to the landing or the failure, through
// the engine's frames on the virtual clock: the reel held 20 frames and
// released 15, at most ten minutes of fight.
void BM_WholeFight(benchmark::State& state) {
    double simulated = 0.0, real = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Random::InitState(18);
        auto fight = std::make_unique<Fight>();
        fight->Hook(60.0f);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double from = engine::Time::unscaledTime();
        for (int f = 0; f < 45 * 600; ++f) {
            const eInGameStatus status = fight->page->nowStatus;
            if (status == eInGameStatus::Landing || status == eInGameStatus::Fail) break;
            if (f % 35 == 0) fight->page->OnReelPress();
            if (f % 35 == 20) fight->page->OnReelRelease();
            fight->pump->Frame();
            fight->FollowStatus();
        }
        simulated += engine::Time::unscaledTime() - from;
        real += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        fight.reset();
        state.ResumeTiming();
    }
    state.counters["x_realtime"] = real > 0.0 ? simulated / real : 0.0;
    state.counters["fight_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeFight)->Unit(benchmark::kMillisecond);

} // namespace

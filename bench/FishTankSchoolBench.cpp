// One frame of a full tank: 30 kept fish roaming as a school (their models
// from the Fish pool, each under its child), on the virtual clock. The goal
// is a median of at most 100 us a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/TableData.h"
#include "data/tables/tb_Fish.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Statics.h"
#include "engine/Transform.h"
#include "fishtank/scene/SchoolController.h"
#include "testing/FramePump.h"

namespace {

constexpr int kSlots = 30;

void FullTankFrame(benchmark::State& state) {
    auto pump = std::make_unique<testing::FramePump>();
    engine::Random::InitState(1);
    for (int i = 0; i < 3; ++i) {
        auto row = std::make_shared<tb_FishEx>();
        row->Index = 101 + i;
        row->Code = "Fish_" + std::to_string(i);
        TableData::Instance().Fish.TryAdd(row);
        engine::Resources::RegisterTemplate("Blueprints/0_Pool/Fish/" + row->Code, [](engine::GameObject& root) {
            engine::GameObject* mesh = engine::GameObject::Create("FishMesh");
            mesh->transform().SetParent(&root.transform(), false);
        });
    }
    engine::GameObject::Create(Rivercast::SchoolController::kFishParentName);
    auto* school = engine::GameObject::Create("FishTank_Environment")->AddComponent<Rivercast::SchoolController>();
    school->XJAllRemoveFish();
    for (int slot = 0; slot < kSlots; ++slot)
        school->XJAddFish(slot, 101 + slot % 3, engine::Vector3(0.5f, 0.5f, 0.5f), false);
    pump->Frames(5);
    for (auto _ : state) pump->Frame();
    state.counters["fish"] = static_cast<double>(school->_childAmount);
    pump.reset();
    engine::Statics::ResetAll();
}

} // namespace

BENCHMARK(FullTankFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

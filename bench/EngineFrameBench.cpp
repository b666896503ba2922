// One frame of a busy world: 10,000 live components with Update and 1,000
// routines waiting (half on the next frame, half on a long timed wait).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

class Ticker : public engine::Component {
public:
    void Update() override { ++ticks; }
    long ticks = 0;
};

class Waiter : public engine::Component {
public:
    engine::Routine EveryFrame() {
        while (true) co_await engine::NextFrame();
    }
    engine::Routine LongWait() { co_await engine::WaitForSeconds(1e6f); }
};

void BM_EngineFrame(benchmark::State& state) {
    auto clock = std::make_unique<engine::VirtualClock>();
    engine::VirtualClock* c = clock.get();
    engine::Engine::Reset(std::move(clock));
    engine::Engine& e = engine::Engine::Instance();
    const int components = static_cast<int>(state.range(0));
    const int routines = static_cast<int>(state.range(1));
    for (int i = 0; i < components; ++i) engine::GameObject::Create("ticker")->AddComponent<Ticker>();
    for (int i = 0; i < routines; ++i) {
        auto* w = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
        w->StartCoroutine(i % 2 ? w->EveryFrame() : w->LongWait());
    }
    c->Advance(1.0 / 45);
    e.Frame(); // Start of everything
    for (auto _ : state) {
        c->Advance(1.0 / 45);
        e.Frame();
    }
    engine::Engine::Reset();
}
// The figure asked for is the first; the others split it.
BENCHMARK(BM_EngineFrame)
    ->ArgNames({"updating", "routines"})
    ->Args({10000, 1000})
    ->Args({10000, 0})
    ->Args({0, 1000})
    ->Unit(benchmark::kMicrosecond);

} // namespace

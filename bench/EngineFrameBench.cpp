// One frame of a busy world: 10,000 live components with Update and 1,000
// routines waiting (half on the next frame, half on a long timed wait).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {
// Heap allocations made while counting; a steady frame should make none.
long g_allocations = 0;
bool g_counting = false;
} // namespace

// GCC takes the inlined malloc/free pair of this replacement for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (g_counting) ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
    g_allocations = 0;
    g_counting = true;
    for (auto _ : state) {
        c->Advance(1.0 / 45);
        e.Frame();
    }
    g_counting = false;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(g_allocations), benchmark::Counter::kAvgIterations);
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

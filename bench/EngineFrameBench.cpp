// One frame of a busy world: 10,000 live components with Update and 1,000
// routines waiting (half on the next frame, half on a long timed wait), and
// its floor: the same work with nothing of the engine around it.
//
// The floor makes the same virtual Update calls on the engine's own
// components (so laid out in memory as the engine laid them out), from a
// plain vector, and resumes as many bare C++20 coroutines (suspended on
// std::suspend_always) as the engine resumes routines per frame. The engine
// benchmark reports its frame as a ratio to that floor ("x_floor"), both
// timed in turns in the same run, on the thread's CPU time, so that the
// machine's load falls on both alike.
#include <benchmark/benchmark.h>

#include <chrono>
#include <coroutine>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>
#include <vector>

#include <time.h>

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
    // Not inlined, so that the floor's call is a real call as the engine's is.
    [[gnu::noinline]] void Update() override { ++ticks; }
    long ticks = 0;
};

class Waiter : public engine::Component {
public:
    engine::Routine EveryFrame() {
        while (true) co_await engine::NextFrame();
    }
    engine::Routine LongWait() { co_await engine::WaitForSeconds(1e6f); }
};

// A coroutine with nothing around it: it suspends and is resumed.
struct BareCoroutine {
    struct promise_type {
        BareCoroutine get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

BareCoroutine EveryResume(long& resumes) {
    while (true) {
        ++resumes;
        co_await std::suspend_always{};
    }
}

// The world of the benchmark: `components` tickers, `routines` waiters.
struct World {
    engine::VirtualClock* clock = nullptr;
    std::vector<engine::Component*> tickers; // the engine's components, in creation order
    int resumedPerFrame = 0;

    World(int components, int routines) {
        auto owned = std::make_unique<engine::VirtualClock>();
        clock = owned.get();
        engine::Engine::Reset(std::move(owned));
        for (int i = 0; i < components; ++i)
            tickers.push_back(engine::GameObject::Create("ticker")->AddComponent<Ticker>());
        for (int i = 0; i < routines; ++i) {
            auto* w = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
            w->StartCoroutine(i % 2 ? w->EveryFrame() : w->LongWait());
        }
        resumedPerFrame = routines / 2;
        Frame(); // Start of everything
    }
    ~World() { engine::Engine::Reset(); }
    void Frame() {
        clock->Advance(1.0 / 45);
        engine::Engine::Instance().Frame();
    }
};

// The floor's work for one frame.
struct Floor {
    std::vector<engine::Component*> objects;
    std::vector<std::coroutine_handle<>> coroutines;
    long resumes = 0;

    Floor(const World& world) : objects(world.tickers) {
        for (int i = 0; i < world.resumedPerFrame; ++i) {
            auto h = EveryResume(resumes).handle;
            h.resume(); // to its first suspension
            coroutines.push_back(h);
        }
    }
    ~Floor() {
        for (auto h : coroutines) h.destroy();
    }
    void Frame() {
        for (engine::Component* c : objects) c->Update();
        for (auto h : coroutines) h.resume();
        benchmark::ClobberMemory();
    }
};

// The thread's own CPU time: other load on the machine does not count.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::nanoseconds;
    static time_point now() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
    }
};

void BM_EngineFrame(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Floor floor(world);
    // Runs of frames, engine then floor, in turns; only the engine's are the
    // benchmark's own time.
    constexpr int kRun = 16;
    Clock::duration engineTime{}, floorTime{};
    long frames = 0;
    int inRun = 0;
    Clock::time_point runStart = Clock::now();
    g_allocations = 0;
    g_counting = true;
    for (auto _ : state) {
        world.Frame();
        ++frames;
        if (++inRun < kRun) continue;
        const Clock::time_point engineEnd = Clock::now();
        engineTime += engineEnd - runStart;
        state.PauseTiming();
        g_counting = false;
        const Clock::time_point floorStart = Clock::now();
        for (int i = 0; i < kRun; ++i) floor.Frame();
        floorTime += Clock::now() - floorStart;
        g_counting = true;
        state.ResumeTiming();
        inRun = 0;
        runStart = Clock::now();
    }
    g_counting = false;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(g_allocations), benchmark::Counter::kAvgIterations);
    if (floorTime.count() > 0) {
        const double runs = static_cast<double>(frames / kRun);
        state.counters["floor_us"] = std::chrono::duration<double, std::micro>(floorTime).count() / (runs * kRun);
        state.counters["x_floor"] = std::chrono::duration<double>(engineTime).count() /
                                    std::chrono::duration<double>(floorTime).count();
    }
}

// The floor alone, on the same world.
void BM_FrameFloor(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Floor floor(world);
    for (auto _ : state) floor.Frame();
}

// The figure asked for is the first; the others split it.
BENCHMARK(BM_EngineFrame)
    ->ArgNames({"updating", "routines"})
    ->Args({10000, 1000})
    ->Args({10000, 0})
    ->Args({0, 1000})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameFloor)
    ->ArgNames({"updating", "routines"})
    ->Args({10000, 1000})
    ->Args({10000, 0})
    ->Args({0, 1000})
    ->Unit(benchmark::kMicrosecond);

} // namespace

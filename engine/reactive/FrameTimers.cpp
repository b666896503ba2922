/*
 * Keeps a shared list of timers and advances it from an engine frame poller. Add hooks Poll in on
 * first use and again after a reset, and Poll hands each timer to Advance, which runs the
 * callbacks that are due. Disposing a timer only marks it dead; the sweep at the end of Poll takes
 * it out.
 */
#include "engine/reactive/FrameTimers.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Statics.h"
#include "engine/World.h"

namespace engine {

namespace {

// The engine's own tolerance for sums of frame times.
constexpr double kTimeSlack = 1e-6;

struct Timer {
    double due;
    std::optional<double> period;
    TimerTime time;
    std::function<void(std::int64_t)> tick;
    std::function<void()> completed;
    std::int64_t count = 0;
    bool alive = true;
};

struct State {
    std::vector<std::shared_ptr<Timer>> timers;
    bool polled = false;
};

State& state() {
    static State s;
    return s;
}

double Now(TimerTime time) {
    const Engine& e = Engine::Instance();
    return time == TimerTime::Scaled ? e.time() : e.unscaledTime();
}

// Ticks one timer up to the current time.
void Advance(Timer& t) {
    const double now = Now(t.time);
    // With due 1.0, period 0.5 and a frame at 2.1, this ticks for 1.0, 1.5 and 2.0 and leaves due
    // at 2.5. Testing alive each round lets a tick dispose its own timer midway.
    while (t.alive && now + kTimeSlack >= t.due) {
        const std::int64_t n = t.count++;
        if (!t.period) {
            // Cleared before the tick, so a subscriber that throws is not called again; its
            // completion is then skipped.
            t.alive = false;
            t.tick(n);
            if (t.completed) t.completed();
            break;
        }
        if (*t.period <= 0) {
            t.due = now + kTimeSlack * 2; // next frame at the soonest
            t.tick(n);
            break;
        }
        t.due += *t.period;
        t.tick(n);
    }
}

void Poll() {
    // The copy lets callbacks add timers or reset the list during the loop; a timer added here
    // waits for the next Poll.
    auto snapshot = state().timers;
    for (const auto& t : snapshot) {
        try {
            Advance(*t);
        } catch (...) {
            // A failing subscriber must not hold back the other timers.
            Log::Error("Timer subscriber failed: " + detail::WhatOf(std::current_exception()));
        }
    }
    std::erase_if(state().timers, [](const auto& t) { return !t->alive; });
}

const bool registered = [] {
    Statics::Register([] {
        // A Poll in progress still holds these in its snapshot, and the flag stops it ticking
        // them.
        for (auto& t : state().timers) t->alive = false;
        state().timers.clear();
        state().polled = false; // the engine's reset dropped the poller
    });
    return true;
}();

} // namespace

Disposable FrameTimers::Add(double due, std::optional<double> period, TimerTime time,
                            std::function<void(std::int64_t)> tick, std::function<void()> completed) {
    if (!state().polled) {
        Engine::Instance().AddFramePoller(Poll);
        state().polled = true;
    }
    auto timer = std::make_shared<Timer>();
    timer->due = Now(time) + std::max(0.0, due);
    timer->period = period;
    timer->time = time;
    timer->tick = std::move(tick);
    timer->completed = std::move(completed);
    state().timers.push_back(timer);
    std::weak_ptr<Timer> weak = timer;
    return Disposable::Create([weak] {
        if (auto t = weak.lock()) t->alive = false;
    });
}

std::size_t FrameTimers::Count() {
    return static_cast<std::size_t>(
        std::count_if(state().timers.begin(), state().timers.end(), [](const auto& t) { return t->alive; }));
}

} // namespace engine

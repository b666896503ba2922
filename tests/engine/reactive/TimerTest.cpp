/*
 * Runs timers on a hand-driven engine, where time passes only through the pump, and checks in
 * which frames they tick. A FramePump is created first in each test because it renews the engine
 * and the statics, so settings and subscriptions have to come after it. Ticks arrive inside the
 * pump's calls and are collected in locals of the test. Besides timing, the tests cover how timers
 * end: by disposal, by disposal from their own tick and by a renewed engine, as well as what a
 * throwing subscriber does to the others.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Observables.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/Statics.h"
#include "testing/FramePump.h"

namespace {

using engine::Observables;
using engine::TimerTime;

// Each row: the timer, the frame step and time scale, and the frames (1 is
// the first frame after subscribing) in which it ticks during 12 frames.
struct TimerCase {
    const char* name;
    double due;
    double period; // < 0: one-shot
    TimerTime time;
    double frame;
    float timeScale;
    std::vector<int> tickFrames;
};

class TimerFrames : public testing::TestWithParam<TimerCase> {};

TEST_P(TimerFrames, TicksInTheFirstFrameWhoseTimeHasCome) {
    const auto& row = GetParam();
    testing::FramePump pump;
    // Has to follow the pump, whose construction renews the engine.
    engine::Engine::Instance().SetTimeScale(row.timeScale);
    auto stream = row.period < 0 ? Observables::Timer(row.due, row.time) : Observables::Timer(row.due, row.period, row.time);
    std::vector<int> frames;
    int frame = 0;
    bool completed = false;
    auto sub = stream.Subscribe([&](const std::int64_t&) { frames.push_back(frame); }, [&] { completed = true; });
    // Counts with the outer variable, not a new one, because the subscriber reads it by reference
    // to note the frame of each tick.
    for (frame = 1; frame <= 12; ++frame) pump.Frame(row.frame);
    EXPECT_EQ(frames, row.tickFrames);
    // An interval never completes, and a one-shot does so only if it has ticked; the paused scaled
    // timer therefore stays open.
    EXPECT_EQ(completed, row.period < 0 && !row.tickFrames.empty());
}

// Due times are counted from the start and not from the last tick. With a period of 0.3 and frames
// of 0.25, the sixth frame is at 1.5 and takes the fifth tick, the seventh at 1.75 comes before
// 1.8 and has none, and the eighth at 2.0 takes the sixth. A long frame delivers all that fell due
// in it: 0.3 at a period of 0.1 makes three ticks. At half speed a 0.1 frame adds 0.05, so 0.5 is
// reached in frame 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimerFrames,
    testing::Values(
        TimerCase{"one_shot", 0.5, -1, TimerTime::Scaled, 0.1, 1.0f, {5}},
        TimerCase{"zero_due_waits_a_frame", 0.0, -1, TimerTime::Scaled, 0.1, 1.0f, {1}},
        TimerCase{"interval_without_drift", 0.3, 0.3, TimerTime::Scaled, 0.25, 1.0f, {2, 3, 4, 5, 6, 8, 9, 10, 11, 12}},
        TimerCase{"half_speed", 0.5, -1, TimerTime::Scaled, 0.1, 0.5f, {10}},
        TimerCase{"paused_scaled_never", 0.5, -1, TimerTime::Scaled, 0.1, 0.0f, {}},
        TimerCase{"paused_unscaled_runs", 0.5, -1, TimerTime::Unscaled, 0.1, 0.0f, {5}},
        TimerCase{"long_frame_catches_up", 0.1, 0.1, TimerTime::Unscaled, 0.3, 1.0f,
                  {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10, 10, 11, 11,
                   11, 12, 12, 12}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Timers, IntervalCountsAndStopsWhenDisposed) {
    testing::FramePump pump;
    std::vector<std::int64_t> ticks;
    engine::CompositeDisposable owner;
    Observables::Interval(1.0).Subscribe([&](const std::int64_t& n) { ticks.push_back(n); }).AddTo(owner);
    pump.Seconds(3.0, 0.1);
    // Ticks are numbered from 0, so the one at three seconds carries 2.
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{0, 1, 2}));
    owner.Dispose();
    pump.Seconds(3.0, 0.1);
    EXPECT_EQ(ticks.size(), 3u);
    EXPECT_EQ(engine::FrameTimers::Count(), 0u);
}

// The status bar's countdown: a 1-second timer that disposes itself at zero
// and the hook count it then raises, which restarts nothing by itself.
TEST(Timers, CountdownDisposingItselfFromItsTick) {
    testing::FramePump pump;
    engine::ReactiveProperty<int> hooks(0);
    int left = 3;
    engine::Disposable countdown;
    // The handle is assigned only after Subscribe returns. The lambda may use it because the first
    // tick comes with a later frame.
    countdown = Observables::Interval(1.0).Subscribe([&](const std::int64_t&) {
        if (--left > 0) return;
        countdown.Dispose();
        hooks.SetValue(hooks.Value() + 1);
    });
    // Runs two seconds past the end of the countdown. If the timer went on, left would drop below
    // zero and hooks would rise with each further tick.
    pump.Seconds(5.0, 0.05);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(hooks.Value(), 1);
}

TEST(Timers, ResetDropsRunningTimersSilently) {
    testing::FramePump pump;
    int ticks = 0;
    auto sub = Observables::Interval(0.1).Subscribe([&](const std::int64_t&) { ++ticks; });
    pump.Frames(2, 0.1);
    testing::FramePump renewed; // renews the engine and every static
    renewed.Frames(5, 0.1);
    EXPECT_EQ(ticks, 2);
    // This handle belongs to a timer that the renewal has already dropped; disposing it must not
    // disturb the new one.
    sub.Dispose();
    auto again = Observables::Timer(0.1).Subscribe([&](const std::int64_t&) { ticks += 10; });
    renewed.Frame(0.1);
    EXPECT_EQ(ticks, 12); // timers work again on the renewed engine
}

} // namespace

namespace {
TEST(Timers, AFailingSubscriberHoldsBackNoOtherTimer) {
    testing::FramePump pump;
    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    engine::CompositeDisposable owner;
    int broken = 0, other = 0;
    Observables::Interval(0.1).Subscribe([&](const std::int64_t&) {
        ++broken;
        throw std::runtime_error("bad tick");
    }).AddTo(owner);
    Observables::Interval(0.1).Subscribe([&](const std::int64_t&) { ++other; }).AddTo(owner);
    pump.Frames(3, 0.1);
    EXPECT_EQ(other, 3);
    // The throwing subscriber is not removed either: it is called in each of the three frames and
    // leaves one logged error per call.
    EXPECT_EQ(broken, 3);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("bad tick"), std::string::npos);
}
} // namespace

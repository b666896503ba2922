#pragma once
#include <cstdint>

#include "engine/reactive/FrameTimers.h"
#include "engine/reactive/Observable.h"

namespace engine {

// Streams made from time. Each subscription starts its own timer at the
// moment it subscribes; disposing it stops the timer.
class Observables {
public:
    // One tick (0) after `seconds`, then the completion.
    static Observable<std::int64_t> Timer(double seconds, TimerTime time = TimerTime::Scaled) {
        return Make(seconds, std::nullopt, time);
    }
    // Ticks 0, 1, ... after `due` and then every `period` seconds.
    static Observable<std::int64_t> Timer(double due, double period, TimerTime time = TimerTime::Scaled) {
        return Make(due, period, time);
    }
    // Ticks 0, 1, ... every `period` seconds, the first one period from now.
    static Observable<std::int64_t> Interval(double period, TimerTime time = TimerTime::Scaled) {
        return Make(period, period, time);
    }

private:
    static Observable<std::int64_t> Make(double due, std::optional<double> period, TimerTime time) {
        return Observable<std::int64_t>([due, period, time](Observer<std::int64_t> o) {
            return FrameTimers::Add(
                due, period, time, [o](std::int64_t n) { o.Next(n); }, [o] { o.Completed(); });
        });
    }
};

} // namespace engine

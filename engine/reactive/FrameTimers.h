#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/reactive/Disposable.h"

namespace engine {

// Which time a timer counts: the scaled game time (stops while the time
// scale is 0) or the unscaled time.
enum class TimerTime { Scaled, Unscaled };

// The timers behind the reactive facility's Timer and Interval, run by an
// engine frame poller (the input stage of each frame). A timer due at time t
// ticks in the first frame whose time has reached t, never inside the call
// that made it; repeating timers keep their period without drift, and a frame
// that spans several periods ticks once for each. Statics::ResetAll drops
// every timer without a call.
class FrameTimers {
public:
    // `tick(n)` with n = 0, 1, ... at `due` seconds from now and then every
    // `period` seconds (once when there is no period; then `completed`).
    // A period of 0 or less ticks once per frame.
    static Disposable Add(double due, std::optional<double> period, TimerTime time,
                          std::function<void(std::int64_t)> tick, std::function<void()> completed);
    // Timers still running.
    static std::size_t Count();
};

} // namespace engine

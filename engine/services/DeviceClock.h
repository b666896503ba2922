#pragma once
#include <chrono>
#include <optional>

namespace engine {

// The device's wall clock, which its user may set at will. By default it is
// the system's clock; Set puts it at a given time from which it runs on with
// the engine's real time (so tests on a virtual clock read exact times), and
// Move shifts it as a user changing the device time does. Statics::ResetAll
// returns it to the system's clock.
class DeviceClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Duration = std::chrono::system_clock::duration;

    static TimePoint Now();
    static void Set(TimePoint now);
    static void Move(Duration by);
};

namespace detail {
// A wall-clock reading and the engine's real time when it was taken; the
// time now is the reading plus the real time since.
struct ClockAnchor {
    DeviceClock::TimePoint wall;
    double real;
    static ClockAnchor Take(DeviceClock::TimePoint wall);
    DeviceClock::TimePoint Now() const;
};
// A process-wide anchor that Statics::ResetAll clears.
struct ClockAnchorSlot {
    ClockAnchorSlot();
    std::optional<ClockAnchor> anchor;
};
} // namespace detail

} // namespace engine

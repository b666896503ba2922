#include "engine/services/SteadyDateTimeClock.h"

namespace engine {

DeviceClock::TimePoint SteadyDateTimeClock::Now() {
    static detail::ClockAnchorSlot slot;
    if (!slot.anchor) slot.anchor = detail::ClockAnchor::Take(DeviceClock::Now());
    return slot.anchor->Now();
}

} // namespace engine

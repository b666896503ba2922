/*
 * Now() fills the shared anchor only when it is empty, while Resync() replaces it unconditionally,
 * so a Resync() before the first Now() already fixes the starting point.
 */
#include "engine/services/SteadyDateTimeClock.h"

namespace engine {
namespace {

detail::ClockAnchorSlot& Slot() {
    static detail::ClockAnchorSlot slot;
    return slot;
}

} // namespace

DeviceClock::TimePoint SteadyDateTimeClock::Now() {
    detail::ClockAnchorSlot& slot = Slot();
    if (!slot.anchor) slot.anchor = detail::ClockAnchor::Take(DeviceClock::Now());
    return slot.anchor->Now();
}

void SteadyDateTimeClock::Resync() { Slot().anchor = detail::ClockAnchor::Take(DeviceClock::Now()); }

} // namespace engine

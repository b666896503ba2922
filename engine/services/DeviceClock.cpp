/*
 * Reads the wall clock from the system until a time is set, and afterwards from one stored anchor
 * plus the engine's real time elapsed since it was taken.
 */
#include "engine/services/DeviceClock.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/Statics.h"

namespace engine {

namespace detail {

ClockAnchor ClockAnchor::Take(DeviceClock::TimePoint wall) {
    return {wall, Engine::Instance().realtimeSinceStartup()};
}

DeviceClock::TimePoint ClockAnchor::Now() const {
    const auto elapsed = std::chrono::duration<double>(Engine::Instance().realtimeSinceStartup() - real);
    return wall + std::chrono::duration_cast<DeviceClock::Duration>(elapsed);
}

ClockAnchorSlot::ClockAnchorSlot() {
    Statics::Register([this] { anchor.reset(); });
}

} // namespace detail

namespace {

std::optional<detail::ClockAnchor>& anchor() {
    static detail::ClockAnchorSlot slot;
    return slot.anchor;
}

} // namespace

DeviceClock::TimePoint DeviceClock::Now() {
    if (!anchor()) return std::chrono::system_clock::now();
    return anchor()->Now();
}

void DeviceClock::Set(TimePoint now) { anchor() = detail::ClockAnchor::Take(now); }

// Now is read before Set replaces the anchor, so moves add up: one hour twice gives two. Even a
// first move leaves the system clock behind.
void DeviceClock::Move(Duration by) { Set(Now() + by); }

} // namespace engine

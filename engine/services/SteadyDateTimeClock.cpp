#include "engine/services/SteadyDateTimeClock.h"

#include <optional>

#include "engine/Statics.h"

namespace engine {

namespace {

std::optional<detail::ClockAnchor>& anchor() {
    static std::optional<detail::ClockAnchor> a;
    return a;
}

const bool registered = [] {
    Statics::Register([] { anchor().reset(); });
    return true;
}();

} // namespace

DeviceClock::TimePoint SteadyDateTimeClock::Now() {
    if (!anchor()) anchor() = detail::ClockAnchor::Take(DeviceClock::Now());
    return anchor()->Now();
}

} // namespace engine

#pragma once
// An argument check, the sum of counts and the conversion of universal time
// texts.
#include "framework/DateTime.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace Skerry {

class Util {
public:
    // std::invalid_argument when the value is null.
    template <class T>
    static T CheckNotNull(T value) {
        if (!value) throw std::invalid_argument("the value must not be null");
        return value;
    }
    // a + b summed in 64 bits and clamped to the int range: counts from the
    // server never wrap around, however large they come.
    static constexpr int AddCounts(std::int64_t a, std::int64_t b) {
        constexpr std::int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
        // Both are within the int range at the callers, so the sum fits.
        return static_cast<int>(std::clamp(std::clamp(a, lo, hi) + std::clamp(b, lo, hi), lo, hi));
    }
    // Reads exactly "yyyy-MM-dd'T'HH:mm:ss.fff'Z'" as universal time and gives
    // it in local time; any other text gives the earliest time (year 1)
    // converted the same way.
    static sys::DateTime UniversalToLocalDateTime(std::string_view utc);
};

} // namespace Skerry

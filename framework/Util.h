#pragma once
// An argument check and the conversion of universal time texts.
#include "framework/DateTime.h"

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
    // Reads exactly "yyyy-MM-dd'T'HH:mm:ss.fff'Z'" as universal time and gives
    // it in local time; any other text gives the earliest time (year 1)
    // converted the same way.
    static sys::DateTime UniversalToLocalDateTime(std::string_view utc);
};

} // namespace Skerry

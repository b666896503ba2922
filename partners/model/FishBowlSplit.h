#pragma once
// A fish bowl's fill split for the screens that show it.
#include <algorithm>
#include <cmath>
#include <cstdint>

// A fill value (1 a full bowl, more once gifts wait) split into the full
// bowls waiting and the gauge of the one filling: above 1 the gauge is in
// (0, 1], so a fill of exactly 3 is two waiting and a full third. Worked out
// at once, whatever the server's value: a count of waiting bowls past the
// whole steps of a float still reads.
struct FishBowlSplit {
    std::int64_t full = 0;
    float gauge = 0;

    static FishBowlSplit Of(float value) {
        if (std::isnan(value)) return {};
        if (!(value > 1.0f)) return {0, value};
        const double v = std::min(static_cast<double>(value), 1.0e15);
        const double full = std::ceil(v) - 1.0;
        return {static_cast<std::int64_t>(full), static_cast<float>(v - full)};
    }
};

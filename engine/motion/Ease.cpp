/*
 * Maps a progress t to an eased value, without keeping any state. Evaluate clamps t to 0..1 and
 * picks the curve; the bounce and elastic kinds go through two helpers, each written for one
 * direction and mirrored as 1 - f(1 - t) for the other. The InOut kinds join two half-size curves
 * at t = 0.5. Back and elastic results can leave 0..1 on the way.
 */
#include "engine/motion/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ease {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabola arcs that meet at the value 1, each later one shallower. For t = 0.5 the second
// arc applies: t becomes about -0.0455, giving 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InElastic(float t, float amplitude, float period) {
    // The ends are returned exactly, since the formula leaves a small remainder at t = 0.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    if (period <= 0.0f) period = 0.3f;
    float s;
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        s = period / 4.0f;
    } else {
        // An amplitude of at least 1 keeps the asin argument within range. This shift makes the
        // sine term equal 1 / amplitude at t = 1, so the curve ends on 1.
        s = period / (2.0f * kPi) * std::asin(1.0f / amplitude);
    }
    t -= 1.0f;
    return -(amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * kPi) / period));
}

} // namespace

float Evaluate(Ease kind, float t, float overshoot, float period) {
    // The circular curves rely on this clamp: beyond 1 their square roots would get a negative
    // argument.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (kind) {
    // Ends only if kDefault is a kind other than Unset.
    case Ease::Unset: return Evaluate(kDefault, t, overshoot, period);
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2.0f);
    // Both halves give 0.5 at the middle; t = 0.75 gives -1 + 2.5 * 0.75 = 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: { float u = t - 1.0f; return u * u * u + 1.0f; }
    case Ease::InOutCubic: {
        if (t < 0.5f) return 4.0f * t * t * t;
        float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u + 1.0f;
    }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: { float u = t - 1.0f; return 1.0f - u * u * u * u; }
    case Ease::InOutQuart: {
        if (t < 0.5f) return 8.0f * t * t * t * t;
        float u = t - 1.0f;
        return 1.0f - 8.0f * u * u * u * u;
    }
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: { float u = t - 1.0f; return u * u * u * u * u + 1.0f; }
    case Ease::InOutQuint: {
        if (t < 0.5f) return 16.0f * t * t * t * t * t;
        float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u * u * u + 1.0f;
    }
    // The power is about 0.001 at t = 0, not 0, hence the separate case.
    case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t <= 0.0f || t >= 1.0f) return t;
        if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
        return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: { float u = t - 1.0f; return std::sqrt(1.0f - u * u); }
    case Ease::InOutCirc:
        if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
        { float u = 2.0f * t - 2.0f; return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f); }
    // For the elastic kinds overshoot is passed as the amplitude, and values below 1 count as 1.
    case Ease::InElastic: return InElastic(t, overshoot, period);
    case Ease::OutElastic: return 1.0f - InElastic(1.0f - t, overshoot, period);
    case Ease::InOutElastic: {
        // The fallback period is chosen here, before InElastic would put in its own 0.3.
        float p = period > 0.0f ? period : 0.45f;
        if (t < 0.5f) return 0.5f * InElastic(2.0f * t, overshoot, p);
        return 0.5f + 0.5f * (1.0f - InElastic(2.0f - 2.0f * t, overshoot, p));
    }
    // Dips below 0 first for a positive overshoot: with 1.7, t = 0.5 gives 0.25 * (1.35 - 1.7) =
    // -0.0875. An overshoot of 0 leaves t cubed.
    case Ease::InBack: return t * t * ((overshoot + 1.0f) * t - overshoot);
    case Ease::OutBack: { float u = t - 1.0f; return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f; }
    case Ease::InOutBack: {
        float s = overshoot * 1.525f;
        if (t < 0.5f) { float u = 2.0f * t; return 0.5f * (u * u * ((s + 1.0f) * u - s)); }
        float u = 2.0f * t - 2.0f;
        // The + 2 lifts the second half: u = -1 gives 0.5, meeting the first half, and u = 0 gives
        // 1.
        return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        // The first half plays the bounce backwards at half size: t = 0.25 gives 0.5 * (1 -
        // 0.7656), about 0.117.
        if (t < 0.5f) return 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t));
        return 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached only by a value that matches no case, which is then treated as linear.
    return t;
}

} // namespace engine::ease

/*
 * Pure functions that turn one frame's fight values into distances, factors, damage and line
 * crossings. DistanceChange picks one of several movement cases and calls the two speed tables for
 * the groggy and fixed-run ones. Nothing is stored here: StepDamageLines keeps its progress in the
 * caller's two counters, which must be passed back unchanged on the next frame.
 */
#include "fishing/FishRules.h"

#include "framework/QX_Define.h"

namespace Rivercast::FishRules {

namespace {
using Skerry::QX_Define;
} // namespace

float GroggyPullRate(float p) {
    if (p < 20.0f) return 0.3f;
    if (p < 40.0f) return 0.4f;
    if (p < 60.0f) return 0.5f;
    if (p < 80.0f) return 0.6f;
    return 0.7f;
}

float FixedRunSpeed(float d, const std::array<float, 6>& urc) {
    if (d >= 50.0f) return urc[0];
    if (d >= 40.0f) return urc[1];
    if (d >= 30.0f) return urc[2];
    if (d >= 20.0f) return urc[3];
    if (d >= 10.0f) return urc[4];
    return urc[5];
}

// The order of the cases matters: a hold beats everything, and the groggy reel comes before the
// plain dead check, so its pull replaces the tension pull.
float DistanceChange(const DistanceInput& in) {
    if (in.holds) return 0.0f;
    if (in.groggyReel) {
        if (!in.pressing) return 0.0f;
        // A line length of 0 leaves the fish where it is rather than dividing by it.
        if (in.maxDistance <= 0.0f) return 0.0f;
        // Halfway out on a 100 m line p is 50, the rate 0.5, so the fish comes in 50 m per second.
        const float p = in.nowDistance / in.maxDistance * 100.0f;
        return -in.maxDistance * GroggyPullRate(p) * in.dt;
    }
    if (in.dead && !in.pressing) return 0.0f;

    float change = 0.0f;
    if (in.pressing) {
        // A tuning value of 0 for the divisor gives no pull (the guard below still pulls 1 m).
        const float pull = in.globalTensionDrag == 0.0f
                               ? 0.0f
                               : -((in.dragLength + 1.0f) * in.globalDrag) / in.globalTensionDrag * in.tensionUp;
        change = pull;
        if (in.nowHp < in.maxHp * 0.1f && in.dead) change = pull * 3.0f;
        // Reeling always gains ground: with no rise in tension the pull is 0 and becomes 1 m for
        // this frame.
        if (change >= 0.0f) change = -1.0f;
        return change; // per frame
    }
    if (in.fixedRun) {
        change = FixedRunSpeed(in.nowDistance, in.urc);
    } else {
        // Elasticity damps only the second k. Dex 20 gives k = 0.1; with elasticity 0.5 and no
        // reduction the factor is 1 + 0.1 + 0.05 = 1.15.
        const float k = in.dex * 0.5f / 100.0f;
        change = in.moveSpeed * (1.0f + k + k * (1.0f - in.elasticity * (1.0f - in.elasticityDec)));
    }
    // A released live fish never stands still or drifts in; a speed of 0 or less becomes 1 m per
    // second.
    if (change <= 0.0f) change = 1.0f;
    return change * in.dt;
}

float DepthForDistance(float d) {
    if (d <= static_cast<float>(QX_Define::POINT_ZERO)) return 0.0f;
    if (d <= static_cast<float>(QX_Define::POINT_FIRST_LIMIT)) return d / QX_Define::CALCULATE_CASTING_FISH_POS_FOR_DISTANCE;
    return (d + static_cast<float>(QX_Define::POINT_FIRST_LIMIT)) / 5.0f;
}

float CameraTargetFactor(float d) {
    if (d <= static_cast<float>(QX_Define::POINT_ZERO)) return 12.0f;
    if (d <= QX_Define::POINT_CASTING * 0.5f) return 10.0f;
    if (d <= QX_Define::POINT_CASTING) return 8.0f;
    if (d <= static_cast<float>(QX_Define::POINT_FIRST_LIMIT)) return 4.0f;
    if (d <= static_cast<float>(QX_Define::POINT_LAST_LIMIT)) return 2.0f;
    return 1.0f;
}

float NormalDamage(float atk, float dp, float dpPer, float damageInc, float damageDec) {
    // Flat defence comes off before the percentages: atk 100, dp 20, dpPer 0.25, damageInc 0.5 and
    // damageDec 0.1 give 80 x 0.75 x 1.5 x 0.9 = 81.
    return (1.0f - damageDec) * ((atk - dp) * (1.0f - dpPer) * (damageInc + 1.0f));
}

float HitThreshold(float accuracyRate, float evasionRate) { return (accuracyRate - evasionRate + 1.0f) * 100.0f; }

LineStep StepDamageLines(bool pressing, float fill, const std::vector<float>& rates, int& next, int& checked) {
    const int lines = static_cast<int>(rates.size());
    if (!pressing) {
        if (next >= 1 && next <= lines && fill < rates[static_cast<std::size_t>(next - 1)]) {
            --next;
            return LineStep::SteppedDown;
        }
        return LineStep::None;
    }
    if (next < 0 || next >= lines || fill < rates[static_cast<std::size_t>(next)]) return LineStep::None;
    if (next == checked) {
        ++next;
        return LineStep::SteppedOver;
    }
    checked = next;
    ++next;
    return LineStep::Hit;
}

} // namespace Rivercast::FishRules

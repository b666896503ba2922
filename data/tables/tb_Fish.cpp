/*
 * Turns the ability cells of a fish row into its Ability array.
 */
#include "data/tables/tb_Fish.h"
#include "framework/QX_Define.h"

namespace {
constexpr float kDivision = Skerry::QX_Define::ABILITY_DIVISION_VALUE;
} // namespace

bool tb_FishEx::PostProcess(std::span<const std::string_view> rawData) {
    // Cell 31 is Dp, the first ability column; a column inserted before it shifts this number.
    return ReadAbilityArray(rawData, 31, &CheckIntegerValueForFishAbility, kDivision, Ability);
}

/*
 * Turns the ability cells of a level row into its Ability array.
 */
#include "data/tables/tb_CharacterInfo.h"
#include "framework/QX_Define.h"

namespace {
constexpr float kDivision = Skerry::QX_Define::ABILITY_DIVISION_VALUE;
} // namespace

bool tb_CharacterInfoEx::PostProcess(std::span<const std::string_view> rawData) {
    // Cells 0 to 5 are Index to MaxFishingHook, so the abilities start at 6.
    return ReadAbilityArray(rawData, 6, &CheckIntegerValueForAbility, kDivision, Ability);
}

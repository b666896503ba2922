/*
 * Converts the fish ability cells of a status effect row, from cell 6 on, to floats.
 */
#include "data/tables/tb_StatusEffectDef.h"
#include "framework/QX_Define.h"

namespace {
constexpr float kDivision = Skerry::QX_Define::ABILITY_DIVISION_VALUE;
} // namespace

bool tb_StatusEffectDefEx::PostProcess(std::span<const std::string_view> rawData) {
    return ReadAbilityArray(rawData, 6, &CheckIntegerValueForFishAbility, kDivision, Ability);
}

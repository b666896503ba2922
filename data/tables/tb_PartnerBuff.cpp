/*
 * Fills the buff's ability array from the raw cells, starting at cell 12, the `Atk` column after
 * twelve leading columns.
 */
#include "data/tables/tb_PartnerBuff.h"
#include "framework/QX_Define.h"

namespace {
constexpr float kDivision = Skerry::QX_Define::ABILITY_DIVISION_VALUE;
} // namespace

bool tb_PartnerBuffEx::PostProcess(std::span<const std::string_view> rawData) {
    return ReadAbilityArray(rawData, 12, &CheckIntegerValueForAbility, kDivision, Ability);
}

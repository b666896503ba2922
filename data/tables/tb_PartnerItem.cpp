/*
 * Fills the item's ability array from the raw cells, starting at cell 15, just past `RemainTime`.
 */
#include "data/tables/tb_PartnerItem.h"
#include "framework/QX_Define.h"

namespace {
constexpr float kDivision = Skerry::QX_Define::ABILITY_DIVISION_VALUE;
} // namespace

bool tb_PartnerItemEx::PostProcess(std::span<const std::string_view> rawData) {
    return ReadAbilityArray(rawData, 15, &CheckIntegerValueForAbility, kDivision, Ability);
}

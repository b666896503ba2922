/*
 * Fills the ability growth of a reinforcement row and picks out the rows of one track.
 */
#include "data/tables/tb_ItemReinforce.h"
#include "framework/QX_Define.h"

namespace {
constexpr float kDivision = Skerry::QX_Define::ABILITY_DIVISION_VALUE;
} // namespace

bool tb_ItemReinforceEx::PostProcess(std::span<const std::string_view> rawData) {
    // Every reinforcement step is a fraction, whole-valued kinds included.
    return ReadAbilityArray(rawData, 12, nullptr, kDivision, ReinforceAbility);
}

std::vector<std::shared_ptr<tb_ItemReinforceEx>> tb_ItemReinforceManager::GetItemReinforceList(int reinforceType) const {
    // The test needs just a base column, so it takes the base type; the list returned shares its
    // row objects with the table.
    return AllWhere([&](const tb_ItemReinforce& r) { return r.ReinforceType == reinforceType; });
}

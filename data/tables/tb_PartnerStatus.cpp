/*
 * Converts the ability cells of a partner status row to floats, answers questions about a
 * partner's levels, and defines the two ability lists.
 */
#include "data/tables/tb_PartnerStatus.h"
#include "framework/QX_Define.h"
#include <algorithm>
#include <stdexcept>
#include <string>

namespace {
constexpr float kDivision = Skerry::QX_Define::ABILITY_DIVISION_VALUE;
} // namespace

using AbilityType = Skerry::QX_Enum::eAbilityType;

const std::array<AbilityType, 10> tb_PartnerStatusEx::DefaultStatus{
    AbilityType::Atk,      AbilityType::Str,         AbilityType::CriRate,    AbilityType::AddDamage,
    AbilityType::RareRate, AbilityType::BigFishRate, AbilityType::LineLength, AbilityType::Elasticity,
    AbilityType::AccuracyRate, AbilityType::DragLength};

// The lambda runs once at initialization and puts ability t in slot t - 1, so value 1 comes first,
// 32 last, and 0 is left out.
const std::array<AbilityType, 32> tb_PartnerStatusEx::AllStatus = [] {
    std::array<AbilityType, 32> all{};
    for (int t = 1; t <= 32; ++t) all[t - 1] = static_cast<AbilityType>(t);
    return all;
}();

bool tb_PartnerStatusEx::PostProcess(std::span<const std::string_view> rawData) {
    // Five plain columns fill cells 0 to 4, so the abilities start at cell 5.
    return ReadAbilityArray(rawData, 5, &CheckIntegerValueForAbility, kDivision, Ability);
}

std::shared_ptr<tb_PartnerStatusEx> tb_PartnerStatusManager::GetItem(int partnerIndex, int level) const {
    return FirstWhere([&](const tb_PartnerStatus& r) { return r.PartnerIdx == partnerIndex && r.PartnerLevel == level; });
}

int tb_PartnerStatusManager::GetMaxLevel(int partnerIndex) const {
    bool found = false;
    int level = 0;
    for (const auto& row : *this) {
        if (row->PartnerIdx != partnerIndex) continue;
        // The first match sets the level outright: a lone row of level -1 gives -1, not the
        // initial 0.
        level = found ? std::max(level, row->PartnerLevel) : row->PartnerLevel;
        found = true;
    }
    if (!found) throw std::out_of_range("PartnerStatus: no row of partner " + std::to_string(partnerIndex));
    return level;
}

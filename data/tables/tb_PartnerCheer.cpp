/*
 * Fills a cheer row's ability and material arrays from its raw cells, and finds a row by cheer and
 * level together.
 */
#include "data/tables/tb_PartnerCheer.h"
#include "framework/QX_Define.h"

namespace {
constexpr float kDivision = Skerry::QX_Define::ABILITY_DIVISION_VALUE;
} // namespace

bool tb_PartnerCheerEx::PostProcess(std::span<const std::string_view> rawData) {
    // Materials take cells 7 to 21, five of three cells, so abilities start at 22. If the ability
    // read fails, `&&` skips the materials.
    return ReadAbilityArray(rawData, 22, &CheckIntegerValueForAbility, kDivision, Ability) &&
           ReadMaterials(rawData, 7, MaterialTypes, MaterialIds, MaterialCounts);
}

std::shared_ptr<tb_PartnerCheerEx> tb_PartnerCheerManager::GetItem(int cheerId, int cheerLv) const {
    return FirstWhere([&](const tb_PartnerCheer& r) { return r.CheerId == cheerId && r.CheerLv == cheerLv; });
}

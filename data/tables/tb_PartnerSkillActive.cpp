/*
 * Fills an active skill row's ability and material arrays from its raw cells, and finds a row by
 * partner, skill and level together.
 */
#include "data/tables/tb_PartnerSkillActive.h"
#include "framework/QX_Define.h"

namespace {
constexpr float kDivision = Skerry::QX_Define::ABILITY_DIVISION_VALUE;
} // namespace

bool tb_PartnerSkillActiveEx::PostProcess(std::span<const std::string_view> rawData) {
    // Materials fill cells 7 to 21 and seven more columns take 22 to 28, which puts the abilities
    // at 29.
    return ReadAbilityArray(rawData, 29, &CheckIntegerValueForAbility, kDivision, Ability) &&
           ReadMaterials(rawData, 7, MaterialTypes, MaterialIds, MaterialCounts);
}

std::shared_ptr<tb_PartnerSkillActiveEx> tb_PartnerSkillActiveManager::GetItem(int partnerIndex, int skillId, int skllLv) const {
    return FirstWhere([&](const tb_PartnerSkillActive& r) {
        return r.SkillId == skillId && r.PartnerIdx == partnerIndex && r.SkillLv == skllLv;
    });
}

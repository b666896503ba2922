/*
 * Fills an automatic skill row's ability and material arrays from its raw cells, and finds a row
 * by partner, skill and level together.
 */
#include "data/tables/tb_PartnerSkillAuto.h"
#include "framework/QX_Define.h"

namespace {
constexpr float kDivision = Skerry::QX_Define::ABILITY_DIVISION_VALUE;
} // namespace

bool tb_PartnerSkillAutoEx::PostProcess(std::span<const std::string_view> rawData) {
    // With eight columns in front, materials take cells 8 to 22; seven more columns take 23 to 29,
    // so abilities start at 30.
    return ReadAbilityArray(rawData, 30, &CheckIntegerValueForAbility, kDivision, Ability) &&
           ReadMaterials(rawData, 8, MaterialTypes, MaterialIds, MaterialCounts);
}

std::shared_ptr<tb_PartnerSkillAutoEx> tb_PartnerSkillAutoManager::GetItem(int partnerIndex, int skillId, int skllLv) const {
    return FirstWhere([&](const tb_PartnerSkillAuto& r) {
        return r.SkillId == skillId && r.PartnerIdx == partnerIndex && r.SkillLv == skllLv;
    });
}

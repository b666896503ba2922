/*
 * Fills the ability and material arrays of a passive skill row from its raw cells and finds rows
 * by partner, skill and level.
 */
#include "data/tables/tb_PartnerSkillPassive.h"
#include "framework/QX_Define.h"

namespace {
constexpr float kDivision = Skerry::QX_Define::ABILITY_DIVISION_VALUE;
} // namespace

bool tb_PartnerSkillPassiveEx::PostProcess(std::span<const std::string_view> rawData) {
    // && stops at the first failure, so refused abilities leave the materials unread.
    return ReadAbilityArray(rawData, 23, &CheckIntegerValueForAbility, kDivision, Ability) &&
           ReadMaterials(rawData, 8, MaterialTypes, MaterialIds, MaterialCounts);
}

std::shared_ptr<tb_PartnerSkillPassiveEx> tb_PartnerSkillPassiveManager::GetItem(int partnerIndex, int skillId, int skillLv) const {
    return FirstWhere([&](const tb_PartnerSkillPassive& r) {
        return r.SkillId == skillId && r.PartnerIdx == partnerIndex && r.SkillLv == skillLv;
    });
}

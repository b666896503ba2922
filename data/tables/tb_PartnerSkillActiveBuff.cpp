/*
 * Reads the buff abilities from cell 6 on with a divisor of 100, and finds a buff row by skill id
 * alone.
 */
#include "data/tables/tb_PartnerSkillActiveBuff.h"

bool tb_PartnerSkillActiveBuffEx::PostProcess(std::span<const std::string_view> rawData) {
    return ReadAbilityArray(rawData, 6, &CheckIntegerValueForActiveBuffAbility, 100.0f, Ability);
}

std::shared_ptr<tb_PartnerSkillActiveBuffEx> tb_PartnerSkillActiveBuffManager::GetItemBySkillId(int skillId) const {
    return FirstWhere([&](const tb_PartnerSkillActiveBuff& r) { return r.SkillId == skillId; });
}

/*
 * Reads the buff abilities from cell 6 on with a divisor of 100, and finds a buff row by skill id
 * alone.
 */
#include "data/tables/tb_PartnerSkillAutoBuff.h"

bool tb_PartnerSkillAutoBuffEx::PostProcess(std::span<const std::string_view> rawData) {
    return ReadAbilityArray(rawData, 6, &CheckIntegerValueForAutoBuffAbility, 100.0f, Ability);
}

std::shared_ptr<tb_PartnerSkillAutoBuffEx> tb_PartnerSkillAutoBuffManager::GetItemBySkillId(int skillId) const {
    return FirstWhere([&](const tb_PartnerSkillAutoBuff& r) { return r.SkillId == skillId; });
}

/*
 * Declares the active skill buff row, its manager and an extended row with a six-slot ability
 * array. These slots are numbered by the buff's own ability type, not by the one behind the 33
 * slots of the skill tables.
 */
#pragma once
// Buffs of the partner active skill ("PartnerSkillActiveBuff.txt").
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "data/tables/TableColumns.h"

// The six columns from `DamageIncPer` at 6 to `ActivebuffskillEffectInc` at 11 match the six slots
// of `Ability`; `PostProcess` starts at 6, so `DamageIncPer` must stay there.
#define RC_COLUMNS_tb_PartnerSkillActiveBuff(C) \
    C(int, Index) C(int, SkillId) C(int, TargerSkillId) C(int, CondSkillLv) \
    C(int, PartnerIdx) C(int, Icon) C(int, DamageIncPer) C(int, StatuseffectDamageInc) \
    C(int, StatuseffectDamageRatioInc) C(float, StatuseffectDamageTimeInc) \
    C(int, StatuseffectAddId) C(int, ActivebuffskillEffectInc) C(std::string, EventName)

struct tb_PartnerSkillActiveBuffEx;

class tb_PartnerSkillActiveBuffManager : public TableRows<tb_PartnerSkillActiveBuffEx> {
public:
    // The first row of that buff (of any partner), or null.
    std::shared_ptr<tb_PartnerSkillActiveBuffEx> GetItemBySkillId(int skillId) const;
};

struct tb_PartnerSkillActiveBuff : TableRow<tb_PartnerSkillActiveBuff, tb_PartnerSkillActiveBuffManager> {
    RC_TABLE_COLUMNS(tb_PartnerSkillActiveBuff, RC_COLUMNS_tb_PartnerSkillActiveBuff)
};

struct tb_PartnerSkillActiveBuffEx : tb_PartnerSkillActiveBuff {
    std::array<float, 6> Ability{}; // by eActiveBuffAbilityType
    bool PostProcess(std::span<const std::string_view> rawData) override;
};

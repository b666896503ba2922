/*
 * Declares the automatic skill buff row, its manager and an extended row with an eight-slot
 * ability array. It has two slots more than the active skill buff, for the columns `MinTimeDe` and
 * `MaxTimeDe`.
 */
#pragma once
// Buffs of the partner automatic skill ("PartnerSkillAutoBuff.txt").
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "data/tables/TableColumns.h"

// The eight columns from `MinTimeDe` at 6 to `ActivebuffskillEffectInc` at 13 match the eight
// slots of `Ability`. The two time columns come first, so `DamageIncPer` sits at 8 here, not at 6
// as in the active skill buff.
#define RC_COLUMNS_tb_PartnerSkillAutoBuff(C) \
    C(int, Index) C(int, SkillId) C(int, TargerSkillId) C(int, CondSkillLv) \
    C(int, PartnerIdx) C(int, Icon) C(float, MinTimeDe) C(float, MaxTimeDe) \
    C(int, DamageIncPer) C(int, StatuseffectDamageInc) \
    C(int, StatuseffectDamageRatioInc) C(float, StatuseffectDamageTimeInc) \
    C(int, StatuseffectAddId) C(int, ActivebuffskillEffectInc) C(std::string, EventName)

struct tb_PartnerSkillAutoBuffEx;

class tb_PartnerSkillAutoBuffManager : public TableRows<tb_PartnerSkillAutoBuffEx> {
public:
    // The first row of that buff (of any partner), or null.
    std::shared_ptr<tb_PartnerSkillAutoBuffEx> GetItemBySkillId(int skillId) const;
};

struct tb_PartnerSkillAutoBuff : TableRow<tb_PartnerSkillAutoBuff, tb_PartnerSkillAutoBuffManager> {
    RC_TABLE_COLUMNS(tb_PartnerSkillAutoBuff, RC_COLUMNS_tb_PartnerSkillAutoBuff)
};

struct tb_PartnerSkillAutoBuffEx : tb_PartnerSkillAutoBuff {
    std::array<float, 8> Ability{}; // by eAutoBuffAbilityType
    bool PostProcess(std::span<const std::string_view> rawData) override;
};

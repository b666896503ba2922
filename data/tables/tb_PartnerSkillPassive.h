#pragma once
// Partner passive skills per level ("PartnerSkillPassive.txt").
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_PartnerSkillPassive(C) \
    C(int, Index) C(int, SkillId) C(int, SkillLv) C(int, PartnerIdx) \
    C(int, SkillCondLvl) C(int, Icon) C(int, SkillCostType) C(int, SkillCostCount) \
    C(int, SkillMaterial1Type) C(int, SkillMaterial1Id) C(int, SkillMaterial1Count) \
    C(int, SkillMaterial2Type) C(int, SkillMaterial2Id) C(int, SkillMaterial2Count) \
    C(int, SkillMaterial3Type) C(int, SkillMaterial3Id) C(int, SkillMaterial3Count) \
    C(int, SkillMaterial4Type) C(int, SkillMaterial4Id) C(int, SkillMaterial4Count) \
    C(int, SkillMaterial5Type) C(int, SkillMaterial5Id) C(int, SkillMaterial5Count) \
    C(int, Atk) C(int, Str) C(int, CritRate) C(int, CritDmg) C(int, AddDmg) \
    C(int, FeverDmg) C(int, FeverCritRate) C(int, FeverCritDmg) C(int, RareRate) \
    C(int, BigFishRate) C(int, LineLength) C(int, Elasticity) C(int, AddExpIncrease) \
    C(int, AddCoinIncrease) C(int, GrowthTimeDec) C(int, AccuracyRate) \
    C(int, BleedingRateDecResit) C(int, StunRateDecResit) C(int, SlowRateDecResit) \
    C(int, WeakRateDecResit) C(int, BleedingTimeDecResit) C(int, StunTimeDecResit) \
    C(int, SlowTimeDecResit) C(int, WeakTimeDecResit) C(int, FeverPointDecResit) \
    C(int, ResurrectionRateDec) C(int, ResitenerativePowerDec) \
    C(int, NormalFeverPointIncrease) C(int, HighFeverPointIncrease) \
    C(int, DamageIncrease) C(int, FishDragLength) C(int, FinalPinDmgIncrease) \
    C(std::string, EventName)

struct tb_PartnerSkillPassiveEx;

class tb_PartnerSkillPassiveManager : public TableRows<tb_PartnerSkillPassiveEx> {
public:
    // The first row of that partner, skill and level, or null.
    std::shared_ptr<tb_PartnerSkillPassiveEx> GetItem(int partnerIndex, int skillId, int skillLv) const;
};

struct tb_PartnerSkillPassive : TableRow<tb_PartnerSkillPassive, tb_PartnerSkillPassiveManager> {
    RC_TABLE_COLUMNS(tb_PartnerSkillPassive, RC_COLUMNS_tb_PartnerSkillPassive)
};

struct tb_PartnerSkillPassiveEx : tb_PartnerSkillPassive {
    std::array<float, 33> Ability{}; // by eAbilityType
    std::array<int, 5> MaterialTypes{};
    std::array<int, 5> MaterialIds{};
    std::array<int, 5> MaterialCounts{};
    bool PostProcess(std::span<const std::string_view> rawData) override;
};

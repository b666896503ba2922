#pragma once
// Partner active skills per level ("PartnerSkillActive.txt").
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_PartnerSkillActive(C) \
    C(int, Index) C(int, SkillId) C(int, SkillLv) C(int, PartnerIdx) C(int, SkillType) \
    C(int, SkillCostType) C(int, SkillCostCount) C(int, SkillMaterial1Type) \
    C(int, SkillMaterial1Id) C(int, SkillMaterial1Count) C(int, SkillMaterial2Type) \
    C(int, SkillMaterial2Id) C(int, SkillMaterial2Count) C(int, SkillMaterial3Type) \
    C(int, SkillMaterial3Id) C(int, SkillMaterial3Count) C(int, SkillMaterial4Type) \
    C(int, SkillMaterial4Id) C(int, SkillMaterial4Count) C(int, SkillMaterial5Type) \
    C(int, SkillMaterial5Id) C(int, SkillMaterial5Count) C(int, SkillMatchgame) \
    C(int, Icon) C(int, SkillStatuseffect) C(int, SkillStatuseffect2) C(int, Damage) \
    C(int, Time) C(int, FeverCost) C(int, Atk) C(int, Str) C(int, CritRate) \
    C(int, CritDmg) C(int, AddDmg) C(int, FeverDmg) C(int, FeverCritRate) \
    C(int, FeverCritDmg) C(int, RareRate) C(int, BigFishRate) C(int, LineLength) \
    C(int, Elasticity) C(int, AddExpIncrease) C(int, AddCoinIncrease) \
    C(int, GrowthTimeDec) C(int, AccuracyRate) C(int, BleedingRateDecResit) \
    C(int, StunRateDecResit) C(int, SlowRateDecResit) C(int, WeakRateDecResit) \
    C(int, BleedingTimeDecResit) C(int, StunTimeDecResit) C(int, SlowTimeDecResit) \
    C(int, WeakTimeDecResit) C(int, FeverPointDecResit) C(int, ResurrectionRateDec) \
    C(int, ResitenerativePowerDec) C(int, NormalFeverPointIncrease) \
    C(int, HighFeverPointIncrease) C(int, DamageIncrease) C(int, FishDragLength) \
    C(int, FinalPinDmgIncrease) C(std::string, EventName)

struct tb_PartnerSkillActiveEx;

class tb_PartnerSkillActiveManager : public TableRows<tb_PartnerSkillActiveEx> {
public:
    // The first row of that partner, skill and level, or null.
    std::shared_ptr<tb_PartnerSkillActiveEx> GetItem(int partnerIndex, int skillId, int skllLv) const;
};

struct tb_PartnerSkillActive : TableRow<tb_PartnerSkillActive, tb_PartnerSkillActiveManager> {
    RC_TABLE_COLUMNS(tb_PartnerSkillActive, RC_COLUMNS_tb_PartnerSkillActive)
};

struct tb_PartnerSkillActiveEx : tb_PartnerSkillActive {
    std::array<float, 33> Ability{}; // by eAbilityType
    std::array<int, 5> MaterialTypes{};
    std::array<int, 5> MaterialIds{};
    std::array<int, 5> MaterialCounts{};
    bool PostProcess(std::span<const std::string_view> rawData) override;
};

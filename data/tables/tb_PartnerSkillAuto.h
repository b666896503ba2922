#pragma once
// Partner automatic skills per level ("PartnerSkillAuto.txt").
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_PartnerSkillAuto(C) \
    C(int, Index) C(int, SkillId) C(int, SkillLv) C(int, PartnerIdx) \
    C(int, SkillPartnerLv) C(int, SkillType) C(int, SkillCostType) \
    C(int, SkillCostCount) C(int, SkillMaterial1Type) C(int, SkillMaterial1Id) \
    C(int, SkillMaterial1Count) C(int, SkillMaterial2Type) C(int, SkillMaterial2Id) \
    C(int, SkillMaterial2Count) C(int, SkillMaterial3Type) C(int, SkillMaterial3Id) \
    C(int, SkillMaterial3Count) C(int, SkillMaterial4Type) C(int, SkillMaterial4Id) \
    C(int, SkillMaterial4Count) C(int, SkillMaterial5Type) C(int, SkillMaterial5Id) \
    C(int, SkillMaterial5Count) C(float, SkillTimeMin) C(float, SkillTimeMax) \
    C(int, Icon) C(int, SkillStatusEffect) C(int, SkillStatusEffect2) C(int, Damage) \
    C(int, Time) C(int, Atk) C(int, Str) C(int, CritRate) C(int, CritDmg) C(int, AddDmg) \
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

struct tb_PartnerSkillAutoEx;

class tb_PartnerSkillAutoManager : public TableRows<tb_PartnerSkillAutoEx> {
public:
    // The first row of that partner, skill and level, or null.
    std::shared_ptr<tb_PartnerSkillAutoEx> GetItem(int partnerIndex, int skillId, int skllLv) const;
};

struct tb_PartnerSkillAuto : TableRow<tb_PartnerSkillAuto, tb_PartnerSkillAutoManager> {
    RC_TABLE_COLUMNS(tb_PartnerSkillAuto, RC_COLUMNS_tb_PartnerSkillAuto)
};

struct tb_PartnerSkillAutoEx : tb_PartnerSkillAuto {
    std::array<float, 33> Ability{}; // by eAbilityType
    std::array<int, 5> MaterialTypes{};
    std::array<int, 5> MaterialIds{};
    std::array<int, 5> MaterialCounts{};
    bool PostProcess(std::span<const std::string_view> rawData) override;
};

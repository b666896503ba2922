#pragma once
// Partner cheers per level ("PartnerCheer.txt"), level 0 the cheer's base row.
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_PartnerCheer(C) \
    C(int, Index) C(int, CheerId) C(int, CheerIcon) C(int, PartnerIdx) C(int, CheerLv) \
    C(int, CheerCostType) C(int, CheerCostCount) C(int, CheerMaterial1Type) \
    C(int, CheerMaterial1Id) C(int, CheerMaterial1Count) C(int, CheerMaterial2Type) \
    C(int, CheerMaterial2Id) C(int, CheerMaterial2Count) C(int, CheerMaterial3Type) \
    C(int, CheerMaterial3Id) C(int, CheerMaterial3Count) C(int, CheerMaterial4Type) \
    C(int, CheerMaterial4Id) C(int, CheerMaterial4Count) C(int, CheerMaterial5Type) \
    C(int, CheerMaterial5Id) C(int, CheerMaterial5Count) C(int, Atk) C(int, Str) \
    C(int, CritRate) C(int, CritDmg) C(int, AddDmg) C(int, FeverDmg) \
    C(int, FeverCritRate) C(int, FeverCritDmg) C(int, RareRate) C(int, BigFishRate) \
    C(int, LineLength) C(int, Elasticity) C(int, AddExpIncrease) C(int, AddCoinIncrease) \
    C(int, GrowthTimeDec) C(int, AccuracyRate) C(int, BleedingRateDecResit) \
    C(int, StunRateDecResit) C(int, SlowRateDecResit) C(int, WeakRateDecResit) \
    C(int, BleedingTimeDecResit) C(int, StunTimeDecResit) C(int, SlowTimeDecResit) \
    C(int, WeakTimeDecResit) C(int, FeverPointDecResit) C(int, LandingDecResit) \
    C(int, ResitenerativePowerDec) C(int, NormalFeverPointIncrease) \
    C(int, HighFeverPointIncrease) C(int, DamageIncrease) C(int, FishDragLength) \
    C(double, FinalPinDmgIncrease) C(std::string, CheerAnimation) \
    C(std::string, EventName)

struct tb_PartnerCheerEx;

class tb_PartnerCheerManager : public TableRows<tb_PartnerCheerEx> {
public:
    // The first row of that cheer and level, or null.
    std::shared_ptr<tb_PartnerCheerEx> GetItem(int cheerId, int cheerLv) const;
};

struct tb_PartnerCheer : TableRow<tb_PartnerCheer, tb_PartnerCheerManager> {
    RC_TABLE_COLUMNS(tb_PartnerCheer, RC_COLUMNS_tb_PartnerCheer)
};

struct tb_PartnerCheerEx : tb_PartnerCheer {
    std::array<float, 33> Ability{}; // by eAbilityType
    std::array<int, 5> MaterialTypes{};
    std::array<int, 5> MaterialIds{};
    std::array<int, 5> MaterialCounts{};
    bool PostProcess(std::span<const std::string_view> rawData) override;
};

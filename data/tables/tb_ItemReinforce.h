#pragma once
// Reinforcement levels per track ("ItemReinforce.txt") with their costs and ability growth.
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_ItemReinforce(C) \
    C(int, Index) C(int, ReinforceType) C(int, ReinforceLv) C(int, ReinforceRateTextkey) \
    C(int, CostPearl) C(int, CostCoin) C(int, CostItemType) C(int, CostItemIndex) \
    C(int, CostItemCount) C(int, CostCoral) C(IntList, CouponIndex) \
    C(IntList, CouponEffect) C(int, Atk) C(int, Str) C(int, CritRate) C(int, CritDmg) \
    C(int, AddDmg) C(int, FeverDmg) C(int, FeverCritRate) C(int, FeverCritDmg) \
    C(int, RareRate) C(int, BigFishRate) C(int, LineLength) C(int, Elasticity) \
    C(int, AddExpIncrease) C(int, AddCoinIncrease) C(int, GrowthTimeDec) \
    C(int, AccuracyRate) C(int, BleedingRateDecResit) C(int, StunRateDecResit) \
    C(int, SlowRateDecResit) C(int, WeakRateDecResit) C(int, BleedingTimeDecResit) \
    C(int, StunTimeDecResit) C(int, SlowTimeDecResit) C(int, WeakTimeDecResit) \
    C(int, FeverPointDecResit) C(int, LandingDecResit) C(int, ResitenerativePowerDec) \
    C(int, NormalFeverPointIncrease) C(int, HighFeverPointIncrease) \
    C(int, DamageIncrease) C(int, FishDragLength) C(int, FinalPinDmgIncrease)

struct tb_ItemReinforceEx;

class tb_ItemReinforceManager : public TableRows<tb_ItemReinforceEx> {
public:
    // The levels of one reinforcement track, in file order; empty when none.
    std::vector<std::shared_ptr<tb_ItemReinforceEx>> GetItemReinforceList(int reinforceType) const;
};

struct tb_ItemReinforce : TableRow<tb_ItemReinforce, tb_ItemReinforceManager> {
    RC_TABLE_COLUMNS(tb_ItemReinforce, RC_COLUMNS_tb_ItemReinforce)
};

struct tb_ItemReinforceEx : tb_ItemReinforce {
    std::array<float, 33> ReinforceAbility{}; // by eAbilityType, every kind a fraction
    bool PostProcess(std::span<const std::string_view> rawData) override;
};

#pragma once
// The item catalogue ("Item.txt") with the item's ability array and option percentages.
#include <array>
#include <span>
#include <string_view>

#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_Item(C) \
    C(int, Index) C(std::string, ItemName) C(int, ItemType) C(int, ItemSetType) \
    C(int, MeshType) C(int, PartsType) C(StringList, LineColor) C(int, ItemLevel) \
    C(int, Durability) C(int, ItemStack) C(int, BuyCoinCost) C(int, BuyCoralCost) \
    C(int, DurabilityRepair) C(int, DurabilitySales) C(int, SalesCost) \
    C(IntList, CostCoin) C(IntList, CostPearl) C(int, MainOption1) \
    C(IntList, MainOption2) C(DoubleList, SubOption1) C(int, Rarity) C(int, Atk) \
    C(int, Str) C(int, CriRate) C(int, CriDmg) C(int, AddDmg) C(int, FeverDmg) \
    C(int, FeverCriRate) C(int, FeverCriDmg) C(int, RareRate) C(int, BigFishRate) \
    C(int, LineLength) C(int, Elasticity) C(int, AddExpIncrease) C(int, AddCoinIncrease) \
    C(int, GrowthTimeDec) C(int, AccuracyRate) C(int, BleedingRateDecResit) \
    C(int, StunRateDecResit) C(int, SlowRateDecResit) C(int, WeakRateDecResit) \
    C(int, BleedingTimeDecResit) C(int, StunTimeDecResit) C(int, SlowTimeDecResit) \
    C(int, WeakTimeDecResit) C(int, FeverGaugeDecResit) C(int, ResurrectionRateDec) \
    C(int, HpRecoveryDec) C(int, NormalFeverIncrease) C(int, HighFeverIncrease) \
    C(int, DamageIncrease) C(int, DragLength) C(int, FinalPinDmgIncrease) \
    C(int, ReinforceType) C(int, TierMatch)

RC_DECLARE_TABLE_EX(tb_Item, RC_COLUMNS_tb_Item);

struct tb_ItemEx : tb_Item {
    float MainOption1_Percent = 0.0f;
    FloatList MainOption2_Percent;
    FloatList SubOption1_Percent;
    std::array<float, 33> Ability{}; // by eAbilityType
    bool PostProcess(std::span<const std::string_view> rawData) override;
};

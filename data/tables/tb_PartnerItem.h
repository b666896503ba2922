#pragma once
// Partner items ("PartnerItem.txt"): costumes, accessories, gifts, unlock items.
#include <array>
#include <span>
#include <string_view>

#include "data/tables/PartnerItemType.h"
#include "data/tables/PartnerPartsType.h"
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_PartnerItem(C) \
    C(int, Index) C(int, ItemSalesPossible) C(PartnerItemType, ItemType) \
    C(PartnerPartsType, ItemPartsType) C(int, ItemIcon) C(int, ResourceId) \
    C(int, Rarity) C(int, BuyCoinIndex) C(int, BuyCost) C(int, SalesCostIndex) \
    C(int, SalesCost) C(int, ItemStack) C(int, PartnerMatch) C(int, GetExp) \
    C(int, RemainTime) C(int, Atk) C(int, Str) C(int, CritRate) C(int, CritDmg) \
    C(int, AddDmg) C(int, FeverDmg) C(int, FeverCritRate) C(int, FeverCritDmg) \
    C(int, RareRate) C(int, BigFishRate) C(int, LineLength) C(int, Elasticity) \
    C(int, AddExpIncrease) C(int, AddCoinIncrease) C(int, GrowthTimeDec) \
    C(int, AccuracyRate) C(int, BleedingRateDecResit) C(int, StunRateDecResit) \
    C(int, SlowRateDecResit) C(int, WeakRateDecResit) C(int, BleedingTimeDecResit) \
    C(int, StunTimeDecResit) C(int, SlowTimeDecResit) C(int, WeakTimeDecResit) \
    C(int, FeverPointDecResit) C(int, ResurrectionRateDec) \
    C(int, ResitenerativePowerDec) C(int, NormalFeverPointIncrease) \
    C(int, HighFeverPointIncrease) C(int, DamageIncrease) C(int, FishDragLength) \
    C(int, FinalPinDmgIncrease) C(int, ViewOnOff) C(std::string, EventName)

RC_DECLARE_TABLE_EX(tb_PartnerItem, RC_COLUMNS_tb_PartnerItem);

struct tb_PartnerItemEx : tb_PartnerItem {
    std::array<float, 33> Ability{}; // by eAbilityType
    bool PostProcess(std::span<const std::string_view> rawData) override;
};

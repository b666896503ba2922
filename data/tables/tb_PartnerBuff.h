/*
 * Declares the partner buff row with its ability columns written out by name, and an extended row
 * that keeps abilities in one float array. `PostProcess` fills that array from the text cells, so
 * an ability can be looked up by number instead of by field name.
 */
#pragma once
// Partner buffs; no file is read into this type, so its manager stays empty.
#include <array>
#include <span>
#include <string_view>

#include "data/tables/TableColumns.h"

// `Atk` must stay at position 12, the start index `PostProcess` passes on; a column inserted
// before it would shift the abilities by one unless that number changes too.
#define RC_COLUMNS_tb_PartnerBuff(C) \
    C(int, Index) C(int, BuffIcon) C(int, BuffTime) C(int, BuffCooltime) \
    C(int, BuffCostType) C(int, BuffCostCount) C(int, BuffUnlockLv) \
    C(int, BuffUnlockMoneyType) C(int, BuffUnlockMoneyPrice) C(int, BuffUnlockItem) \
    C(int, CoupleBuffCheck) C(int, MatchCoupleRingId) C(int, Atk) C(int, Str) \
    C(double, CritRate) C(double, CritDmg) C(int, AddDmg) C(double, FeverDmg) \
    C(double, FeverCritRate) C(double, FeverCritDmg) C(double, RareRate) \
    C(double, BigFishRate) C(int, LineLength) C(double, Elasticity) C(double, AddGetExp) \
    C(double, AddGetCoin) C(double, GrowthTime) C(double, AccuracyRate) \
    C(double, BleedingRateDecResit) C(double, StunRateDecResit) \
    C(double, SlowRateDecResit) C(double, WeakRateDecResit) \
    C(double, BleedingTimeDecResit) C(double, StunTimeDecResit) \
    C(double, SlowTimeDecResit) C(double, WeakTimeDecResit) \
    C(double, FeverPointDecResit) C(double, LandingDecResit) \
    C(double, ResitenerativePowerDec) C(double, NormalFeverPointIncrease) \
    C(double, HighFeverPointIncrease) C(double, DamageIncrease) \
    C(double, FishDragLength) C(double, FinalPinDmgIncrease)

RC_DECLARE_TABLE_EX(tb_PartnerBuff, RC_COLUMNS_tb_PartnerBuff);

struct tb_PartnerBuffEx : tb_PartnerBuff {
    // The braces zero the array, so a slot reads 0 until `PostProcess` writes it.
    std::array<float, 33> Ability{}; // by eAbilityType
    bool PostProcess(std::span<const std::string_view> rawData) override;
};

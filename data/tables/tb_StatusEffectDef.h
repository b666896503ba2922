/*
 * Declares the status effect row and an extended row that also holds its fish abilities as a float
 * array.
 */
#pragma once
// Status effects that partner skills put on the fish ("StatusEffectDef.txt").
#include <array>
#include <span>
#include <string_view>

#include "data/tables/TableColumns.h"

// Index to Damage fill cells 0 to 5, so the abilities start with Dp at cell 6, the number
// PostProcess passes. A column added before Dp must change it.
#define RC_COLUMNS_tb_StatusEffectDef(C) \
    C(int, Index) C(std::string, StatusEffectId) C(int, StatusEffectType) C(int, Ratio) \
    C(float, Time) C(int, Damage) C(int, Dp) C(int, DpPer) C(int, Str) C(int, Dex) \
    C(int, Hp) C(int, CritRateDec) C(int, CritDmgDec) C(int, AddDmgDec) \
    C(int, FeverDmgDec) C(int, FeverCritRateDec) C(int, FeverCritDmgDec) \
    C(int, ElasticityDec) C(int, EvasionRate) C(int, BleedingRateDec) \
    C(int, StunRateDec) C(int, SlowRateDec) C(int, WeakRateDec) C(int, BleedingTimeDec) \
    C(int, StunTimeDec) C(int, SlowTimeDec) C(int, WeakTimeDec) C(int, FeverPointDec) \
    C(int, LandingDec) C(int, ResitenerativePower) C(int, NomalFeverPointDec) \
    C(int, HighFeverPointDec) C(int, DamageDec) C(int, FishMoveSpeed) \
    C(int, FinalPinDmgDec)

RC_DECLARE_TABLE_EX(tb_StatusEffectDef, RC_COLUMNS_tb_StatusEffectDef);

struct tb_StatusEffectDefEx : tb_StatusEffectDef {
    // One slot more than the 29 ability columns from Dp to FinalPinDmgDec.
    std::array<float, 30> Ability{}; // by eFishAbilityType
    bool PostProcess(std::span<const std::string_view> rawData) override;
};

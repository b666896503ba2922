#pragma once
// The player's level rows ("CharacterInfo.txt", one row per level 1..N) with the base abilities of each level.
#include <array>
#include <span>
#include <string_view>

#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_CharacterInfo(C) \
    C(int, Index) C(int, Level) C(int, Exp) C(int, TotalExp) C(int, GetCoin) \
    C(int, MaxFishingHook) C(int, Atk) C(int, Str) C(int, CriRate) C(int, CriDmg) \
    C(int, AddDmg) C(int, FeverDmg) C(int, FeverCriRate) C(int, FeverCriDmg) \
    C(int, RareRate) C(int, BigFishRate) C(int, LineLength) C(int, Elasticity) \
    C(int, AddExpIncrease) C(int, AddCoinIncrease) C(int, GrowthTimeDec) \
    C(int, AccuracyRate) C(int, BleedingRateDecResit) C(int, StunRateDecResit) \
    C(int, SlowRateDecResit) C(int, WeakRateDecResit) C(int, BleedingTimeDecResit) \
    C(int, StunTimeDecResit) C(int, SlowTimeDecResit) C(int, WeakTimeDecResit) \
    C(int, FeverGaugeDecResit) C(int, ResurrectionRateDec) C(int, HpRecoveryDec) \
    C(int, NormalFeverIncrease) C(int, HighFeverIncrease) C(int, DamageIncrease) \
    C(int, DragLength) C(int, FinalPinDmgIncrease)

RC_DECLARE_TABLE_EX(tb_CharacterInfo, RC_COLUMNS_tb_CharacterInfo);

struct tb_CharacterInfoEx : tb_CharacterInfo {
    std::array<float, 33> Ability{}; // by eAbilityType
    bool PostProcess(std::span<const std::string_view> rawData) override;
};

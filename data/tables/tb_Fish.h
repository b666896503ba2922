/*
 * Declares the fish row in two layers. The base struct takes its typed columns from the list
 * below, and tb_FishEx adds a float array that PostProcess fills from the raw cells of the same
 * line. The abilities are therefore held twice, as plain ints in the base and as converted floats
 * in Ability.
 */
#pragma once
// The fish catalogue ("Fish.txt") with the fish's ability array.
#include <array>
#include <span>
#include <string_view>

#include "data/tables/TableColumns.h"

// The order is that of the cells on a line. PostProcess finds the abilities by position, so the
// thirty columns Dp to AngryCount must stay together at cells 31 to 60; a new column ahead of Dp
// means changing the start cell there too.
#define RC_COLUMNS_tb_Fish(C) \
    C(int, Index) C(int, FishLevel) C(std::string, FishName) C(int, Rarity) C(int, Boss) \
    C(int, FishType) C(int, Predator) C(int, MinLength) C(int, MaxLength) C(int, Exp) \
    C(int, Coin) C(int, MaxGrowthCoin) C(int, BookX) C(int, BookY) C(int, BookSize) \
    C(int, BookPopX) C(int, BookPopY) C(int, BookPopSize) C(std::string, Code) \
    C(int, Viewhp) C(int, Viewstr) C(int, Viewdex) C(int, RankPoint) C(int, RetryType) \
    C(int, LandingRewardRate) C(int, LandingRewardType) C(int, LandingRewardCount) \
    C(int, GroupEventType) C(int, ResurrectionCount) C(int, PartnerFightingPoint) \
    C(int, PartnerFishbowlPoint) C(int, Dp) C(int, DpPer) C(int, Str) C(int, Dex) \
    C(int, Hp) C(int, CriRateDec) C(int, CriDmgDec) C(int, AddDmgDec) \
    C(int, FeverDmgDec) C(int, FeverCriRateDec) C(int, FeverCriDmgDec) \
    C(int, ElasticityDec) C(int, EvasionRate) C(int, BleedingRateDec) \
    C(int, StunRateDec) C(int, SlowRateDec) C(int, WeakRateDec) C(int, BleedingTimeDec) \
    C(int, StunTimeDec) C(int, SlowTimeDec) C(int, WeakTimeDec) C(int, FeverGaugeDec) \
    C(int, ResurrectionRate) C(int, HpRecovery) C(int, NormalFeverDec) \
    C(int, HighFeverDec) C(int, DamageDec) C(int, MoveSpeed) C(int, FinalPinDmgDec) \
    C(int, AngryCount) C(IntList, ConditionEventGroup) C(IntList, MissionIndex) \
    C(IntList, MissionItemDropRate) C(IntList, MinMissionItemDropCount) \
    C(IntList, MaxMissionItemDropCount) C(int, PartnerFishingTime) C(int, SkipCost) \
    C(int, MaxGrowthType) C(int, MaxGrowthNumber) C(int, MaxGrowthTime) \
    C(int, PresentAffection) C(IntList, EventRateChange)

RC_DECLARE_TABLE_EX(tb_Fish, RC_COLUMNS_tb_Fish);

struct tb_FishEx : tb_Fish {
    // All zero until PostProcess has run.
    std::array<float, 30> Ability{}; // by eFishAbilityType
    bool PostProcess(std::span<const std::string_view> rawData) override;
};

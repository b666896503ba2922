#pragma once
// The player's level rows ("CharacterInfo.txt", one row per level 1..N) with the base abilities of each level.
#include <array>
#include <span>
#include <string_view>

#include "data/tables/AbilityColumns.h"
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_CharacterInfo(C) \
    C(int, Index) C(int, Level) C(int, Exp) C(int, TotalExp) C(int, GetCoin) \
    C(int, MaxFishingHook) RC_PLAYER_ABILITY_COLUMNS(C)

RC_DECLARE_TABLE_EX(tb_CharacterInfo, RC_COLUMNS_tb_CharacterInfo);

struct tb_CharacterInfoEx : tb_CharacterInfo {
    std::array<float, 33> Ability{}; // by eAbilityType
    bool PostProcess(std::span<const std::string_view> rawData) override;
};

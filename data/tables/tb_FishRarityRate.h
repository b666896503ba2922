#pragma once
// Fish rarity rates per stage ("FishRarityRate.txt"); loaded and kept, the server picks the fish.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_FishRarityRate(C) \
    C(int, Index) C(int, StageIndex) C(int, FishRarity) C(int, FishIndex) C(int, Rate) \
    C(int, LimitRate) C(int, RateRead) C(int, LimitRateRead)

RC_DECLARE_TABLE(tb_FishRarityRate, RC_COLUMNS_tb_FishRarityRate);

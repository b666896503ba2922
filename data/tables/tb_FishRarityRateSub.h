#pragma once
// Fish rarity sub-rates ("FishRarityRateSub.txt"); loaded and kept.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_FishRarityRateSub(C) \
    C(int, Index) C(int, StageIndex) C(int, GroupType) C(int, MinCount) C(int, MaxCount) \
    C(int, FishIndex) C(int, Rate) C(int, RateRead)

RC_DECLARE_TABLE(tb_FishRarityRateSub, RC_COLUMNS_tb_FishRarityRateSub);

#pragma once
// Ranking rewards ("RankReward.txt"); loaded and kept, the server gives them.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_RankReward(C) \
    C(int, Index) C(int, RankType) C(int, MinRank) C(int, MaxRank) \
    C(IntList, RewardType) C(IntList, RewardIndex) C(IntList, RewardCount)

RC_DECLARE_TABLE(tb_RankReward, RC_COLUMNS_tb_RankReward);

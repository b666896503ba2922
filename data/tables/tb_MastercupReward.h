#pragma once
// Master cup rank rewards ("MastercupReward.txt"); loaded and kept.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_MastercupReward(C) \
    C(int, Index) C(int, MastercupId) C(int, EndCheck) C(int, RankType) C(int, MinRank) \
    C(int, MaxRank) C(IntList, RewardType) C(IntList, RewardIndex) \
    C(IntList, RewardCount) C(int, RewardId)

RC_DECLARE_TABLE(tb_MastercupReward, RC_COLUMNS_tb_MastercupReward);

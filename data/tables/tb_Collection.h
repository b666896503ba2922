#pragma once
// The collection book ("Collection.txt"): each collection's fish and completion reward.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_Collection(C) \
    C(int, Index) C(std::string, CollectionName) C(int, CollectionType) \
    C(IntList, FishIndex) C(int, RewardType) C(int, RewardId) C(int, RewardCnt)

RC_DECLARE_TABLE(tb_Collection, RC_COLUMNS_tb_Collection);

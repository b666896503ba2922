#pragma once
// Drop groups of supply boxes and fish bowls ("ItemDrop.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_ItemDrop(C) \
    C(int, Index) C(int, RewardGroupType) C(int, ItemType) C(int, EndCheck) \
    C(int, RateGroupType) C(int, RateGroupEndCheck) C(int, DropItemIndex) \
    C(int, DropItemMinCount) C(int, DropItemMaxCount) C(int, DropRate) \
    C(int, DropRateAdd) C(int, ItemAttribute)

RC_DECLARE_TABLE(tb_ItemDrop, RC_COLUMNS_tb_ItemDrop);

#pragma once
// The weighted random event slots of a fish ("FishEventGroup.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_FishEventGroup(C) \
    C(int, Index) C(IntList, FishEventIndex) C(IntList, FishEventRate) \
    C(FloatList, MinTime) C(FloatList, MaxTime)

RC_DECLARE_TABLE(tb_FishEventGroup, RC_COLUMNS_tb_FishEventGroup);

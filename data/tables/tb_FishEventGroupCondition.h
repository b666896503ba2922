#pragma once
// Weight additions of the event slots while a measure lies in a range ("FishEventGroupCondition.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_FishEventGroupCondition(C) \
    C(int, Index) C(int, CondType) C(float, MinValue) C(float, MaxValue) \
    C(IntList, AddRate)

RC_DECLARE_TABLE(tb_FishEventGroupCondition, RC_COLUMNS_tb_FishEventGroupCondition);

#pragma once
// Item attribute ranges ("Itemattribute.txt"); loaded and kept.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_Itemattribute(C) \
    C(int, Index) C(int, ReinforceMin) C(int, ReinforceMax) C(int, RepairType) \
    C(int, Durability)

RC_DECLARE_TABLE(tb_Itemattribute, RC_COLUMNS_tb_Itemattribute);

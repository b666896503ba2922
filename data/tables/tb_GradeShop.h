/*
 * Declares goods rows keyed by Index; GradeGroup is an ordinary column, so a group's goods are
 * found by filtering.
 */
#pragma once
// The grade shop's goods ("GradeShop.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_GradeShop(C) \
    C(int, Index) C(int, GradeGroup) C(int, AddRate) C(int, ItemType) C(int, ItemIndex) \
    C(int, ItemCount) C(int, CostIndex) C(int, CostCount) C(int, SpecialItemIcon)

RC_DECLARE_TABLE(tb_GradeShop, RC_COLUMNS_tb_GradeShop);

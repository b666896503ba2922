/*
 * Declares daily supply rows keyed by Index; ProductId is an ordinary column, so finding a product
 * means walking the rows.
 */
#pragma once
// The daily supply products ("DailySupplies.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_DailySupplies(C) \
    C(int, Index) C(int, ProductId) C(int, DayCount) C(int, SuppliesItemType) \
    C(int, SuppliesItem) C(int, SuppliesCount) C(int, LastSuppliesItemType) \
    C(int, LastSuppliesItem) C(int, LastSuppliesCount)

RC_DECLARE_TABLE(tb_DailySupplies, RC_COLUMNS_tb_DailySupplies);

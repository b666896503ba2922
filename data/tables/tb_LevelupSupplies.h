/*
 * Declares a table whose rows tie a `ProductId` to a supply count and to the item supplied.
 */
#pragma once
// The level-up supply products ("LevelupSupplies.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_LevelupSupplies(C) \
    C(int, Index) C(int, ProductId) C(int, SupplyCount) C(int, SuppliesItemType) \
    C(int, SuppliesItem) C(int, SuppliesCount)

RC_DECLARE_TABLE(tb_LevelupSupplies, RC_COLUMNS_tb_LevelupSupplies);

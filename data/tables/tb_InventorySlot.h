#pragma once
// Inventory slot settings ("InventorySlot.txt"); row 1 is copied into the constants at start-up.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_InventorySlot(C) \
    C(int, Index) C(int, DefaultSlotCount) C(int, MaxSlotCount) C(IntList, AddSlotCount) \
    C(IntList, CostIndex) C(IntList, Cost)

RC_DECLARE_TABLE(tb_InventorySlot, RC_COLUMNS_tb_InventorySlot);

#pragma once
// Level packages; no file is read into this type, so its manager stays empty.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_LevelPackage(C) \
    C(int, Index) C(int, GroupId) C(int, Level) C(int, ItemType) C(int, ItemIndex) \
    C(int, ItemCounts)

RC_DECLARE_TABLE(tb_LevelPackage, RC_COLUMNS_tb_LevelPackage);

#pragma once
// Mission items ("MissionItem.txt") and the group whose missions drop them.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_MissionItem(C) \
    C(int, Index) C(std::string, Name) C(int, MissionGroupIndex)

RC_DECLARE_TABLE(tb_MissionItem, RC_COLUMNS_tb_MissionItem);

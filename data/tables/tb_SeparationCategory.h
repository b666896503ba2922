#pragma once
// Product separation rules ("SeparationCategory.txt"); loaded and kept.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_SeparationCategory(C) \
    C(int, Index) C(int, GroupIndex) C(int, SeparationConditionTable) \
    C(int, SeparationConditionField) C(int, SeparationCode)

RC_DECLARE_TABLE(tb_SeparationCategory, RC_COLUMNS_tb_SeparationCategory);

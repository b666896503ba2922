#pragma once
// Sudden mission first rates ("MissionSuddenFirstRate.txt"); loaded and kept.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_MissionSuddenFirstRate(C) \
    C(int, Index) C(int, StageIndex) C(int, DefaultRate) C(DoubleList, ChangeRate)

RC_DECLARE_TABLE(tb_MissionSuddenFirstRate, RC_COLUMNS_tb_MissionSuddenFirstRate);

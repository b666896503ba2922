#pragma once
// Sudden mission second rates ("MissionSuddenSecond.txt"); loaded and kept.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_MissionSuddenSecond(C) \
    C(int, Index) C(int, StageIndex) C(int, EndCheck) C(int, SuddenListRate) \
    C(IntList, MissionIndex) C(IntList, MissionRate)

RC_DECLARE_TABLE(tb_MissionSuddenSecond, RC_COLUMNS_tb_MissionSuddenSecond);

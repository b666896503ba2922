#pragma once
// Sudden mission second rates, older form; a record only.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_MissionSuddenSecondN(C) \
    C(int, Index) C(int, StageIndex) C(int, EndCheck) C(int, SuddenListRate) \
    C(IntList, MissionIndex) C(IntList, MissionRate)

RC_DECLARE_RECORD(tb_MissionSuddenSecondN, RC_COLUMNS_tb_MissionSuddenSecondN);

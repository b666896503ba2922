#pragma once
// Sudden mission first rates, older form; a record only.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_MissionSuddenFirstRateN(C) \
    C(int, Index) C(int, StageIndex) C(int, DefaultRate) C(DoubleList, ChangeRate)

RC_DECLARE_RECORD(tb_MissionSuddenFirstRateN, RC_COLUMNS_tb_MissionSuddenFirstRateN);

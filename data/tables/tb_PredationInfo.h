#pragma once
// The predator radar per stage and radar type ("PredationInfo.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_PredationInfo(C) \
    C(int, Index) C(int, StageIndex) C(int, RadarType) C(int, StartRate) C(int, MaxRate) \
    C(int, FailAddrate) C(int, HpCondition) C(int, CostIndex) C(int, CostCount) \
    C(int, TicketIndex) C(int, TicketCount) C(int, EventIndex)

RC_DECLARE_TABLE(tb_PredationInfo, RC_COLUMNS_tb_PredationInfo);

#pragma once
// Event definitions ("EventDef.txt"); the dates stay texts. Loaded and kept, nothing reads them.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_EventDef(C) \
    C(int, Index) C(std::string, EventId) C(std::string, EventStartDate) \
    C(std::string, EventEndDate) C(std::string, EventAttendanceId)

RC_DECLARE_TABLE(tb_EventDef, RC_COLUMNS_tb_EventDef);

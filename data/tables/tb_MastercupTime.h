#pragma once
// Master cup time slots ("MastercupTime.txt"); loaded and kept.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_MastercupTime(C) \
    C(int, Index) C(StringList, Time1) C(int, MastercupId1) C(StringList, Time2) \
    C(int, MastercupId2) C(StringList, Time3) C(int, MastercupId3) C(StringList, Time4) \
    C(int, MastercupId4)

RC_DECLARE_TABLE(tb_MastercupTime, RC_COLUMNS_tb_MastercupTime);

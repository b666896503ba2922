/*
 * Declares event attendance rows keyed by Index; EventAttendanceId, which tb_EventDef also
 * carries, has to be matched by filtering.
 */
#pragma once
// Event attendance rewards ("EventAttendance.txt"); loaded and kept.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_EventAttendance(C) \
    C(int, Index) C(std::string, EventAttendanceId) C(int, AttendanceCountType) \
    C(int, AttendanceCount) C(int, RewardBg) C(int, RewardType) C(int, RewardIndex) \
    C(int, RewardCount)

RC_DECLARE_TABLE(tb_EventAttendance, RC_COLUMNS_tb_EventAttendance);

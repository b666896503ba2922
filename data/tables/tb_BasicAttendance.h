#pragma once
// Basic attendance rewards ("BasicAttendance.txt"); loaded and kept, the attendance state comes from the server.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_BasicAttendance(C) \
    C(int, Index) C(std::string, BasicAttendanceId) C(int, AttendanceCount) \
    C(int, RewardBg) C(int, RewardType) C(int, RewardIndex) C(int, RewardCount)

RC_DECLARE_TABLE(tb_BasicAttendance, RC_COLUMNS_tb_BasicAttendance);

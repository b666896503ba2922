#pragma once
// Achievement groups; a record only (no file, no manager).
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_MissionAchieveGroup(C) \
    C(int, Index) C(std::string, MissionGroupInfo) C(int, RepeatInfo) C(int, Contents) \
    C(int, CondType) C(int, CondIndex) C(int, SubCondType) C(int, SubCondValue) \
    C(int, ActionType)

RC_DECLARE_RECORD(tb_MissionAchieveGroup, RC_COLUMNS_tb_MissionAchieveGroup);

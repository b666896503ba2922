/*
 * Declares a record that spells out its condition and action columns itself and has no stage,
 * group or reward type column.
 */
#pragma once
// Sudden missions, older form; a record only.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_MissionSuddenN(C) \
    C(int, Index) C(std::string, MissionInfo) C(int, Contents) C(int, CondType) \
    C(int, CondIndex) C(int, SubCondType) C(int, SubCondValue) C(int, ActionType) \
    C(int, TargetCount) C(IntList, RewardIndex) C(IntList, RewardCount)

RC_DECLARE_RECORD(tb_MissionSuddenN, RC_COLUMNS_tb_MissionSuddenN);

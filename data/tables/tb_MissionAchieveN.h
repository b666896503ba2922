/*
 * Declares a record whose rewards are two lists, index and count, with no type list, and whose
 * fish rate is a double.
 */
#pragma once
// Achievement missions, older form; a record only.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_MissionAchieveN(C) \
    C(int, Index) C(std::string, MissionInfo) C(int, RefectInfo) C(int, CondEnd) \
    C(int, CondIndex) C(int, ActionCount) C(IntList, Reward1Index) \
    C(IntList, Reward1Count) C(double, MissionFishRate)

RC_DECLARE_RECORD(tb_MissionAchieveN, RC_COLUMNS_tb_MissionAchieveN);

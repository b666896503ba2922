/*
 * Declares the daily mission row, which carries a level range and a group rate beside its target
 * count and three reward lists.
 */
#pragma once
// Daily missions ("MissionDaily.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_MissionDaily(C) \
    C(int, Index) C(int, MinLevel) C(int, MaxLevel) C(int, LevelType) C(int, ListCount) \
    C(int, GroupRate) C(std::string, MissionInfo) C(int, GroupIndex) \
    C(int, CompleteType) C(int, TargetCount) C(IntList, RewardType) \
    C(IntList, RewardIndex) C(IntList, RewardCount)

RC_DECLARE_TABLE(tb_MissionDaily, RC_COLUMNS_tb_MissionDaily);

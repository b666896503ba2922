/*
 * Declares the achievement mission row; reward types, indexes and counts are separate integer
 * lists, so one row can hold several rewards.
 */
#pragma once
// Achievement missions ("MissionAchieve.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_MissionAchieve(C) \
    C(int, Index) C(std::string, MissionInfo) C(int, GroupIndex) C(int, RepeatInfo) \
    C(int, SequenceValue) C(int, CondEnd) C(int, TargetCount) C(IntList, RewardType) \
    C(IntList, RewardIndex) C(IntList, RewardCount)

RC_DECLARE_TABLE(tb_MissionAchieve, RC_COLUMNS_tb_MissionAchieve);

/*
 * Declares a record that holds its conditions in its own columns, where `tb_MissionDaily` has a
 * `GroupIndex` instead; its rewards have index and count lists but no type list.
 */
#pragma once
// Daily missions, older form; a record only.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_MissionDailyN(C) \
    C(int, Index) C(int, MinLevel) C(int, MaxLevel) C(int, GroupType) C(int, ListCount) \
    C(int, GroupRate) C(std::string, MissionInfo) C(int, CompleteType) C(int, Contents) \
    C(int, CondType) C(int, CondIndex) C(int, SubCondType) C(int, SubCondValue) \
    C(int, Action) C(int, TargetCount) C(IntList, RewardIndex) C(IntList, RewardCount) \
    C(double, MissionFishRate)

RC_DECLARE_RECORD(tb_MissionDailyN, RC_COLUMNS_tb_MissionDailyN);

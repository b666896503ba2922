/*
 * Declares the sudden mission row, which ends in the same image and mission fish columns as
 * `tb_MissionStage` but has no start condition.
 */
#pragma once
// Sudden missions ("MissionSudden.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_MissionSudden(C) \
    C(int, Index) C(std::string, MissionInfo) C(int, StageIndex) C(int, GroupIndex) \
    C(int, TargetCount) C(IntList, RewardType) C(IntList, RewardIndex) \
    C(IntList, RewardCount) C(int, MissionInfoImgId) C(int, MissionFishIndex) \
    C(int, MissionFishRate) C(int, MissionFishAddrate)

RC_DECLARE_TABLE(tb_MissionSudden, RC_COLUMNS_tb_MissionSudden);

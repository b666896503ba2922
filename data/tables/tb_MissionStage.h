/*
 * Declares the stage mission row: a start condition, two target counts, three reward lists and
 * mission fish columns, whose rates are integers here, not a double as in `tb_MissionDailyN`.
 */
#pragma once
// Stage missions ("MissionStage.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_MissionStage(C) \
    C(int, Index) C(std::string, MissionInfo) C(int, GroupIndex) C(int, GroupEnd) \
    C(int, StageIndex) C(int, StartCondIndex) C(int, StartCondCount) \
    C(int, MiddleStoryTargetCount) C(int, TargetCount) C(IntList, RewardType) \
    C(IntList, RewardIndex) C(IntList, RewardCount) C(int, MissionInfoImgId) \
    C(int, MissionFishIndex) C(int, MissionFishRate) C(int, MissionFishAddrate)

RC_DECLARE_TABLE(tb_MissionStage, RC_COLUMNS_tb_MissionStage);

#pragma once
// Sign-in service achievements unlocked by missions ("MissionPlatformAchieve.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_MissionPlatformAchieve(C) \
    C(int, Index) C(std::string, MissionInfo) C(int, MissionIndex) \
    C(std::string, AchieveId)

RC_DECLARE_TABLE(tb_MissionPlatformAchieve, RC_COLUMNS_tb_MissionPlatformAchieve);

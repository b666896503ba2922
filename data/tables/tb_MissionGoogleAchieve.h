#pragma once
// Sign-in achievements; no file is read into this type, so its manager stays empty.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_MissionGoogleAchieve(C) \
    C(int, Index) C(std::string, MissionInfo) C(int, GroupIndex) C(int, TargetCount) \
    C(int, GooglePoint)

RC_DECLARE_TABLE(tb_MissionGoogleAchieve, RC_COLUMNS_tb_MissionGoogleAchieve);

#pragma once
// Fish display scale by length band ("FishScale.txt", rows in ascending `Length`).
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_FishScale(C) \
    C(int, Index) C(int, Length) C(float, FightingScale) C(float, ResultScale) \
    C(int, WaterParticleIndex)

RC_DECLARE_TABLE(tb_FishScale, RC_COLUMNS_tb_FishScale);

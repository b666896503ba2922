#pragma once
// Fish bowl point additions ("PartnerFishBowlAdd.txt"); loaded and kept.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_PartnerFishBowlAdd(C) \
    C(int, Index) C(int, FishBowlId) C(int, AddFishId) C(int, AddPoint)

RC_DECLARE_TABLE(tb_PartnerFishBowlAdd, RC_COLUMNS_tb_PartnerFishBowlAdd);

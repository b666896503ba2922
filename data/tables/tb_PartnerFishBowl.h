#pragma once
// Partner fish bowls, one row per player-level band ("PartnerFishBowl.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_PartnerFishBowl(C) \
    C(int, Index) C(int, FishBowlId) C(int, ResourceId) C(int, MatchPartner) \
    C(int, FishbowlModel) C(int, CondFishPoint) C(int, DropTypeMatch) C(int, LvMin) \
    C(int, LvMax)

RC_DECLARE_TABLE(tb_PartnerFishBowl, RC_COLUMNS_tb_PartnerFishBowl);

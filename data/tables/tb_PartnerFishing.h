#pragma once
// Stages where partners fish on their own ("PartnerFishing.txt").
#include <memory>
#include <vector>

#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_PartnerFishing(C) \
    C(int, Index) C(int, StageIndex) C(IntList, FishId) C(int, MaxHookMultiple) \
    C(int, RatioAdd)

struct tb_PartnerFishing;

class tb_PartnerFishingManager : public TableRows<tb_PartnerFishing> {
public:
    // `MaxHookMultiple` of the stage's last row; 1, with a warning in the
    // engine log, when no row names the stage.
    int GetHookMaxMultiple(int stageIndex) const;
};

struct tb_PartnerFishing : TableRow<tb_PartnerFishing, tb_PartnerFishingManager> {
    RC_TABLE_COLUMNS(tb_PartnerFishing, RC_COLUMNS_tb_PartnerFishing)
};

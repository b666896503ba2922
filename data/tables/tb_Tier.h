/*
 * Declares the typed row of a tier: its unlock level, cost, ban and penalty level.
 */
#pragma once
// Tiers that unlock stages ("Tier.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_Tier(C) \
    C(int, Index) C(int, UnlockLv) C(int, UnlockCostIndex) C(int, UnlockCostCount) \
    C(int, UnlockBan) C(int, StagePenaltyLevel)

RC_DECLARE_TABLE(tb_Tier, RC_COLUMNS_tb_Tier);

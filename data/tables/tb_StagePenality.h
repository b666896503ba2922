#pragma once
// Reward cuts for a player above a tier's penalty level ("StagePenality.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_StagePenality(C) \
    C(int, Index) C(int, MinLevel) C(int, MaxLevel) C(int, CoinDec) C(int, XpDec) \
    C(int, RankpointDec) C(int, FightingAffectionDec) C(int, FishPresentAffectionDec) \
    C(int, FishbowlPointDec)

RC_DECLARE_TABLE(tb_StagePenality, RC_COLUMNS_tb_StagePenality);

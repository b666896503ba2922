/*
 * Declares the typed row of a stage: its map, fish, cost and reward.
 */
#pragma once
// Fishing stages ("Stage.txt").
#include "data/tables/TableColumns.h"

// FishIndex is a list of ints and MapPointPosition a list of doubles; the other columns hold
// single values.
#define RC_COLUMNS_tb_Stage(C) \
    C(int, Index) C(std::string, MapName) C(std::string, StageName) C(int, MapId) \
    C(int, CheckStageEnd) C(int, StageId) C(int, StageType) C(std::string, Flag) \
    C(IntList, FishIndex) C(int, CostHook) C(DoubleList, MapPointPosition) \
    C(int, TierMatch) C(int, FinalFinGroupMatch) C(int, RewardType) C(int, RewardIndex) \
    C(int, RewardCount) C(std::string, EventName) C(int, UpdateType)

RC_DECLARE_TABLE(tb_Stage, RC_COLUMNS_tb_Stage);

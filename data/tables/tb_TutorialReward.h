/*
 * Declares the typed row of a chapter's rewards, with types, indexes and counts in three separate
 * lists.
 */
#pragma once
// Tutorial chapter rewards ("TutorialReward.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_TutorialReward(C) \
    C(int, Index) C(int, TutorialIndex) C(IntList, RewardType) C(IntList, RewardIndex) \
    C(IntList, RewardCount) C(std::string, EventName)

RC_DECLARE_TABLE(tb_TutorialReward, RC_COLUMNS_tb_TutorialReward);

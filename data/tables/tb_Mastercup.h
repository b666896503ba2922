#pragma once
// The master cups ("Mastercup.txt"): entry cost, fight time limit, analytics name.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_Mastercup(C) \
    C(int, Index) C(int, MastercupId) C(std::string, Name) C(int, MastercupType) \
    C(int, EndCheck) C(int, MinLevel) C(int, MaxLevel) C(int, FishIndex) C(int, Stage) \
    C(int, CostIndex) C(int, CostCount) C(int, LimitTime) C(std::string, EventName) \
    C(int, RewardId)

RC_DECLARE_TABLE(tb_Mastercup, RC_COLUMNS_tb_Mastercup);

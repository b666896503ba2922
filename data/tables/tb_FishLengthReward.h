#pragma once
// Length rewards; no file is read into this type, so its manager stays empty.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_FishLengthReward(C) \
    C(int, Index) C(int, Min) C(int, Max) C(int, IncreaseCoin) C(int, IncreaseExp)

RC_DECLARE_TABLE(tb_FishLengthReward, RC_COLUMNS_tb_FishLengthReward);

#pragma once
// The player level from which each feature opens ("Contentsunlock.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_Contentsunlock(C) \
    C(int, Index) C(int, ContentsCode) C(int, ContentsUnlockCondType) \
    C(int, ContentsUnlockCondCount)

RC_DECLARE_TABLE(tb_Contentsunlock, RC_COLUMNS_tb_Contentsunlock);

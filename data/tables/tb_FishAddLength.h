#pragma once
// Added fish lengths ("FishAddLength.txt"); loaded and kept, nothing reads them.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_FishAddLength(C) \
    C(int, Index) C(int, GroupIndex) C(int, Percent) C(int, Rarity) \
    C(int, TransformRate)

RC_DECLARE_TABLE(tb_FishAddLength, RC_COLUMNS_tb_FishAddLength);

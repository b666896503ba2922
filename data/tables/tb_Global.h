#pragma once
// Global tuning values by `eGlobal` key ("Global.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_Global(C) \
    C(int, Index) C(float, DefaultValue) C(int, IsPercent)

RC_DECLARE_TABLE(tb_Global, RC_COLUMNS_tb_Global);

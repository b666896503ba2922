#pragma once
// Line colours; a record only (no file, no manager).
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_LineColor(C) \
    C(int, Index) C(std::string, StartHexColor) C(std::string, EndHexColor)

RC_DECLARE_RECORD(tb_LineColor, RC_COLUMNS_tb_LineColor);

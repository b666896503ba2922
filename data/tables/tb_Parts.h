#pragma once
// Character model parts ("Parts.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_Parts(C) \
    C(int, Index) C(std::string, Name) C(int, Type)

RC_DECLARE_TABLE(tb_Parts, RC_COLUMNS_tb_Parts);

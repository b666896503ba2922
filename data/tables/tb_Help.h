#pragma once
// Help topics ("Help.txt") in the order of the help list.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_Help(C) \
    C(int, Index) C(std::string, Name) C(int, HelpDetailCount)

RC_DECLARE_TABLE(tb_Help, RC_COLUMNS_tb_Help);

#pragma once
// User grade experience actions ("UserGradeExpList.txt"); loaded and kept.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_UserGradeExpList(C) \
    C(int, Index) C(std::string, Description) C(std::string, Action) C(int, Count) \
    C(int, Exp)

RC_DECLARE_TABLE(tb_UserGradeExpList, RC_COLUMNS_tb_UserGradeExpList);

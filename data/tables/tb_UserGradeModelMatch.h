#pragma once
// Grade titles and the grade level that opens each ("UserGradeModelMatch.txt", ascending).
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_UserGradeModelMatch(C) \
    C(int, Index) C(int, UsergradeLv)

RC_DECLARE_TABLE(tb_UserGradeModelMatch, RC_COLUMNS_tb_UserGradeModelMatch);

#pragma once
// Defined values read by fixed `Index` ("Definedvalue.txt"): naming and reset prices, grade-shop group levels, the hook charge time.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_Definedvalue(C) \
    C(int, Index) C(std::string, GlobalVariableName) C(int, Field1) C(int, Field2) \
    C(int, Field3)

RC_DECLARE_TABLE(tb_Definedvalue, RC_COLUMNS_tb_Definedvalue);

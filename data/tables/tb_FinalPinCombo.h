#pragma once
// The bonus of a perfect final pin at each combo count ("FinalPinCombo.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_FinalPinCombo(C) \
    C(int, Index) C(int, ComboCount) C(float, FinalPinDamageInc) \
    C(int, FinalPinResetTime)

RC_DECLARE_TABLE(tb_FinalPinCombo, RC_COLUMNS_tb_FinalPinCombo);

#pragma once
// Damage lines on the tension bar per combo group ("TensionDamage.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_TensionDamage(C) \
    C(int, Index) C(int, DamagePinGroup) C(int, PositionOrder) C(int, PositionRate) \
    C(float, LinePositionX) C(float, LinePositionY) C(float, LineRotationZ)

RC_DECLARE_TABLE(tb_TensionDamage, RC_COLUMNS_tb_TensionDamage);

#pragma once
// Reinforcement transfer; a type without columns that no file fills.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_ItemReinforceTrans(C)

RC_DECLARE_TABLE(tb_ItemReinforceTrans, RC_COLUMNS_tb_ItemReinforceTrans);

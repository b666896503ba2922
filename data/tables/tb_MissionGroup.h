#pragma once
// Mission groups ("MissionGroup.txt"): the action a group's missions count.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_MissionGroup(C) \
    C(int, Index) C(std::string, MissionGroupInfo) C(int, ActionIndex) \
    C(int, Attr1Value) C(int, Attr2Value)

RC_DECLARE_TABLE(tb_MissionGroup, RC_COLUMNS_tb_MissionGroup);

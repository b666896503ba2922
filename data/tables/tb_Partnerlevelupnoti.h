#pragma once
// Partner level-up dialogue lines by level band ("Partnerlevelupnoti.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_Partnerlevelupnoti(C) \
    C(int, Index) C(int, StoryId) C(std::string, NpcAni) C(int, NpcFace) \
    C(int, Minlevel) C(int, Maxlevel)

RC_DECLARE_TABLE(tb_Partnerlevelupnoti, RC_COLUMNS_tb_Partnerlevelupnoti);

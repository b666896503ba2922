#pragma once
// Content tutorial lines; no file is read into this type (ContentstutorialContents is the loaded one).
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_Contentstutorial(C) \
    C(int, Index) C(int, ContentsType) C(int, StoryId) C(std::string, NpcAni) \
    C(int, NpcFace)

RC_DECLARE_TABLE(tb_Contentstutorial, RC_COLUMNS_tb_Contentstutorial);

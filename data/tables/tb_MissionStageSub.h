#pragma once
// Stage mission sub-steps; a record only (no file, no manager).
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_MissionStageSub(C) \
    C(int, Index) C(int, StageMissionIndex) C(int, MissionEndGroup) C(int, StartType) \
    C(int, StartTypeGroupEnd) C(int, CharacterIndex) C(int, Position) C(int, Emotion) \
    C(int, AppearCond) C(int, ScriptType) C(int, ObjectChange) C(int, BackgroundTime) \
    C(int, ScreenEffect)

RC_DECLARE_RECORD(tb_MissionStageSub, RC_COLUMNS_tb_MissionStageSub);

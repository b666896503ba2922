/*
 * Declares a story row with animation, id and face columns for a left and a right character;
 * animations are strings, ids and faces are integers, and the wait time is the one float.
 */
#pragma once
// Story lines of sudden missions ("MissionSuddenStory.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_MissionSuddenStory(C) \
    C(int, Index) C(int, StoryId) C(int, StageMissionIndex) C(int, StartType) \
    C(int, ChatImageId) C(std::string, ChatImageAni) C(int, ActivePosition) \
    C(std::string, LeftNpcAni) C(int, LeftNpcId) C(int, LeftNpcFace) \
    C(std::string, RightNpcAni) C(int, RightNpcId) C(int, RightNpcFace) \
    C(int, ExtraImageId) C(int, ObjectChange) C(int, BackgroundTime) \
    C(int, ScreenEffect) C(float, AutoProgressWaitTime)

RC_DECLARE_TABLE(tb_MissionSuddenStory, RC_COLUMNS_tb_MissionSuddenStory);

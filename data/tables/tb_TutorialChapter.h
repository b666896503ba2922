/*
 * Declares the typed row of one tutorial line: its pose, chat image, target object and the
 * condition and step group that come next.
 */
#pragma once
// Lines of the tutorial chapters ("TutorialChapter.txt").
#include "data/tables/TableColumns.h"

// Types and conditions are plain ints here, not enums.
#define RC_COLUMNS_tb_TutorialChapter(C) \
    C(int, Index) C(int, StoryId) C(int, TutorialChapterIndex) C(int, StepGroupIndex) \
    C(int, LastStory) C(int, ChatImageId) C(std::string, ChatImageAni) \
    C(std::string, NpcAni) C(int, NpcFace) C(int, TutorialObjectType) \
    C(std::string, TutorialObjectName) C(std::string, TutorialObjectAni) \
    C(int, NextStepConditionType) C(int, NextStepConditionCount) \
    C(int, NextStepGroupIndex)

RC_DECLARE_TABLE(tb_TutorialChapter, RC_COLUMNS_tb_TutorialChapter);

/*
 * Declares the typed row of one opening story line; both delays are floats, so they can hold
 * fractions.
 */
#pragma once
// Lines of the opening story ("TutorialIntro.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_TutorialIntro(C) \
    C(int, Index) C(int, StoryId) C(int, TutorialChapterIndex) C(int, MakerId) \
    C(std::string, BgAni) C(std::string, NpcAni) C(int, NpcFace) \
    C(float, DelayStoryText) C(float, DelayNextButton)

RC_DECLARE_TABLE(tb_TutorialIntro, RC_COLUMNS_tb_TutorialIntro);

/*
 * Declares the partner row, where skills, their buffs and cheers are integer lists that can hold
 * several ids, while each basic part is a single id.
 */
#pragma once
// The partners ("Partner.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_Partner(C) \
    C(int, Index) C(std::string, Name) C(IntList, PassiveSkill) C(IntList, ActiveSkill) \
    C(IntList, ActiveSkillBuff) C(IntList, AutoSkill) C(IntList, AutoSkillBuff) \
    C(IntList, Cheer) C(int, BasicHairId) C(int, BasicClothId) C(int, BasicFaceId) \
    C(int, BasicHatId) C(int, BasicUpperId) C(int, BasicArmId)

RC_DECLARE_TABLE(tb_Partner, RC_COLUMNS_tb_Partner);

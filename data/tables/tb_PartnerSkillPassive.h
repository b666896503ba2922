/*
 * Declares the passive skill row, an extended row with arrays built from the raw cells, and the
 * manager that searches the extended rows.
 */
#pragma once
// Partner passive skills per level ("PartnerSkillPassive.txt").
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "data/tables/AbilityColumns.h"
#include "data/tables/TableColumns.h"

// Counted from 0, eight plain columns put the materials at cell 8, and five materials of three
// cells each put the abilities at 23. PostProcess passes both numbers, so a column added ahead of
// them must change them too.
#define RC_COLUMNS_tb_PartnerSkillPassive(C) \
    C(int, Index) C(int, SkillId) C(int, SkillLv) C(int, PartnerIdx) \
    C(int, SkillCondLvl) C(int, Icon) C(int, SkillCostType) C(int, SkillCostCount) \
    RC_MATERIAL_COLUMNS(C, Skill) \
    RC_PARTNER_ABILITY_COLUMNS(C, ResurrectionRateDec, int) C(std::string, EventName)

// Declared early because the manager names this type before it can be defined.
struct tb_PartnerSkillPassiveEx;

class tb_PartnerSkillPassiveManager : public TableRows<tb_PartnerSkillPassiveEx> {
public:
    // The first row of that partner, skill and level, or null.
    std::shared_ptr<tb_PartnerSkillPassiveEx> GetItem(int partnerIndex, int skillId, int skillLv) const;
};

struct tb_PartnerSkillPassive : TableRow<tb_PartnerSkillPassive, tb_PartnerSkillPassiveManager> {
    RC_TABLE_COLUMNS(tb_PartnerSkillPassive, RC_COLUMNS_tb_PartnerSkillPassive)
};

struct tb_PartnerSkillPassiveEx : tb_PartnerSkillPassive {
    std::array<float, 33> Ability{}; // by eAbilityType
    std::array<int, 5> MaterialTypes{};
    std::array<int, 5> MaterialIds{};
    std::array<int, 5> MaterialCounts{};
    bool PostProcess(std::span<const std::string_view> rawData) override;
};

/*
 * Declares the active skill row, an extended row with its arrays, and the manager that searches
 * the extended rows by partner, skill and level. The search compares columns of the plain row, and
 * its result gives access to the arrays as well.
 */
#pragma once
// Partner active skills per level ("PartnerSkillActive.txt").
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "data/tables/AbilityColumns.h"
#include "data/tables/TableColumns.h"

// `PostProcess` reads materials from position 7 and abilities from 29, so a new column before
// either must raise the matching number. One added after the abilities, beside `EventName`, moves
// neither.
#define RC_COLUMNS_tb_PartnerSkillActive(C) \
    C(int, Index) C(int, SkillId) C(int, SkillLv) C(int, PartnerIdx) C(int, SkillType) \
    C(int, SkillCostType) C(int, SkillCostCount) RC_MATERIAL_COLUMNS(C, Skill) \
    C(int, SkillMatchgame) C(int, Icon) C(int, SkillStatuseffect) \
    C(int, SkillStatuseffect2) C(int, Damage) C(int, Time) C(int, FeverCost) \
    RC_PARTNER_ABILITY_COLUMNS(C, ResurrectionRateDec, int) C(std::string, EventName)

struct tb_PartnerSkillActiveEx;

class tb_PartnerSkillActiveManager : public TableRows<tb_PartnerSkillActiveEx> {
public:
    // The first row of that partner, skill and level, or null.
    std::shared_ptr<tb_PartnerSkillActiveEx> GetItem(int partnerIndex, int skillId, int skllLv) const;
};

// This row names its manager, so the manager stands above it and knows the extended row by a
// forward declaration.
struct tb_PartnerSkillActive : TableRow<tb_PartnerSkillActive, tb_PartnerSkillActiveManager> {
    RC_TABLE_COLUMNS(tb_PartnerSkillActive, RC_COLUMNS_tb_PartnerSkillActive)
};

struct tb_PartnerSkillActiveEx : tb_PartnerSkillActive {
    std::array<float, 33> Ability{}; // by eAbilityType
    std::array<int, 5> MaterialTypes{};
    std::array<int, 5> MaterialIds{};
    std::array<int, 5> MaterialCounts{};
    bool PostProcess(std::span<const std::string_view> rawData) override;
};

/*
 * Declares the automatic skill row, an extended row with its arrays, and the manager that searches
 * the extended rows. A lookup needs partner, skill and level; `SkillPartnerLv` is a column of its
 * own and plays no part in the match.
 */
#pragma once
// Partner automatic skills per level ("PartnerSkillAuto.txt").
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "data/tables/AbilityColumns.h"
#include "data/tables/TableColumns.h"

// `SkillPartnerLv` puts the materials one position later than in `tb_PartnerSkillActive`, at 8
// instead of 7, and the abilities at 30 instead of 29. The two `PostProcess` methods therefore use
// different start numbers and cannot be swapped.
#define RC_COLUMNS_tb_PartnerSkillAuto(C) \
    C(int, Index) C(int, SkillId) C(int, SkillLv) C(int, PartnerIdx) \
    C(int, SkillPartnerLv) C(int, SkillType) C(int, SkillCostType) \
    C(int, SkillCostCount) RC_MATERIAL_COLUMNS(C, Skill) C(float, SkillTimeMin) \
    C(float, SkillTimeMax) C(int, Icon) C(int, SkillStatusEffect) \
    C(int, SkillStatusEffect2) C(int, Damage) C(int, Time) \
    RC_PARTNER_ABILITY_COLUMNS(C, ResurrectionRateDec, int) C(std::string, EventName)

struct tb_PartnerSkillAutoEx;

class tb_PartnerSkillAutoManager : public TableRows<tb_PartnerSkillAutoEx> {
public:
    // The first row of that partner, skill and level, or null.
    std::shared_ptr<tb_PartnerSkillAutoEx> GetItem(int partnerIndex, int skillId, int skllLv) const;
};

struct tb_PartnerSkillAuto : TableRow<tb_PartnerSkillAuto, tb_PartnerSkillAutoManager> {
    RC_TABLE_COLUMNS(tb_PartnerSkillAuto, RC_COLUMNS_tb_PartnerSkillAuto)
};

struct tb_PartnerSkillAutoEx : tb_PartnerSkillAuto {
    std::array<float, 33> Ability{}; // by eAbilityType
    // Filled only after the ability read has succeeded, since `PostProcess` joins the two reads
    // with `&&`.
    std::array<int, 5> MaterialTypes{};
    std::array<int, 5> MaterialIds{};
    std::array<int, 5> MaterialCounts{};
    bool PostProcess(std::span<const std::string_view> rawData) override;
};

/*
 * Declares the cheer row, an extended row with abilities and materials in arrays, and the manager
 * that searches the extended rows by cheer and level.
 */
#pragma once
// Partner cheers per level ("PartnerCheer.txt"), level 0 the cheer's base row.
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "data/tables/AbilityColumns.h"
#include "data/tables/TableColumns.h"

// Seven columns stand before the materials and the abilities follow them; `PostProcess` holds both
// starts, 7 and 22, as fixed numbers that must move with the columns.
#define RC_COLUMNS_tb_PartnerCheer(C) \
    C(int, Index) C(int, CheerId) C(int, CheerIcon) C(int, PartnerIdx) C(int, CheerLv) \
    C(int, CheerCostType) C(int, CheerCostCount) RC_MATERIAL_COLUMNS(C, Cheer) \
    RC_PARTNER_ABILITY_COLUMNS(C, LandingDecResit, double) \
    C(std::string, CheerAnimation) C(std::string, EventName)

// The manager names this type before it can be defined, since the plain row it derives from names
// the manager.
struct tb_PartnerCheerEx;

class tb_PartnerCheerManager : public TableRows<tb_PartnerCheerEx> {
public:
    // The first row of that cheer and level, or null.
    std::shared_ptr<tb_PartnerCheerEx> GetItem(int cheerId, int cheerLv) const;
};

struct tb_PartnerCheer : TableRow<tb_PartnerCheer, tb_PartnerCheerManager> {
    RC_TABLE_COLUMNS(tb_PartnerCheer, RC_COLUMNS_tb_PartnerCheer)
};

struct tb_PartnerCheerEx : tb_PartnerCheer {
    std::array<float, 33> Ability{}; // by eAbilityType
    // One `ReadMaterials` call fills all three arrays, which have room for five materials.
    std::array<int, 5> MaterialTypes{};
    std::array<int, 5> MaterialIds{};
    std::array<int, 5> MaterialCounts{};
    bool PostProcess(std::span<const std::string_view> rawData) override;
};

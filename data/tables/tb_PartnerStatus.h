#pragma once
// Partner status per partner and level ("PartnerStatus.txt").
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "data/tables/AbilityColumns.h"
#include "data/tables/TableColumns.h"
#include "framework/QX_Enum.h"

#define RC_COLUMNS_tb_PartnerStatus(C) \
    C(int, Index) C(int, PartnerIdx) C(int, PartnerLevel) C(int, Exp) C(int, TotalExp) \
    RC_PARTNER_ABILITY_COLUMNS(C, ResurrectionRateDec, int) C(double, PartnerGetSp) \
    C(int, PartnerFishingEffect1Type) C(int, PartnerFishingEffect1Per) \
    C(int, PartnerFishingEffect2Type) C(int, PartnerFishingEffect2Per) C(int, ItemType) \
    C(int, ItemIndex) C(int, ItemCount)

struct tb_PartnerStatusEx;

class tb_PartnerStatusManager : public TableRows<tb_PartnerStatusEx> {
public:
    // The first row of that partner and level, or null.
    std::shared_ptr<tb_PartnerStatusEx> GetItem(int partnerIndex, int level) const;
    // The highest level among the partner's rows; throws std::out_of_range
    // when the partner has none.
    int GetMaxLevel(int partnerIndex) const;
};

struct tb_PartnerStatus : TableRow<tb_PartnerStatus, tb_PartnerStatusManager> {
    RC_TABLE_COLUMNS(tb_PartnerStatus, RC_COLUMNS_tb_PartnerStatus)
};

struct tb_PartnerStatusEx : tb_PartnerStatus {
    std::array<float, 33> Ability{}; // by eAbilityType
    bool PostProcess(std::span<const std::string_view> rawData) override;

    // The ability kinds the status list shows by default, and all of them.
    static const std::array<Skerry::QX_Enum::eAbilityType, 10> DefaultStatus;
    static const std::array<Skerry::QX_Enum::eAbilityType, 32> AllStatus;
};

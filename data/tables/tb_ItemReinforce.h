#pragma once
// Reinforcement levels per track ("ItemReinforce.txt") with their costs and ability growth.
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "data/tables/AbilityColumns.h"
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_ItemReinforce(C) \
    C(int, Index) C(int, ReinforceType) C(int, ReinforceLv) C(int, ReinforceRateTextkey) \
    C(int, CostPearl) C(int, CostCoin) C(int, CostItemType) C(int, CostItemIndex) \
    C(int, CostItemCount) C(int, CostCoral) C(IntList, CouponIndex) \
    C(IntList, CouponEffect) RC_PARTNER_ABILITY_COLUMNS(C, LandingDecResit, int)

struct tb_ItemReinforceEx;

class tb_ItemReinforceManager : public TableRows<tb_ItemReinforceEx> {
public:
    // The levels of one reinforcement track, in file order; empty when none.
    std::vector<std::shared_ptr<tb_ItemReinforceEx>> GetItemReinforceList(int reinforceType) const;
};

struct tb_ItemReinforce : TableRow<tb_ItemReinforce, tb_ItemReinforceManager> {
    RC_TABLE_COLUMNS(tb_ItemReinforce, RC_COLUMNS_tb_ItemReinforce)
};

struct tb_ItemReinforceEx : tb_ItemReinforce {
    std::array<float, 33> ReinforceAbility{}; // by eAbilityType, every kind a fraction
    bool PostProcess(std::span<const std::string_view> rawData) override;
};

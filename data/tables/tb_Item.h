/*
 * Declares the item row in two layers: the typed columns in the base, and tb_ItemEx with the
 * values derived from them. PostProcess has to run after the columns are read, because the
 * percentages start from the parsed options.
 */
#pragma once
// The item catalogue ("Item.txt") with the item's ability array and option percentages.
#include <array>
#include <span>
#include <string_view>

#include "data/tables/AbilityColumns.h"
#include "data/tables/TableColumns.h"

// The 21 columns Index to Rarity fill cells 0 to 20, and PostProcess reads the abilities from cell
// 21.
#define RC_COLUMNS_tb_Item(C) \
    C(int, Index) C(std::string, ItemName) C(int, ItemType) C(int, ItemSetType) \
    C(int, MeshType) C(int, PartsType) C(StringList, LineColor) C(int, ItemLevel) \
    C(int, Durability) C(int, ItemStack) C(int, BuyCoinCost) C(int, BuyCoralCost) \
    C(int, DurabilityRepair) C(int, DurabilitySales) C(int, SalesCost) \
    C(IntList, CostCoin) C(IntList, CostPearl) C(int, MainOption1) \
    C(IntList, MainOption2) C(DoubleList, SubOption1) C(int, Rarity) \
    RC_PLAYER_ABILITY_COLUMNS(C) C(int, ReinforceType) C(int, TierMatch)

RC_DECLARE_TABLE_EX(tb_Item, RC_COLUMNS_tb_Item);

struct tb_ItemEx : tb_Item {
    float MainOption1_Percent = 0.0f;
    // One entry for each entry of MainOption2, in the same order, divided by 100.
    FloatList MainOption2_Percent;
    FloatList SubOption1_Percent;
    std::array<float, 33> Ability{}; // by eAbilityType
    bool PostProcess(std::span<const std::string_view> rawData) override;
};

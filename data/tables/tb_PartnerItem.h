/*
 * Declares the partner item row, with dedicated types for its kind and part, and an extended row
 * whose `PostProcess` fills a float array with the item's abilities.
 */
#pragma once
// Partner items ("PartnerItem.txt"): costumes, accessories, gifts, unlock items.
#include <array>
#include <span>
#include <string_view>

#include "data/tables/AbilityColumns.h"
#include "data/tables/PartnerItemType.h"
#include "data/tables/PartnerPartsType.h"
#include "data/tables/TableColumns.h"

// Fifteen columns, 0 to 14, come before the abilities; adding or removing one there means changing
// the 15 in `PostProcess`.
#define RC_COLUMNS_tb_PartnerItem(C) \
    C(int, Index) C(int, ItemSalesPossible) C(PartnerItemType, ItemType) \
    C(PartnerPartsType, ItemPartsType) C(int, ItemIcon) C(int, ResourceId) \
    C(int, Rarity) C(int, BuyCoinIndex) C(int, BuyCost) C(int, SalesCostIndex) \
    C(int, SalesCost) C(int, ItemStack) C(int, PartnerMatch) C(int, GetExp) \
    C(int, RemainTime) RC_PARTNER_ABILITY_COLUMNS(C, ResurrectionRateDec, int) \
    C(int, ViewOnOff) C(std::string, EventName)

RC_DECLARE_TABLE_EX(tb_PartnerItem, RC_COLUMNS_tb_PartnerItem);

struct tb_PartnerItemEx : tb_PartnerItem {
    std::array<float, 33> Ability{}; // by eAbilityType
    bool PostProcess(std::span<const std::string_view> rawData) override;
};

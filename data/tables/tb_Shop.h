/*
 * Declares a typed shop row with up to three cost pairs and start and end dates that may each be
 * missing.
 */
#pragma once
// The older shop list ("Shop.txt"); loaded and kept, no page reads it.
#include "data/tables/ShopType.h"
#include "data/tables/TableColumns.h"

// The leading :: reaches the global type, since the column named ShopType hides it inside the row.
#define RC_COLUMNS_tb_Shop(C) \
    C(int, Index) C(int, ItemGroup) C(std::string, ProductName) C(int, ItemType) \
    C(int, ItemIndex) C(int, ItemCount) C(::ShopType, ShopType) C(int, OpenLevel) \
    C(int, PartnerIndex) C(int, PartnerLevelLimit) C(NullableDateTime, StartDate) \
    C(NullableDateTime, EndDate) C(int, BuyResetType) C(int, BuyType) \
    C(int, BuyLimitCount) C(int, CostType) C(int, CostTypeCount) C(int, CostIndex1) \
    C(int, CostCount1) C(int, CostIndex2) C(int, CostCount2) C(int, CostIndex3) \
    C(int, CostCount3) C(int, TierMatch) C(std::string, InappId)

RC_DECLARE_TABLE(tb_Shop, RC_COLUMNS_tb_Shop);

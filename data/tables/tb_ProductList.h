/*
 * Declares the typed row of a shop product: its place in the shop, the item it gives, its normal
 * and sale costs and its purchase limits.
 */
#pragma once
// Shop products ("ProductList.txt") with prices and store product ids.
#include "data/tables/TableColumns.h"

// BuyEventMatch is a list of strings; the other columns hold single values.
#define RC_COLUMNS_tb_ProductList(C) \
    C(int, Index) C(int, ShopIndex) C(int, TapIndex) C(int, TapSort) C(int, ProductTack) \
    C(int, ItemType) C(int, ItemIndex) C(int, ItemCount) C(int, ItemBonus) \
    C(int, PartnerLimit) C(int, BuyType) C(int, BuyLimitCount) \
    C(StringList, BuyEventMatch) C(int, TierMatch) C(int, CostTypeCount) \
    C(int, CostType) C(int, CostIndex) C(int, CostCount) C(int, SaleType) \
    C(int, SaleCostType) C(int, SaleCostIndex) C(int, SaleCostCount) \
    C(std::string, InappId) C(std::string, EventName) C(int, Product_type) \
    C(int, ProductTypeValue)

RC_DECLARE_TABLE(tb_ProductList, RC_COLUMNS_tb_ProductList);

/*
 * Declares the typed row of a shop tab, with its shop number, event and banner lists and tier
 * match.
 */
#pragma once
// Shop tabs ("TapCategory.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_TapCategory(C) \
    C(int, Index) C(int, ShopIndex) C(int, Bg) C(int, Tack) C(StringList, EventMatch) \
    C(StringList, BannerMatchUrl) C(int, Sort) C(int, ProductSeparationGroupMatch) \
    C(int, TapTierMatch)

RC_DECLARE_TABLE(tb_TapCategory, RC_COLUMNS_tb_TapCategory);

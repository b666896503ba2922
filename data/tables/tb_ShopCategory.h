/*
 * Declares the typed row of a shop page, with event and banner matches as string lists.
 */
#pragma once
// Shop pages ("ShopCategory.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_ShopCategory(C) \
    C(int, Index) C(int, Bg) C(int, Tack) C(StringList, EventMatch) \
    C(StringList, BannerMatchUrl) C(int, Sort)

RC_DECLARE_TABLE(tb_ShopCategory, RC_COLUMNS_tb_ShopCategory);

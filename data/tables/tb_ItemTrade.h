/*
 * Declares the trade row with its eight numbered need-item triples, and an extended row whose
 * `PostProcess` gathers the used ones into lists.
 */
#pragma once
// Item trade offers ("ItemTrade.txt") with the items given up.
#include <array>
#include <span>
#include <string_view>

#include "data/tables/TableColumns.h"

// `NeedItemType1` must stay at position 9 with the triples unbroken after it, because
// `PostProcess` computes its cells from that number.
#define RC_COLUMNS_tb_ItemTrade(C) \
    C(int, Index) C(std::string, ItemName) C(int, TabType) C(int, TabTypeEndGroup) \
    C(int, ItemType) C(int, ItemIndex) C(int, CostIndex) C(int, Cost) \
    C(int, MaxNeedItemCount) C(int, NeedItemType1) C(int, NeedItemIndex1) \
    C(int, NeedItemCount1) C(int, NeedItemType2) C(int, NeedItemIndex2) \
    C(int, NeedItemCount2) C(int, NeedItemType3) C(int, NeedItemIndex3) \
    C(int, NeedItemCount3) C(int, NeedItemType4) C(int, NeedItemIndex4) \
    C(int, NeedItemCount4) C(int, NeedItemType5) C(int, NeedItemIndex5) \
    C(int, NeedItemCount5) C(int, NeedItemType6) C(int, NeedItemIndex6) \
    C(int, NeedItemCount6) C(int, NeedItemType7) C(int, NeedItemIndex7) \
    C(int, NeedItemCount7) C(int, NeedItemType8) C(int, NeedItemIndex8) \
    C(int, NeedItemCount8) C(int, TierMatch)

RC_DECLARE_TABLE_EX(tb_ItemTrade, RC_COLUMNS_tb_ItemTrade);

struct tb_ItemTradeEx : tb_ItemTrade {
    // Entry j of the three lists is one needed item; triples past `MaxNeedItemCount` are not
    // copied.
    IntList NeedItemType_Normalized;
    IntList NeedItemIndex_Normalized;
    IntList NeedItemCount_Normalized;
    bool PostProcess(std::span<const std::string_view> rawData) override;
};

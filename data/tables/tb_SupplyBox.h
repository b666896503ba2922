#pragma once
// Drop groups of each supply box item ("SupplyBox.txt").
#include <memory>
#include <vector>

#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_SupplyBox(C) \
    C(int, Index) C(int, ItemIndex) C(IntList, RateType) C(IntList, DropIndex)

struct tb_SupplyBox;

class tb_SupplyBoxManager : public TableRows<tb_SupplyBox> {
public:
    // The one row of that supply box item; none or several throw std::out_of_range.
    std::shared_ptr<tb_SupplyBox> GetItemByItemIndex(int itemIndex) const;
};

struct tb_SupplyBox : TableRow<tb_SupplyBox, tb_SupplyBoxManager> {
    RC_TABLE_COLUMNS(tb_SupplyBox, RC_COLUMNS_tb_SupplyBox)
};

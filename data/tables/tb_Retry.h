#pragma once
// Retry prices after an escaped fish ("Retry.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_Retry(C) \
    C(int, Index) C(IntList, CostIndex) C(IntList, CostCount) C(IntList, DecState)

struct tb_Retry;
using tb_RetryManager = TableRows<tb_Retry>;

struct tb_Retry : TableRow<tb_Retry, tb_RetryManager> {
    RC_TABLE_COLUMNS(tb_Retry, RC_COLUMNS_tb_Retry)

    // The price of a retry after `retryCount` earlier retries on the stage:
    // entry min(retryCount, length - 1) of both lists, so the last entry
    // prices every later retry. Lists without an entry throw std::out_of_range.
    struct Price {
        int costIndex = 0;
        int costCount = 0;
    };
    Price GetPrice(int retryCount) const;
};

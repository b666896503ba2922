/*
 * Declares tank rows whose slots, slot costs and fish sets are lists within the row. The buff kind
 * is a column of its own type, FishTankBuffType, which is why that header comes in here beside the
 * usual column support.
 */
#pragma once
// The fish tanks ("FishTank.txt"): price, slots, extensions and the tank's buff.
#include "data/tables/FishTankBuffType.h"
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_FishTank(C) \
    C(int, Index) C(std::string, FishtankName) C(int, BuyItemIndex) C(int, BuyCost) \
    C(IntList, FishtankSlot) C(IntList, BuySlotItemIndex) C(IntList, BuySlotCost) \
    C(IntList, SetFishIndex) C(int, SetRewardTime) C(int, SetRewardItemIndex) \
    C(int, SetRewardItemCount) C(int, MaxFishGrowthTime) \
    C(FishTankBuffType, FishtankBuffType) C(int, FishtankBuffValue) \
    C(std::string, EventName) C(int, MaxFishGrowthRewardIndex) \
    C(int, MaxFishGrowthRewardAmount)

RC_DECLARE_TABLE(tb_FishTank, RC_COLUMNS_tb_FishTank);

#pragma once
// Rewards added by a fish's length percent ("LengthAddReward.txt").
#include <memory>
#include <vector>

#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_LengthAddReward(C) \
    C(int, Index) C(int, Percent) C(int, CoinIncrease) C(int, ExpIncrease) \
    C(int, RankIncrease) C(int, FightingAffectionIncrease) \
    C(int, FishPresentAffectionIncrease) C(int, FishbowlPointIncrease)

struct tb_LengthAddReward;

class tb_LengthAddRewardManager : public TableRows<tb_LengthAddReward> {
public:
    // The one row of that `Percent`; a percent outside 0..100 throws
    // std::invalid_argument("Invalid Percent Value <percent>"), no row or
    // several throw std::out_of_range.
    std::shared_ptr<tb_LengthAddReward> GetItemByPercent(int percent) const;
};

struct tb_LengthAddReward : TableRow<tb_LengthAddReward, tb_LengthAddRewardManager> {
    RC_TABLE_COLUMNS(tb_LengthAddReward, RC_COLUMNS_tb_LengthAddReward)
};

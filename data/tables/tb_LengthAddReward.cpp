/*
 * Finds a length reward by exact percent, with no fallback to a nearby row; the range check runs
 * first, so a bad argument and a missing row throw different exceptions.
 */
#include "data/tables/tb_LengthAddReward.h"
#include <stdexcept>
#include <string>

std::shared_ptr<tb_LengthAddReward> tb_LengthAddRewardManager::GetItemByPercent(int percent) const {
    if (percent < 0 || percent > 100) throw std::invalid_argument("Invalid Percent Value " + std::to_string(percent));
    return SingleWhere([&](const tb_LengthAddReward& r) { return r.Percent == percent; },
                       "LengthAddReward percent " + std::to_string(percent));
}

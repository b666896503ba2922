/*
 * Picks one retry price from two parallel lists.
 */
#include "data/tables/tb_Retry.h"

#include <algorithm>
#include <stdexcept>
#include <string>

tb_Retry::Price tb_Retry::GetPrice(int retryCount) const {
    const std::size_t length = std::min(CostIndex.size(), CostCount.size());
    if (length == 0) throw std::out_of_range("Retry " + std::to_string(Index) + ": no price");
    // Clamping comes before the cast: -1 as size_t would pick the last price, not the first.
    const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(std::max(retryCount, 0)), length - 1);
    return {CostIndex[at], CostCount[at]};
}

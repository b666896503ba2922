/*
 * Collects the numbered need-item columns of a trade row into three parallel lists, as long as the
 * row's count. A count outside 0 to 8 or a cell that does not parse returns false.
 */
#include "data/tables/tb_ItemTrade.h"

bool tb_ItemTradeEx::PostProcess(std::span<const std::string_view> rawData) {
    // The count must name triples that exist on the line: eight at most.
    if (MaxNeedItemCount < 0 || MaxNeedItemCount > 8) return false;
    NeedItemType_Normalized.assign(MaxNeedItemCount, 0);
    NeedItemIndex_Normalized.assign(MaxNeedItemCount, 0);
    NeedItemCount_Normalized.assign(MaxNeedItemCount, 0);
    for (int j = 0; j < MaxNeedItemCount; ++j) {
        // Triples start at cell 9: j = 0 reads cells 9 to 11, j = 7 reads 30 to 32, the last
        // before `TierMatch`.
        if (!TableCell::Parse(rawData[9 + 3 * j], NeedItemType_Normalized[j]) ||
            !TableCell::Parse(rawData[10 + 3 * j], NeedItemIndex_Normalized[j]) ||
            !TableCell::Parse(rawData[11 + 3 * j], NeedItemCount_Normalized[j]))
            return false;
    }
    return true;
}

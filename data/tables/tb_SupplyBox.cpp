/*
 * Finds a supply box row by its item instead of its Index, accepting exactly one match.
 */
#include "data/tables/tb_SupplyBox.h"
#include <string>

std::shared_ptr<tb_SupplyBox> tb_SupplyBoxManager::GetItemByItemIndex(int itemIndex) const {
    return SingleWhere([&](const tb_SupplyBox& r) { return r.ItemIndex == itemIndex; },
                       "SupplyBox item " + std::to_string(itemIndex));
}

#pragma once
// One owned item of the inventory (equipment, consumables, capsules, coupons).
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct Item {
    RC_WIRE_FIELDS(Item,
                   (int, idx), // user id of the owned item
                   (int, item_type), // item kind
                   (int, item_idx), // item table index
                   (bool, is_equip), // worn now
                   (int, reinforce), // reinforce level
                   (int, durability), // remaining durability
                   (int, count), // stack count
                   (int, tier)); // the item's tier
};

} // namespace Rivercast::Service::Param

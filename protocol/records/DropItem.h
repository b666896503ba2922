#pragma once
// Parallel lists of dropped goods.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct DropItem {
    RC_WIRE_FIELDS(DropItem,
                   (List<int>, drop_item_idxs),
                   (List<int>, drop_item_typs),
                   (List<int>, drop_item_cnts));
};

} // namespace Rivercast::Service::Param

#pragma once
// An owned equipment piece in the older bag answer.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct Tool {
    RC_WIRE_FIELDS(Tool,
                   (int, idx), // user id
                   (int, item_type),
                   (int, item_idx),
                   (bool, is_equip),
                   (int, reinforce),
                   (int, durability));
};

} // namespace Rivercast::Service::Param

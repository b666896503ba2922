#pragma once
// One reward of a partner fishing result.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct RewardItem {
    RC_WIRE_FIELDS(RewardItem,
                   (int, type), // reward kind
                   (int, index), // item table index
                   (int, count));
};

} // namespace Rivercast::Service::Param

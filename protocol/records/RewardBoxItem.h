#pragma once
// One item shown after opening a supply box.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct RewardBoxItem {
    RC_WIRE_FIELDS(RewardBoxItem,
                   (int, type), // reward kind
                   (int, index), // item table index
                   (int, count),
                   (bool, reward_type)); // shown with the confirmation mark
};

} // namespace Rivercast::Service::Param

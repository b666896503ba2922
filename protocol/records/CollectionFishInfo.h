#pragma once
// One fish of a set.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct CollectionFishInfo {
    RC_WIRE_FIELDS(CollectionFishInfo,
                   (int, fish_idx),
                   (bool, caught), // not read
                   (int, size)); // best length
};

} // namespace Rivercast::Service::Param

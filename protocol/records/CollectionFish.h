#pragma once
// One fish of the older collection set; no endpoint carries it.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct CollectionFish {
    RC_WIRE_FIELDS(CollectionFish,
                   (int, fish_idx),
                   (bool, caught),
                   (int, size));
};

} // namespace Rivercast::Service::Param

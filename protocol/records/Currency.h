#pragma once
// Four currency amounts granted, dropped or received by one call (a difference, not a balance).
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct Currency {
    RC_WIRE_FIELDS(Currency,
                   (int, coin),
                   (int, coral),
                   (int, pearl),
                   (int, hook));
};

} // namespace Rivercast::Service::Param

#pragma once
// One owned supply box kind.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct SupplyBox {
    RC_WIRE_FIELDS(SupplyBox,
                   (int, idx), // user id
                   (int, item_idx), // supply box table index
                   (int, count)); // boxes held
};

} // namespace Rivercast::Service::Param

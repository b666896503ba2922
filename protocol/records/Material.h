#pragma once
// An owned material in the older bag answer.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct Material {
    RC_WIRE_FIELDS(Material,
                   (int, idx), // user id
                   (int, item_type),
                   (int, item_idx),
                   (int, count));
};

} // namespace Rivercast::Service::Param

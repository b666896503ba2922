#pragma once
// One owned partner item (gifts for levelling, costumes, partner consumables).
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct PartnerInven {
    RC_WIRE_FIELDS(PartnerInven,
                   (int, idx), // user id
                   (int, user_idx), // owner's account id, not read
                   (int, item_idx), // item table index
                   (int, item_type), // item kind
                   (int, count),
                   (bool, deleted)); // not read
};

} // namespace Rivercast::Service::Param

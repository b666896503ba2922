#pragma once
// One costume owned for a partner.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct Costume {
    RC_WIRE_FIELDS(Costume,
                   (int, index), // the server's id of this entry
                   (int, user_idx), // not read
                   (int, partner_idx),
                   (int, item_idx), // costume item table index
                   (int, item_count),
                   (int, item_type), // item kind of the costume
                   (bool, equip)); // worn now
};

} // namespace Rivercast::Service::Param

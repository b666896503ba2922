#pragma once
// A partner costume state.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct Dress {
    RC_WIRE_FIELDS(Dress,
                   (int, partner_idx),
                   (int, dress_idx),
                   (bool, equip));
};

} // namespace Rivercast::Service::Param

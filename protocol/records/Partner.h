#pragma once
// One owned partner.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct Partner {
    RC_WIRE_FIELDS(Partner,
                   (int, idx), // user id
                   (int, user_idx), // not read
                   (int, partner_idx), // partner table index
                   (Text, name), // the name given by the player
                   // true once the partner's name has been changed (a further change costs coral)
                   (bool, name_check),
                   (int, level),
                   (int, exp),
                   (bool, selected)); // the partner that accompanies the player
};

} // namespace Rivercast::Service::Param

#pragma once
// One fish bowl of a partner.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct UserPartnerFishBowl {
    RC_WIRE_FIELDS(UserPartnerFishBowl,
                   (int, idx), // user id
                   (int, user_idx), // not read
                   (int, fish_bowl_id), // fish bowl table id
                   (int, partner_idx),
                   (int, cur_point), // points filled
                   (bool, selected)); // the bowl in use
};

} // namespace Rivercast::Service::Param

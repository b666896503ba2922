#pragma once
// One partner cheer.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct UserPartnerCheer {
    RC_WIRE_FIELDS(UserPartnerCheer,
                   (int, index), // the server's id of this entry
                   (int, user_idx), // not read
                   (int, partner_idx),
                   (int, cheer_id), // cheer table id
                   (int, cheer_lv), // level, 0 while locked
                   (bool, selected_cheer)); // the cheer in use
};

} // namespace Rivercast::Service::Param

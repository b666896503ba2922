#pragma once
// The level of one partner skill.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct UserPartnerSkill {
    RC_WIRE_FIELDS(UserPartnerSkill,
                   (int, index), // the server's id of this entry
                   (int, user_idx), // not read
                   (int, partner_idx),
                   (int, skill_type), // not read
                   (int, skill_id), // skill table id
                   // skill level (row key together with partner and skill id in the skill tables)
                   (int, skill_reinforce_lv));
};

} // namespace Rivercast::Service::Param

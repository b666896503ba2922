#pragma once
// One running or finished partner fishing.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct PartnerBitingInfo {
    RC_WIRE_FIELDS(PartnerBitingInfo,
                   (int, idx), // user id of the fishing (sent back to end, collect, keep or sell it)
                   (int, user_idx), // not read
                   (int, stage_idx),
                   (int, fish_index), // fish table index
                   (int, fish_rarity),
                   (int, fish_length),
                   (int, exp),
                   (int, plus_exp), // extra experience
                   (int, partner_idx),
                   (int, partner_exp),
                   (int, coin),
                   (int, plus_coin), // extra coins
                   (int, cost_data), // the coral price shown for finishing at once
                   (Text, end_time), // when the fishing ends
                   // the end time has passed (the client also sets it locally when its timer fires)
                   (bool, timepassing));
};

} // namespace Rivercast::Service::Param

#pragma once
// World record and the player's best for one fish.
#include "protocol/records/FishRecord.h"
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct FishWRPInfo {
    RC_WIRE_FIELDS(FishWRPInfo,
                   (int, fish_idx),
                   (Ptr<FishRecord>, world_record),
                   (int, player_max_length)); // the player's best length, 0 when never caught
};

} // namespace Rivercast::Service::Param

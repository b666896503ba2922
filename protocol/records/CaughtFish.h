#pragma once
// One fish of the player's catch log.
#include "protocol/records/FishRecord.h"
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct CaughtFish {
    RC_WIRE_FIELDS(CaughtFish,
                   (int, fish_idx),
                   (int, stage_idx),
                   (int, fish_rarity),
                   (int, fish_length),
                   (Ptr<FishRecord>, record),
                   (int, caught_count)); // not read
};

} // namespace Rivercast::Service::Param

#pragma once
// The server's decision for one cast.
#include "protocol/records/BiteFishInfo.h"
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct BiteFish {
    RC_WIRE_FIELDS(BiteFish,
                   (int, is_predator), // 1 when a predator takes the bait fish
                   // fish table index of the bait fish (the fish that bites first when a predator follows)
                   (int, bait_fish_idx),
                   (Ptr<BiteFishInfo>, bite_fish), // the fish that will be fought
                   (int, stage_idx)); // stage table index
};

} // namespace Rivercast::Service::Param

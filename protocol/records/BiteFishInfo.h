#pragma once
// The fish that will be fought.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct BiteFishInfo {
    RC_WIRE_FIELDS(BiteFishInfo,
                   (int, fish_idx), // fish table index
                   (int, fish_rarity), // rarity
                   (int, fish_length), // length
                   (int, exp), // experience the catch gives
                   (int, coin)); // coins the catch gives
};

} // namespace Rivercast::Service::Param

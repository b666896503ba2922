#pragma once
// One fish kept in a tank.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct Fish {
    RC_WIRE_FIELDS(Fish,
                   (int, idx), // user id of the kept fish
                   (int, aquarium_idx), // tank table index of the tank that holds it
                   (int, fish_idx), // fish table index
                   (int, fish_rarity),
                   (int, fish_length),
                   (int, stage_idx), // where it was caught
                   (int, coin), // base sale price
                   (int, max_growth_coin), // sale price when fully grown
                   (bool, is_lock), // locked against selling
                   (Text, start_time), // start of growth
                   (Text, max_time), // time of full growth
                   (Text, created)); // time of catch
};

} // namespace Rivercast::Service::Param

#pragma once
// Tank-wide growth effects, not read.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct AquariumEffectsInfo {
    RC_WIRE_FIELDS(AquariumEffectsInfo,
                   (int, max_fish_growth_time_decre),
                   (int, max_fish_growth_coin_incre));
};

} // namespace Rivercast::Service::Param

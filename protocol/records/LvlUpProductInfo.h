#pragma once
// An active level-up package.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct LvlUpProductInfo {
    RC_WIRE_FIELDS(LvlUpProductInfo,
                   // "|"-separated integers, one per reward step in order: 0 for a step whose reward was
                   // received, otherwise the level of that step (the first non-zero one is the next reward)
                   (Text, supply_flags));
};

} // namespace Rivercast::Service::Param

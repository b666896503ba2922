#pragma once
// One owned fish tank.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct Aquarium {
    RC_WIRE_FIELDS(Aquarium,
                   (int, aquarium_idx), // tank table index
                   (int, slot_count), // slots now
                   (int, cur_count), // fish kept
                   (int, extend), // slot extensions bought
                   (bool, selected)); // the representative tank
};

} // namespace Rivercast::Service::Param

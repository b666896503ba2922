#pragma once
// One mission's state.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct Mission {
    RC_WIRE_FIELDS(Mission,
                   (int, type), // mission type (eMissionType: Stage 0, Daily 1, Achieve 2, Sudden 3)
                   (int, group_idx), // mission group
                   (int, mission_idx), // mission table index
                   (int, state), // status (eMissionStatus: Wait 0, Progress 1, Reward 2, Complete 3)
                   (int, count)); // progress count
};

} // namespace Rivercast::Service::Param

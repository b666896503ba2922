#pragma once
// The player's tutorial progress.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct Tutorial {
    RC_WIRE_FIELDS(Tutorial,
                   (int, idx), // user id
                   (int, current_step)); // the last tutorial chapter reached
};

} // namespace Rivercast::Service::Param

#pragma once
// The retry state of a stage after a lost fight.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct RetryInfo {
    RC_WIRE_FIELDS(RetryInfo,
                   (int, count), // the stage's retry count
                   (int, predator_seen), // 1 when the lost fish was a predator
                   (int, remain_hp)); // hit points the fish had left (a retry resumes the fight from there)
};

} // namespace Rivercast::Service::Param

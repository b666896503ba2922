#pragma once
// One attendance day (also the element of the check answer).
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct Atdnc {
    RC_WIRE_FIELDS(Atdnc,
                   (int, index),
                   (Text, id), // sheet id
                   (int, count), // the day's number on its sheet
                   (int, reward_type), // 1 marks the day's special reward
                   (int, reward_index), // item table index of the reward
                   (int, reward_count));
};

} // namespace Rivercast::Service::Param

#pragma once
// One reward band of a ranking or master cup.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct RankRewardRecord {
    RC_WIRE_FIELDS(RankRewardRecord,
                   (int, index),
                   (int, rank_type), // kind of band
                   (int, min_rank),
                   (int, max_rank),
                   (List<int>, reward_type),
                   (List<int>, reward_index),
                   (List<int>, reward_count));
};

} // namespace Rivercast::Service::Param

#pragma once
// One ranking season.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct RankingSeason {
    RC_WIRE_FIELDS(RankingSeason,
                   (int, idx), // season id
                   (int, year),
                   (int, month),
                   (int, seq), // sequence number
                   (Text, title),
                   // season state (RankSeasonState: NotStated 0, Ing 1, BeingSettled 2, End 3)
                   (int, status),
                   (Text, end_date));
};

} // namespace Rivercast::Service::Param

#pragma once
// An active daily package.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct DSProductInfo {
    RC_WIRE_FIELDS(DSProductInfo,
                   (int, daily_supply_idx), // daily supply table index
                   (Text, supply_begin_date), // not read
                   (Text, supply_end_date), // not read
                   (int, remain_day)); // days left
};

} // namespace Rivercast::Service::Param

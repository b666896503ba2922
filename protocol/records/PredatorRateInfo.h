#pragma once
// The predator radar rates of a stage.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct PredatorRateInfo {
    RC_WIRE_FIELDS(PredatorRateInfo,
                   (int, rate_0), // rate of radar type 0
                   // rate of radar type 1 (the reader takes rate_1 for any radar type other than 0)
                   (int, rate_1));
};

} // namespace Rivercast::Service::Param

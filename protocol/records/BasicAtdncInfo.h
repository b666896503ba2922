#pragma once
// The basic attendance sheet.
#include "protocol/records/Atdnc.h"
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct BasicAtdncInfo {
    RC_WIRE_FIELDS(BasicAtdncInfo,
                   (Text, id), // sheet id
                   // days attended so far (a day whose number is not above it counts as rewarded)
                   (int, count),
                   (bool, check), // today's check state
                   (List<Ptr<Atdnc>>, data)); // its days
};

} // namespace Rivercast::Service::Param

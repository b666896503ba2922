/*
 * Groups the days of one event sheet with its count and check state; unlike the basic sheet, it
 * also carries a period as texts.
 */
#pragma once
// One event attendance sheet.
#include "protocol/records/Atdnc.h"
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct EventAtdncInfo {
    RC_WIRE_FIELDS(EventAtdncInfo,
                   (Text, id),
                   (Text, start_date), // not read
                   (Text, end_date),
                   (int, count),
                   (bool, check),
                   (List<Ptr<Atdnc>>, data));
};

} // namespace Rivercast::Service::Param

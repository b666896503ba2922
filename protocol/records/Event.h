#pragma once
// A running shop event.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct Event {
    RC_WIRE_FIELDS(Event,
                   (Text, event_id),
                   (Text, event_start_date), // not read
                   (Text, event_end_date));
};

} // namespace Rivercast::Service::Param

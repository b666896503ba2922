/*
 * Pairs a notice's numeric type with its text, which may be null.
 */
#pragma once
// A notice.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct GameNotify {
    RC_WIRE_FIELDS(GameNotify,
                   (int, type),
                   (Text, content));
};

} // namespace Rivercast::Service::Param

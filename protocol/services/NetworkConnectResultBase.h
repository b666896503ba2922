#pragma once
// A result record with one number; kept for the server's sake, no flow reads it.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service {

struct NetworkConnectResultBase {
    RC_WIRE_FIELDS(NetworkConnectResultBase, (int, result));
};

} // namespace Rivercast::Service

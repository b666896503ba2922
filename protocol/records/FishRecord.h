#pragma once
// A short record holder.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct FishRecord {
    RC_WIRE_FIELDS(FishRecord,
                   (int, fish_idx),
                   (Text, lang), // holder's country code
                   (Text, nickname),
                   (int, fish_length));
};

} // namespace Rivercast::Service::Param

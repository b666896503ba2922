#pragma once
// A record holder with profile.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct FishRecordFull {
    RC_WIRE_FIELDS(FishRecordFull,
                   (int, fish_idx),
                   (int, fish_rarity),
                   (Text, lang), // country code
                   (int, level),
                   (int, grade),
                   (Text, nickname),
                   (Text, pf_img), // profile picture address
                   (int, fish_length));
};

} // namespace Rivercast::Service::Param

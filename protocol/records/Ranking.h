#pragma once
// One line of a ranking.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct Ranking {
    RC_WIRE_FIELDS(Ranking,
                   (int, rank),
                   (Text, lang), // country code shown as the country mark
                   (int, level),
                   (int, grade),
                   (Text, nickname),
                   (Text, pf_img), // profile picture address
                   (int, score));
};

} // namespace Rivercast::Service::Param

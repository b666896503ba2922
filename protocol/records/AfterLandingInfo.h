#pragma once
// Prices offered on the landing popup.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct AfterLandingInfo {
    RC_WIRE_FIELDS(AfterLandingInfo,
                   (int, coin), // sale price now
                   (int, max_growth_coin), // price after full growth in the fish tank
                   (int, present_partner_exp), // partner experience for giving the fish to the partner
                   (int, partner_fishbowl_point)); // not read
};

} // namespace Rivercast::Service::Param

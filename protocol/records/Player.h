#pragma once
// The player's profile and wallet.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct Player {
    RC_WIRE_FIELDS(Player,
                   (int, level), // player level
                   (int, exp), // total experience
                   (int, grade), // grade level
                   (int, grade_exp), // total grade experience
                   (int, bag_size), // number of inventory slots
                   (int, bag_count), // number of inventory extensions bought so far
                   (int, friend_count), // not read
                   (int, coin),
                   (int, pearl),
                   (int, coral),
                   (int, hook),
                   (int, tier), // the player's tier
                   (Text, hook_charged_time), // not read
                   (int, hook_charge_remain), // seconds until the next hook is charged
                   (Text, nickname),
                   (bool, name_check));
};

} // namespace Rivercast::Service::Param

#pragma once
// One master cup definition inside a schedule.
#include "protocol/records/Ranking.h"
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct MasterCup {
    RC_WIRE_FIELDS(MasterCup,
                   (int, index),
                   (int, mastercup_id), // master cup table id
                   (Text, name),
                   (int, mastercup_type), // contest kind
                   (int, min_level),
                   (int, max_level),
                   (int, fish_index), // target fish
                   (int, stage), // stage table index
                   (bool, player_joined),
                   (Ptr<Ranking>, player_rank),
                   (bool, player_reward_received),
                   (int, player_reward_index));
};

} // namespace Rivercast::Service::Param

#pragma once
// One mailbox entry.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct Gift {
    RC_WIRE_FIELDS(Gift,
                   (int, idx), // user id of the gift
                   // sender kind: 0 is the game itself (the sender is shown by the localized text
                   // "MailBox_Npc_" followed by sender_idx, 1 when sender_idx is 0, with that sender's icon),
                   // any other value shows sender_name
                   (int, gb_type),
                   (int, sender_idx),
                   (Text, sender_name),
                   (Text, sender_img), // sender picture address
                   (int, title_code), // message text "MailBox_RewardInfo_" followed by this code
                   (int, item_type),
                   (int, item_idx),
                   (int, item_count),
                   (Text, recv_time), // when it arrived
                   (Text, exp_time)); // when it expires
};

} // namespace Rivercast::Service::Param

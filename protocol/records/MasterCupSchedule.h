#pragma once
// One scheduled master cup.
#include "protocol/records/MasterCup.h"
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct MasterCupSchedule {
    RC_WIRE_FIELDS(MasterCupSchedule,
                   (int, mts_idx), // schedule id (sent by the master cup endpoints and by the bite request)
                   (Text, mts_date), // not read
                   (int, mts_seq), // sequence number
                   // schedule state (MasterCupStatus: PREPARING 0, IN_PROGRESS 1, WAITING_RESULT 2,
                   // IN_SETTLEMENT 3, END 4)
                   (int, status),
                   (Text, begin_date),
                   (Text, end_date),
                   (int, mastercup_id),
                   (Ptr<MasterCup>, master_cup));
};

} // namespace Rivercast::Service::Param

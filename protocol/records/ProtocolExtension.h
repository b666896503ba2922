#pragma once
// Dates carried as texts by the wire records, read with the framework's date
// parser: a text that does not parse (or is null) gives the current time of
// the clock that ignores device-time changes.
#include "framework/DateTime.h"
#include "protocol/records/FishCollection.h"
#include "protocol/records/PartnerBitingInfo.h"

#include <string>

namespace Rivercast::Service {

class ProtocolExtension {
public:
    // The set's reward time as the device's short date text.
    static std::string GetRewardDate(const Param::FishCollection& collection);
    // The set's completion time as the device's short date text.
    static std::string GetCompletedDate(const Param::FishCollection& collection);
    // When the partner fishing ends.
    static sys::DateTime GetEndTime(const Param::PartnerBitingInfo& bitingInfo);
};

} // namespace Rivercast::Service

/*
 * Turns the records' date texts into dates; the two display methods then format them as short
 * dates.
 */
#include "protocol/records/ProtocolExtension.h"

#include "framework/QX_Util.h"

namespace Rivercast::Service {

namespace {

// A null text is parsed as an empty one, so a missing date comes out as the current time.
sys::DateTime ParseDate(const Text& text) { return QX_Util::GetDateTimeCheck(text.value_or(std::string())); }

// Gives an empty string when formatting yields no text.
std::string ShortDate(const sys::DateTime& date) { return date.TryToString("d").value_or(std::string()); }

} // namespace

std::string ProtocolExtension::GetRewardDate(const Param::FishCollection& collection) {
    return ShortDate(ParseDate(collection.reward_time));
}

std::string ProtocolExtension::GetCompletedDate(const Param::FishCollection& collection) {
    return ShortDate(ParseDate(collection.complete_time));
}

sys::DateTime ProtocolExtension::GetEndTime(const Param::PartnerBitingInfo& bitingInfo) {
    return ParseDate(bitingInfo.end_time);
}

} // namespace Rivercast::Service

/*
 * Sends the three attendance requests and copies their answers into the view model's fields. Each
 * request returns its handle at once, and the fields change only when the success callback runs.
 * The stamp flags go to the stored preferences instead, where true means that no new stamp is
 * waiting to be shown.
 */
#include "events/AttendanceViewModel.h"

#include "framework/QX_PlayerPrefs.h"

using Rivercast::Service::AttendanceInfoService;
using Rivercast::Service::AttendanceResetService;
using Rivercast::Service::AttendanceRewardService;

// The answers keep the view model alive: each is applied even when the
// container was renewed meanwhile.

AttendanceInfoService::Handle AttendanceViewModel::RequestAttendanceInfo() {
    // weak_from_this().lock() gives null instead of throwing when no shared pointer owns this
    // object; in that case the caller must keep it alive until the answer arrives.
    return AttendanceInfoService::Spawn()->Request(true)->OnSuccess(
        [this, keep = weak_from_this().lock()](const AttendanceInfoService::ResponseContext& reply) {
            UpdateBasicAttendance(reply.basic);
            // An answer without an event list clears the held boards rather than leaving those of
            // an earlier answer.
            UpdateEventAttendance(reply.events ? *reply.events : std::vector<std::shared_ptr<EventBoard>>{});
            nextTime = reply.next_date.value_or("");
        });
}

AttendanceRewardService::Handle AttendanceViewModel::RequestAttendanceRewardCheck() {
    return AttendanceRewardService::Spawn()->Request(true)->OnSuccess(
        [this, keep = weak_from_this().lock()](const CheckAnswer& reply) {
            UpdateAttendanceDate(reply);
            // "curent_time" is the server's own spelling.
            currentTime = reply.curent_time.value_or("");
            endTime = reply.end_time.value_or("");
        });
}

AttendanceResetService::Handle AttendanceViewModel::RequestBasicAttendanceReset() {
    return AttendanceResetService::Spawn()->Request(true)->OnSuccess(
        [this, keep = weak_from_this().lock()](const AttendanceResetService::ResponseContext& reply) {
            // Only the id is taken; basicAttendance keeps the previous board until the next
            // RequestAttendanceInfo succeeds.
            UpdateBasicAttendanceResetInfo(reply.atdnc_id.value_or(""));
        });
}

const char* AttendanceViewModel::KindName(AttendanceType kind) {
    switch (kind) {
    case AttendanceType::Basic: return "Basic";
    case AttendanceType::Event_07: return "Event_07";
    case AttendanceType::Event_14: return "Event_14";
    }
    // Reached only by a value outside the enumerators, which then shares the "Basic" key.
    return "Basic";
}

bool AttendanceViewModel::IsFirstCheck(std::string_view kind) { return QX_PlayerPrefs::GetBool(kind, false); }

void AttendanceViewModel::SetFirstCheck(AttendanceType kind, bool shown) {
    QX_PlayerPrefs::SetBool(KindName(kind), shown);
    QX_PlayerPrefs::Save();
}

void AttendanceViewModel::UpdateAttendanceDate(const CheckAnswer& answer) {
    QX_PlayerPrefs::SetBool(KindName(AttendanceType::Basic), answer.basic == nullptr);
    // Both start as "nothing to show" and only a matching stamp clears one: an answer with no
    // basic stamp and a single "e1" stores Basic true, Event_07 false and Event_14 true.
    bool event07 = true, event14 = true;
    if (answer.events)
        for (const auto& stamp : *answer.events) {
            if (!stamp) continue;
            if (stamp->id == "e1") event07 = false;
            else if (stamp->id == "e2") event14 = false;
        }
    QX_PlayerPrefs::SetBool(KindName(AttendanceType::Event_07), event07);
    QX_PlayerPrefs::SetBool(KindName(AttendanceType::Event_14), event14);
    QX_PlayerPrefs::Save();
}

void AttendanceViewModel::UpdateEventAttendance(const std::vector<std::shared_ptr<EventBoard>>& boards) {
    // The argument must not be the held list itself, since it would be emptied here before being
    // copied.
    eventAttendances.clear();
    if (!boards.empty()) eventAttendances = boards;
}

void AttendanceViewModel::UpdateBasicAttendance(std::shared_ptr<BasicBoard> board) {
    basicAttendance = std::move(board);
    // Reads the member because the parameter has just been moved from.
    IsFirstAttendance = basicAttendance && basicAttendance->check;
}

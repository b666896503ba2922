#include "events/AttendanceViewModel.h"

using Rivercast::Service::AttendanceInfoService;

AttendanceInfoService::Handle AttendanceViewModel::RequestAttendanceInfo() {
    // The answer keeps the view model alive: it is applied even when the
    // container was renewed meanwhile.
    return AttendanceInfoService::Spawn()->Request(true)->OnSuccess(
        [this, keep = weak_from_this().lock()](const AttendanceInfoService::ResponseContext& reply) {
            basicAttendance = reply.basic;
            eventAttendances.clear();
            if (reply.events) eventAttendances = *reply.events;
            IsFirstAttendance = basicAttendance && basicAttendance->check;
        });
}

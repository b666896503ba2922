#pragma once
// The view model of daily attendance: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
//
// So far it holds what the lobby asks of it: the sheets of the last "/atdnc"
// answer and whether today's attendance was already taken.
#include <memory>
#include <vector>

#include "protocol/services/MissionEventServices.h"

class AttendanceViewModel : public std::enable_shared_from_this<AttendanceViewModel> {
public:
    AttendanceViewModel() = default;

    // Posts "/atdnc" with the loading indicator; on success the sheets are
    // stored and IsFirstAttendance takes the basic sheet's check flag (false
    // when the answer has no basic sheet). No error callback.
    Rivercast::Service::AttendanceInfoService::Handle RequestAttendanceInfo();

    // Today's attendance was taken (the basic sheet's "check").
    bool IsFirstAttendance = false;
    std::shared_ptr<Rivercast::Service::Param::BasicAtdncInfo> basicAttendance;
    std::vector<std::shared_ptr<Rivercast::Service::Param::EventAtdncInfo>> eventAttendances;
};

#pragma once
// The view model of daily attendance: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
//
// It holds the boards of the last "/atdnc" answer, whether today's check-in
// was already done, and the two server times of the last check-in, from
// which the attendance popup counts down to the end of the day. Which of
// today's new stamps has already been shown is kept in the stored
// preferences under the board kinds' names, so that a stamp animates once
// even across a restart.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/services/MissionEventServices.h"

// The kinds of board; their names are also the preference keys of the
// "stamp already shown" flags.
enum class AttendanceType { Basic = 0, Event_07 = 1, Event_14 = 2 };

class AttendanceViewModel : public std::enable_shared_from_this<AttendanceViewModel> {
public:
    using BasicBoard = Rivercast::Service::Param::BasicAtdncInfo;
    using EventBoard = Rivercast::Service::Param::EventAtdncInfo;
    using CheckAnswer = Rivercast::Service::AttendanceRewardService::ResponseContext;

    AttendanceViewModel() = default;

    // Posts "/atdnc" with the loading indicator; on success the boards are
    // stored, IsFirstAttendance takes the basic board's check flag (false
    // when the answer has no basic board) and nextTime the answer's
    // "next_date". No error callback.
    Rivercast::Service::AttendanceInfoService::Handle RequestAttendanceInfo();
    // Posts "/atdnc/check" (today's check-in) with the loading indicator; on
    // success the stamp flags are recorded (UpdateAttendanceDate), then
    // currentTime and endTime take the answer's times.
    Rivercast::Service::AttendanceRewardService::Handle RequestAttendanceRewardCheck();
    // Posts "/atdnc/reset" (a new basic board) with the loading indicator; on
    // success the new board's id is kept.
    Rivercast::Service::AttendanceResetService::Handle RequestBasicAttendanceReset();

    // The stored flag of that board kind ("Basic", "Event_07", "Event_14"):
    // true once today's new stamp of the board has been shown. Default false.
    static bool IsFirstCheck(std::string_view kind);
    static bool IsFirstCheck(AttendanceType kind) { return IsFirstCheck(KindName(kind)); }
    // Stores the flag and saves the preferences at once.
    static void SetFirstCheck(AttendanceType kind, bool shown);
    static const char* KindName(AttendanceType kind);

    // The flags after a check-in: "Basic" is false only when the answer
    // carries a basic stamp; the event flags are false only for a stamp of
    // their board ("e1" the 7-day one, "e2" the 14-day one).
    void UpdateAttendanceDate(const CheckAnswer& answer);
    // The held event boards: emptied, then the list when it has a board.
    void UpdateEventAttendance(const std::vector<std::shared_ptr<EventBoard>>& boards);
    // The basic board; IsFirstAttendance follows its check flag.
    void UpdateBasicAttendance(std::shared_ptr<BasicBoard> board);
    void UpdateBasicAttendanceResetInfo(std::string id) { basicAttendanceResetInfo = std::move(id); }

    const std::shared_ptr<BasicBoard>& GetBasicAttendanceData() const { return basicAttendance; }
    const std::vector<std::shared_ptr<EventBoard>>& GetEventAttendanceData() const { return eventAttendances; }
    const std::string& GetBasicResetDescId() const { return basicAttendanceResetInfo; }

    // Today's check-in was done (the basic board's "check").
    bool IsFirstAttendance = false;
    std::shared_ptr<BasicBoard> basicAttendance;
    std::vector<std::shared_ptr<EventBoard>> eventAttendances;
    // The basic board's id after the last restart.
    std::string basicAttendanceResetInfo;
    // "next_date" of the last "/atdnc" answer (not shown).
    std::string nextTime;
    // "curent_time" and "end_time" of the last check-in: the countdown's span.
    std::string currentTime;
    std::string endTime;
};

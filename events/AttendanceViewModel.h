#pragma once
// The view model of daily attendance: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
class AttendanceViewModel {
public:
    AttendanceViewModel() = default;
};

#pragma once
// The view model of the player's profile and grade: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
class MyProfileViewModel {
public:
    MyProfileViewModel() = default;
};

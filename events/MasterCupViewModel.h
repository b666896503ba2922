#pragma once
// The view model of the master cup tournament: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
class MasterCupViewModel {
public:
    MasterCupViewModel() = default;
};

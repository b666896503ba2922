#pragma once
// The view model of the fish tanks and their fish: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
class FishTankViewModel {
public:
    FishTankViewModel() = default;
};

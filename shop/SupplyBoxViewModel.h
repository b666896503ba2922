#pragma once
// The view model of the player's supply boxes and their rewards: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
class SupplyBoxViewModel {
public:
    SupplyBoxViewModel() = default;
};

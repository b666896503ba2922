#pragma once
// The view model of the player's items and equipment: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
class InventoryViewModel {
public:
    InventoryViewModel() = default;
};

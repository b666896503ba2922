#pragma once
// The view model of the shop catalogue and pages: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
class ShopViewModel {
public:
    ShopViewModel() = default;
};

#pragma once
// The view model of the shop locked by the player's grade: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
class GradeShopViewModel {
public:
    GradeShopViewModel() = default;
};

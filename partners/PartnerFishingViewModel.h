#pragma once
// The view model of the partners' own fishing: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
class PartnerFishingViewModel {
public:
    PartnerFishingViewModel() = default;
};

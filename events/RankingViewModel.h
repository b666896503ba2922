#pragma once
// The view model of ranking seasons: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
class RankingViewModel {
public:
    RankingViewModel() = default;
};

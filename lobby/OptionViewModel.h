#pragma once
// The view model of the option screens: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
class OptionViewModel {
public:
    OptionViewModel() = default;
};

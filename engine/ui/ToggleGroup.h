#pragma once
// At most one toggle of a group is on; turning one on turns the others off
// (each of them notifies). Without allowSwitchOff, the one that is on cannot be
// switched off by a click.
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Toggle.h"

namespace engine {

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns on `toggle` and off every other toggle of the group.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    void SetAllTogglesOff(bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    std::vector<Toggle*> toggles() const;

private:
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace engine

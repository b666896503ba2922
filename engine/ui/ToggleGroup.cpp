/*
 * Holds weakly checked references to toggles and switches off the others when one goes on. It
 * writes isOn_ and the check mark of each toggle directly, then notifies if asked.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    // SetGroup and OnEnable both register, so the same toggle may arrive more than once.
    for (const auto& t : toggles_)
        if (t.get() == &toggle) return;
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // toggles() returns a fresh vector, so a listener that registers or unregisters a toggle does
    // not disturb this loop.
    for (Toggle* t : toggles()) {
        if (t == &toggle || !t->isOn_) continue;
        t->isOn_ = false;
        t->ShowCheckMark();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    for (Toggle* t : toggles()) {
        if (!t->isOn_) continue;
        t->isOn_ = false;
        t->ShowCheckMark();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

// Counts by isOn alone; whether the toggle's object is active plays no part.
bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles())
        if (t->isOn()) on.push_back(t);
    return on;
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> live;
    for (const auto& t : toggles_)
        if (t) live.push_back(t.get());
    return live;
}

} // namespace engine

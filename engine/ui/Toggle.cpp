/*
 * Keeps a toggle's value, its check mark and its group in step. Clicks and setters meet in Set,
 * which stores the value, has the group switch the others off, updates the mark and then notifies.
 */
#include "engine/ui/Toggle.h"

#include "engine/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
    group_ = g;
    if (g) {
        g->RegisterToggle(*this);
        // A toggle that joins while on switches the group's other toggles off, and they notify.
        if (isOn_) g->NotifyToggleOn(*this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) g->RegisterToggle(*this);
    ShowCheckMark();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (ToggleGroup* g = group_.get(); g && isOn_ && !g->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn_) return;
    // Stored before the group is told, so listeners of the other toggles already read the new
    // value here.
    isOn_ = value;
    // The others of the group go off (and tell) before this one tells.
    if (ToggleGroup* g = group_.get(); g && isOn_) g->NotifyToggleOn(*this, notify);
    ShowCheckMark();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowCheckMark() {
    if (Graphic* g = graphic.get()) g->crossFadeColor.a = isOn_ ? 1.0f : 0.0f;
}

} // namespace engine

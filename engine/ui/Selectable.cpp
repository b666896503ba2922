/*
 * Keeps a widget's pressed and interactable state and tints its target graphic to match. Changes
 * pass through RefreshState, which derives the state afresh from IsInteractable() and pressed_ and
 * hands it to DoStateTransition.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // Without this, a widget switched off during a press would look pressed when switched on
    // again.
    if (!value) pressed_ = false;
    RefreshState(false);
}

bool Selectable::IsInteractable() const {
    if (!interactable_ || !enabled() || !gameObject().activeInHierarchy()) return false;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        bool ignoreParents = false;
        // Groups on the widget's own object count too. The object's groups are all looked at
        // before ignoreParentGroups ends the climb, so a second group beside it can still block.
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            ignoreParents = ignoreParents || g->ignoreParentGroups;
        }
        if (ignoreParents) break;
    }
    return true;
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // Disabled outranks a press that is still held.
    if (!IsInteractable()) return SelectionState::Disabled;
    return pressed_ ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::Awake() {
    // A graphic assigned beforehand is kept; only an empty reference falls back to the one on this
    // object.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { RefreshState(true); }

void Selectable::OnDisable() {
    pressed_ = false;
    RefreshState(true);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    RefreshState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Not tied to IsInteractable(), so a release clears the press even if the widget was blocked
    // in between.
    pressed_ = false;
    RefreshState(false);
}

void Selectable::RefreshState(bool instant) { DoStateTransition(currentSelectionState(), instant); }

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic.get();
    if (!g) return;
    Color c = colors.normalColor;
    switch (state) {
    case SelectionState::Normal: c = colors.normalColor; break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Selected: c = colors.selectedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    g->CrossFadeColor(c * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true, true);
}

} // namespace engine

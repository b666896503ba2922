/*
 * Fades the button's colour for a selection state across the graphics beneath it.
 * DoStateTransition picks and scales the colour, then applies it to the list that Graphics
 * collects once.
 */
#include "framework/screens/QX_MultiImageButton.h"

#include <stdexcept>

#include "engine/GameObject.h"

const std::vector<engine::Ref<engine::Graphic>>& QX_MultiImageButton::Graphics() {
    // The flag, not an empty list, marks the search as done; graphics added later are not tinted.
    if (!collected_) {
        collected_ = true;
        for (engine::Graphic* g : GetComponentsInChildren<engine::Graphic>(true)) m_graphics.emplace_back(g);
    }
    return m_graphics;
}

void QX_MultiImageButton::DoStateTransition(SelectionState state, bool instant) {
    if (!gameObject().activeInHierarchy()) return;
    if (transition != Transition::ColorTint)
        throw std::logic_error("QX_MultiImageButton: only the colour-tint transition is supported");
    engine::Color stateColor = engine::Color::white();
    switch (state) {
    case SelectionState::Normal: stateColor = colors.normalColor; break;
    case SelectionState::Highlighted: stateColor = colors.highlightedColor; break;
    case SelectionState::Pressed: stateColor = colors.pressedColor; break;
    case SelectionState::Disabled: stateColor = colors.disabledColor; break;
    default: break;
    }
    // The target graphic acts as a switch here: without one, none of the graphics is tinted.
    if (!targetGraphic) return;
    const engine::Color target = stateColor * colors.colorMultiplier;
    const float duration = instant ? 0.0f : colors.fadeDuration;
    for (const auto& graphic : Graphics())
        if (graphic) graphic->CrossFadeColor(target, duration, true, true);
}

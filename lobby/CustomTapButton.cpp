/*
 * Keeps a row of buttons in which the chosen one is switched off and the others stay usable. Awake
 * gathers and wires the buttons once; a click and SetButton both end in ButtonEvent, which
 * repaints the row, records the choice and reports it to the option view model under the game
 * object's name.
 */
#include "lobby/CustomTapButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/screens/GameIoc.h"
#include "lobby/OptionViewModel.h"

void CustomTapButton::Awake() {
    if (_wired) return;
    _wired = true;
    selectButton = {};
    index = 0;
    if (buttons.empty()) { // a layout that names none: the buttons among the children, in order
        for (engine::Transform* child : transform().children()) {
            auto* button = child->gameObject().GetComponent<engine::Button>();
            if (!button) continue;
            buttons.emplace_back(button);
            auto texts = child->gameObject().GetComponentsInChildren<engine::Text>(true);
            // A button without a text still gets an empty slot, so buttonTexts[i] keeps belonging
            // to buttons[i].
            buttonTexts.emplace_back(texts.empty() ? nullptr : texts.front());
        }
    }
    const engine::Ref<CustomTapButton> self(this);
    for (const auto& button : buttons) {
        if (!button) continue;
        const engine::Ref<engine::Button> target = button;
        button->onClick.AddListener([self, target] {
            if (self && target) self->ButtonEvent(target.get());
        });
    }
}

void CustomTapButton::ButtonEvent(engine::Button* button) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        engine::Button* each = buttons[i].get();
        if (!each) continue;
        const bool chosen = each == button;
        each->SetInteractable(!chosen);
        if (auto* graphic = each->targetGraphic.get()) graphic->raycastTarget = !chosen;
        if (i < buttonTexts.size() && buttonTexts[i]) buttonTexts[i]->color = chosen ? textDisableColor : textEnableColor;
        // The loop runs on after the choice, since the buttons behind it must be made usable too.
        if (!chosen) continue;
        selectButton = buttons[i];
        index = static_cast<int>(i);
        if (const auto model = Rivercast::GameIoc::OptionViewModel())
            model->TapButtonEvent(gameObject().name(), static_cast<int>(i));
    }
}

void CustomTapButton::SetButton(int i) {
    // Before Awake has gathered the children the list may be empty, and then no index passes.
    if (i < 0 || i >= static_cast<int>(buttons.size()) || !buttons[static_cast<std::size_t>(i)]) return;
    index = i;
    ButtonEvent(buttons[static_cast<std::size_t>(i)].get());
}

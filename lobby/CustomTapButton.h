#pragma once
// A group of buttons of which exactly one is selected, named after the
// setting it switches ("SetMusic", "SetSound", "SetPush", "SetVibration").
// In the option groups button 0 means off and button 1 means on. Choosing a
// button applies the setting through the option view model, so SetButton
// with the stored value shows the selection and stores it again.
#include <vector>

#include "engine/Math.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class CustomTapButton : public engine::Component {
public:
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<engine::Ref<engine::Text>> buttonTexts; // one per button
    engine::Color textDisableColor = engine::Color::white(); // the selected button's text
    engine::Color textEnableColor = engine::Color::gray();   // the others'
    engine::Ref<engine::Button> selectButton;
    int index = 0;

    void Awake() override;
    // The clicked button becomes the selected one (not interactable, no
    // touches) and the setting follows its position; the others are usable.
    void ButtonEvent(engine::Button* button);
    // Selects button i as a click would (an index outside the group selects nothing).
    void SetButton(int i);

private:
    bool _wired = false;
};

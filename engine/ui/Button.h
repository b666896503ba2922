#pragma once
// A button: a click (press and release on it) runs its listeners.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // As a click: runs the listeners when the button takes input.
    void Press();
};

} // namespace engine

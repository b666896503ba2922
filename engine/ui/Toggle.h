#pragma once
// An on/off switch. A click flips it (in a group that does not allow
// switching off, a click on the toggle that is on does nothing); each change
// of the value runs onValueChanged with the new value, and shows or hides the
// check mark graphic.
#include "engine/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;
    Ref<Graphic> graphic; // the check mark

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowCheckMark();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

} // namespace engine

#pragma once
// A value between a minimum and a maximum; each change runs onValueChanged.
// A press or a drag on the slider sets the value from where the pointer is
// along the slider's rectangle, in its direction.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    UiEvent<float> onValueChanged;
    Direction direction = Direction::LeftToRight;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetMinValue(float v) { minValue_ = v; Set(value_, true); }
    void SetMaxValue(float v) { maxValue_ = v; Set(value_, true); }
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v) { wholeNumbers_ = v; Set(value_, true); }

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);

private:
    void Set(float v, bool notify);
    void SetFromPointer(Vector2 screen);
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

} // namespace engine

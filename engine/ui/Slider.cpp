/*
 * Turns pointer positions and fractions of the range into the slider's value. A press or drag is
 * measured along the screen rectangle, becomes a fraction, then a value, and ends in Set, the one
 * method that writes value_. Changes of the range pass through Set too, so the value is refitted
 * at once.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::normalizedValue() const {
    if (maxValue_ == minValue_) return 0.0f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) {
    Set(minValue_ + (maxValue_ - minValue_) * std::clamp(v, 0.0f, 1.0f), true);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) { SetFromPointer(e.position); }

void Slider::SetFromPointer(Vector2 screen) {
    if (!IsInteractable()) return;
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const Rect r = rect->ScreenRect();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const float length = horizontal ? r.width : r.height;
    if (length <= 0) return;
    float t = horizontal ? (screen.x - r.x) / length : (screen.y - r.y) / length;
    // A pointer a quarter of the way along from r.x gives 0.25, which RightToLeft turns into 0.75.
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::Set(float v, bool notify) {
    // std::clamp needs ordered bounds, and the range can be reversed for a moment: SetMinValue(5)
    // with the maximum still 1 clamps to 1..5.
    const float lo = std::min(minValue_, maxValue_);
    const float hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged.Invoke(value_);
}

} // namespace engine

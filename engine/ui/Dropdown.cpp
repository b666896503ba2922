/*
 * Keeps the caption in step with the option list and the chosen index. Adding options, clearing
 * them and changing the index all end in RefreshShownValue, which blanks the caption when the
 * index has no option. Clearing resets the index without running listeners.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

namespace engine {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const OptionData* shown =
        value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[static_cast<std::size_t>(value_)] : nullptr;
    if (Text* t = captionText.get()) t->text = shown ? shown->text : std::string();
    if (Image* i = captionImage.get()) i->sprite = shown ? shown->image : std::string();
}

void Dropdown::Set(int v, bool notify) {
    // The inner max keeps the upper bound at 0 for an empty list: with three options 7 becomes 2,
    // with none it becomes 0.
    v = std::clamp(v, 0, std::max(0, static_cast<int>(options.size()) - 1));
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

} // namespace engine

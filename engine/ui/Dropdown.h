#pragma once
// A choice among options; the caption shows the chosen option's text. Each
// change of the chosen index runs onValueChanged.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Dropdown : public Selectable {
public:
    struct OptionData {
        std::string text;
        std::string image; // sprite name
    };

    UiEvent<int> onValueChanged;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    std::vector<OptionData> options;

    int value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    void ClearOptions();
    void RefreshShownValue();

private:
    void Set(int v, bool notify);
    int value_ = 0;
};

} // namespace engine

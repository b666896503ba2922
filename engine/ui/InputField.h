#pragma once
// A text entry. Setting the text cuts it to the character limit (counted in
// characters, not bytes; 0 means no limit) and runs onValueChanged when it
// changed; ending the edit runs onEndEdit with the text.
#include <string>

#include "engine/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class InputField : public Selectable {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;

    const std::string& text() const { return text_; }
    void SetText(const std::string& value) { Set(value, true); }
    void SetTextWithoutNotify(const std::string& value) { Set(value, false); }
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Typing: the text replaced by `typed` (cut to the limit), then the edit ends.
    void Submit(const std::string& typed);

private:
    void Set(const std::string& value, bool notify);
    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
};

} // namespace engine

/*
 * Holds an entry's text within its character limit, mirrors it to the text widget and tells
 * listeners about real changes only. Typed text takes focus, is cut and stored, then ends the
 * edit.
 */
#include "engine/ui/InputField.h"

namespace engine {
namespace {

// Cuts UTF-8 text after `limit` characters (0: no limit).
std::string CutToCharacters(const std::string& s, int limit) {
    if (limit <= 0) return s;
    int count = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto byte = static_cast<unsigned char>(s[i]);
        // Bytes of the form 10xxxxxx continue a character, so only lead bytes count. With limit 1,
        // a two-byte character followed by "a" is cut at i = 2.
        if ((byte & 0xC0) != 0x80) {
            if (count == limit) return s.substr(0, i);
            ++count;
        }
    }
    return s;
}

} // namespace

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Set(text_, true);
}

void InputField::Set(const std::string& value, bool notify) {
    std::string cut = CutToCharacters(value, characterLimit_);
    // Written before the equality test, so the widget is brought in line even when the text stays
    // the same.
    if (Text* t = textComponent.get()) t->text = cut;
    if (cut == text_) return;
    text_ = std::move(cut);
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::Submit(const std::string& typed) {
    if (!IsInteractable()) return;
    focused_ = true;
    SetText(typed);
    DeactivateInputField();
}

} // namespace engine

#pragma once
// The localization store: per language, the translation of each text key,
// qualified by its category ("Common/Common_Ok"). A language's texts are the
// resource "Localization/<language name>" (tab-separated, header
// "Key<TAB>Text", one qualified key and its text per line), read on first use
// and kept; texts registered in code come first.
//
// The current language starts as the fallback language, "English". A key
// that the current language lacks reads as the fallback language's text, and
// a key that neither has reads as the key itself without its category, so a
// screen never shows an empty text. Statics::ResetAll forgets the texts and
// the current language.
#include <string>

namespace engine {

class LocalizationStore {
public:
    static constexpr const char* kFallbackLanguage = "English";

    static void SetCurrentLanguage(const std::string& language);
    static const std::string& CurrentLanguage();

    // The text of a qualified key in the current language (see above).
    static std::string GetTranslation(const std::string& qualifiedKey);
    // Whether the language (by its texts so far and its resource) has the key.
    static bool HasTranslation(const std::string& language, const std::string& qualifiedKey);

    // A text of a language set in code; it wins over the resource's.
    static void SetTranslation(const std::string& language, const std::string& qualifiedKey, std::string text);
};

} // namespace engine

/*
 * Looks up texts by language and qualified key in one shared store. A language's resource is read
 * by the first lookup in it, not when the language is selected, and its lines are merged under any
 * texts already set in code. A lookup tries the current language, then the fallback, then builds a
 * text from the key.
 */
#include "engine/LocalizationStore.h"

#include <map>
#include <string_view>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Statics.h"

namespace engine {

namespace {

struct Language {
    bool read = false; // the resource has been read (or found missing)
    std::unordered_map<std::string, std::string> texts;
};

struct Store {
    std::string current = LocalizationStore::kFallbackLanguage;
    std::map<std::string, Language> languages;
};

Store& TheStore() {
    static Store store;
    // The comma expression makes the registration run once, with the static's initialisation. The
    // reset replaces the whole store, so references and pointers into it end there.
    static const bool registered = (Statics::Register([] { store = Store{}; }), true);
    (void)registered;
    return store;
}

// Reads "Key<TAB>Text" lines; the first line is the header. A line without a
// tab is reported and skipped; a key set in code is kept.
void ReadResource(const std::string& name, Language& language) {
    // Set before loading, so a missing resource is not looked for again on every lookup.
    language.read = true;
    const auto asset = Resources::Load<TextAsset>("Localization/" + name);
    if (!asset) return;
    std::string_view text = asset->text();
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may have no newline; npos + 1 would wrap to 0 and the loop would read the
        // same line for ever.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (lineNumber == 1 || line.empty()) continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0) {
            Log::Warning("Localization/" + name + ": line " + std::to_string(lineNumber) + " has no key and text");
            continue;
        }
        // try_emplace keeps an existing entry, so of two lines with the same key the first wins.
        // Only the first tab separates; later ones stay in the text.
        language.texts.try_emplace(std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)));
    }
}

const std::string* Find(const std::string& name, const std::string& qualifiedKey) {
    Language& language = TheStore().languages[name];
    if (!language.read) ReadResource(name, language);
    const auto found = language.texts.find(qualifiedKey);
    return found == language.texts.end() ? nullptr : &found->second;
}

} // namespace

void LocalizationStore::SetCurrentLanguage(const std::string& language) { TheStore().current = language; }

const std::string& LocalizationStore::CurrentLanguage() { return TheStore().current; }

std::string LocalizationStore::GetTranslation(const std::string& qualifiedKey) {
    if (const std::string* text = Find(TheStore().current, qualifiedKey)) return *text;
    if (const std::string* text = Find(kFallbackLanguage, qualifiedKey)) return *text;
    // Only the part up to the first slash is dropped: "Common/Common_Ok" reads as "Common_Ok".
    const std::size_t slash = qualifiedKey.find('/');
    return slash == std::string::npos ? qualifiedKey : qualifiedKey.substr(slash + 1);
}

bool LocalizationStore::HasTranslation(const std::string& language, const std::string& qualifiedKey) {
    return Find(language, qualifiedKey) != nullptr;
}

void LocalizationStore::SetTranslation(const std::string& language, const std::string& qualifiedKey, std::string text) {
    // Leaves the read flag alone, so the resource is still loaded later and fills in the other
    // keys.
    TheStore().languages[language].texts[qualifiedKey] = std::move(text);
}

} // namespace engine

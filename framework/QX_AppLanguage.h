#pragma once
// The saved language choice of the application object: the index of
// QX_Enum::eLanguage kept as an int under KEY_SETTING_LANGUAGE in the
// encrypted preferences. A saved index that names no language (outside 0..7,
// from damage or an older build) reads as no choice (-1), so the language is
// chosen again instead of indexing past the language names.
#include <string>

#include "engine/Device.h"

namespace Skerry {

class QX_AppLanguage {
public:
    // The saved index, -1 when none or when it names no language.
    static int LoadLanguage();
    static void SaveLanguage(int index);
    // The saved index is Korean (0); no choice counts as not Korean.
    static bool IsKorean() { return LoadLanguage() == 0; }

    // The index of a device language: Korean 0, traditional Chinese 2,
    // Japanese 3, French 4, German 5, Indonesian 6, simplified Chinese 7,
    // anything else (Chinese without a script too) English 1.
    static int LanguageOfDevice(engine::SystemLanguage language);
    // The choice at the application object's creation: a saved index is used
    // as it is, and neither the device nor the country is asked. Without one,
    // the device language's index, or Indonesian (6) whatever the device
    // language when the network country is "id"; `countryCode` receives that
    // country, and the index is saved. The caller makes QX_Define::aLanguage
    // of the index the localization's current language.
    static int ChooseLanguage(std::string& countryCode);
};

} // namespace Skerry

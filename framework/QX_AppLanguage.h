#pragma once
// The saved language choice of the application object: the index of
// QX_Enum::eLanguage kept as an int under KEY_SETTING_LANGUAGE in the
// encrypted preferences. A saved index that names no language (outside 0..7,
// from damage or an older build) reads as no choice (-1), so the language is
// chosen again instead of indexing past the language names.
namespace Skerry {

class QX_AppLanguage {
public:
    // The saved index, -1 when none or when it names no language.
    static int LoadLanguage();
    static void SaveLanguage(int index);
    // The saved index is Korean (0); no choice counts as not Korean.
    static bool IsKorean() { return LoadLanguage() == 0; }
};

} // namespace Skerry

/*
 * Settles which language index the application runs with. ChooseLanguage asks LoadLanguage first;
 * only when that yields -1 does it map the device language, let the network country override it
 * and save the result, so later starts take the first path.
 */
#include "framework/QX_AppLanguage.h"

#include "framework/QX_Define.h"
#include "framework/QX_Enum.h"
#include "framework/QX_PlayerPrefs.h"

namespace Skerry {

int QX_AppLanguage::LoadLanguage() {
    const int index = QX_PlayerPrefs::GetInt(QX_Define::KEY_SETTING_LANGUAGE, -1);
    // The default for an absent key is -1 too, so callers have a single value to test.
    if (index < 0 || index >= static_cast<int>(QX_Enum::eLanguage::MAX)) return -1;
    return index;
}

int QX_AppLanguage::LanguageOfDevice(engine::SystemLanguage language) {
    using L = QX_Enum::eLanguage;
    L index = L::English;
    switch (language) {
    case engine::SystemLanguage::French: index = L::French; break;
    case engine::SystemLanguage::German: index = L::German; break;
    case engine::SystemLanguage::Indonesian: index = L::Indonesian; break;
    case engine::SystemLanguage::Japanese: index = L::Japanese; break;
    case engine::SystemLanguage::Korean: index = L::Korean; break;
    case engine::SystemLanguage::ChineseSimplified: index = L::Chinese_Simplified; break;
    case engine::SystemLanguage::ChineseTraditional: index = L::Chinese_Traditional; break;
    default: break;
    }
    return static_cast<int>(index);
}

int QX_AppLanguage::ChooseLanguage(std::string& countryCode) {
    int language = LoadLanguage();
    if (language != -1) return language;
    language = LanguageOfDevice(engine::Device::systemLanguage());
    // Written only on this path: with a valid saved index the caller's string keeps what it held.
    countryCode = engine::Device::networkCountryCode();
    if (countryCode == "id") language = static_cast<int>(QX_Enum::eLanguage::Indonesian);
    SaveLanguage(language);
    return language;
}

void QX_AppLanguage::SaveLanguage(int index) { QX_PlayerPrefs::SetInt(QX_Define::KEY_SETTING_LANGUAGE, index); }

} // namespace Skerry

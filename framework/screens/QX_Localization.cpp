/*
 * Looks texts up in the localization store and prepares them for display. The named getters build
 * a key from a prefix and a number and end in the GetText that takes the category as a string,
 * where the store is read and the line breaks are made.
 */
#include "framework/screens/QX_Localization.h"

#include "data/TableExtension.h"
#include "engine/LocalizationStore.h"

namespace Skerry {

void QX_Localization::Init() {
    if (bInit) return;
    sb.clear();
    bInit = true;
    // The source captures nothing and asks the singleton at each call, so table names follow the
    // current language.
    TableExtension::GetText = [](const std::string& key, const std::string& category) {
        return QX_Localization::Instance().GetText(key, category);
    };
}

void QX_Localization::SetCurrentLanguage(const std::string& name) { engine::LocalizationStore::SetCurrentLanguage(name); }

std::string QX_Localization::GetCurrentLanguage() const { return engine::LocalizationStore::CurrentLanguage(); }

std::string QX_Localization::GetText(const std::string& key, eTextCategory category) {
    return GetText(key, engine::EnumName(category));
}

std::string QX_Localization::GetText(const std::string& key, const std::string& category) {
    sb = engine::LocalizationStore::GetTranslation(category + "/" + key);
    // For a, backslash, n, b the match is at 1; two characters become one line break, and the
    // search resumes at 2, behind it. The caller gets a copy, so the next lookup may overwrite sb.
    for (std::size_t at = sb.find("\\n"); at != std::string::npos; at = sb.find("\\n", at + 1)) sb.replace(at, 2, "\n");
    return sb;
}

std::string QX_Localization::GetAbilityName(QX_Enum::eAbilityType abilityType) {
    return GetText("AbilityName_" + std::to_string(static_cast<int>(abilityType)), eTextCategory::AbilityName);
}

std::string QX_Localization::GetFishbowlName(int fishbowlId) {
    return GetText("PartnerFishBowl_" + std::to_string(fishbowlId), eTextCategory::PartnerFishBowl);
}

std::string QX_Localization::GetPartnerFishingEffectName(int index) {
    return GetText("PartnerFishingEffect_" + std::to_string(index), eTextCategory::Partner);
}

std::string QX_Localization::GetProtocolResult(int resultCode) {
    return GetText("ProtocolResult_" + std::to_string(resultCode), eTextCategory::ProtocolResult);
}

} // namespace Skerry

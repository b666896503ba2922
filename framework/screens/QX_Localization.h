#pragma once
// The one front to the localization store: texts by key and category for the
// current language, with the two characters backslash and n turned into line
// breaks, and the switch of the store's language. Init (at the application
// object's creation) also makes it the text source of the table rows'
// display names (TableExtension::GetText).
//
// A key the store lacks reads as the fallback language's text, else as the
// key itself (engine/LocalizationStore.h).
#include <string>

#include "framework/QX_Enum.h"
#include "framework/QX_Singleton.h"
#include "framework/screens/eTextCategory.h"

namespace Skerry {

class QX_Localization : public QX_Singleton<QX_Localization> {
public:
    std::string sb; // the text builder of the lookups
    bool bInit = false;

    // Once.
    void Init();
    void SetCurrentLanguage(const std::string& name);
    std::string GetCurrentLanguage() const;

    std::string GetText(const std::string& key, eTextCategory category);
    std::string GetText(const std::string& key, const std::string& category);
    std::string GetTextCommon(const std::string& key) { return GetText(key, eTextCategory::Common); }
    std::string GetAbilityName(QX_Enum::eAbilityType abilityType);
    std::string GetFishbowlName(int fishbowlId);
    std::string GetPartnerFishingEffectName(int index);
    // "ProtocolResult_<code>" of the category ProtocolResult: how every
    // server result code is shown.
    std::string GetProtocolResult(int resultCode);

private:
    friend class QX_Singleton<QX_Localization>;
    QX_Localization() = default;
};

} // namespace Skerry

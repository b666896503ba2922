#pragma once
// The mobile network's country code (a scene component class with static
// operations only).
#include "engine/Component.h"

#include <string>

namespace Skerry {

class QX_DeviceLocale : public engine::Component {
public:
    inline static const std::string AndroidLocaleKr = "ko";
    inline static const std::string AndroidLocaleJp = "ja";
    inline static const std::string AndroidLocaleUs = "en";
    inline static const std::string AndroidLocaleTw = "zh";
    inline static const std::string AndroidLocaleTh = "th";
    inline static const std::string iOSLocaleKo = "ko";
    inline static const std::string iOSLocaleJa = "ja";
    inline static const std::string iOSLocaleEn = "en";
    inline static const std::string iOSLocaleZhHans = "zh-Hans";
    inline static const std::string iOSLocaleZhHant = "zh-Hant";
    inline static const std::string iOSLocaleTh = "th";

    // The ISO country of the mobile network as the device reports it
    // (usually two lower-case letters; empty when unknown). `osDeep` is not used.
    static std::string GetCountryCode(int osDeep);
    static std::string GetCountry() { return GetCountryCode(0); }
};

} // namespace Skerry

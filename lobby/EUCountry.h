#pragma once
// The consent list: the countries whose players agree to the privacy policy
// before playing and get the privacy-preferences button in the options. The
// member names are the countries' two-letter codes.
#include <string_view>

#include "engine/EnumText.h"

namespace Rivercast {

enum class EUCountry {
    GR, NL, DK, DE, LV, RO, LU, LT, MT, BE,
    BG, SE, ES, SK, SI, IE, EE, GB, AT, IT,
    CZ, HR, CY, PT, PL, FR, FI, HU, IS, NO, LI,
    MAX
};

// True when the code, in any letter case, names one of the list's countries
// (MAX is no country).
bool IsEUCountryCode(std::string_view code);

} // namespace Rivercast

RC_ENUM_TEXT(Rivercast::EUCountry,
             {Rivercast::EUCountry::GR, "GR"}, {Rivercast::EUCountry::NL, "NL"},
             {Rivercast::EUCountry::DK, "DK"}, {Rivercast::EUCountry::DE, "DE"},
             {Rivercast::EUCountry::LV, "LV"}, {Rivercast::EUCountry::RO, "RO"},
             {Rivercast::EUCountry::LU, "LU"}, {Rivercast::EUCountry::LT, "LT"},
             {Rivercast::EUCountry::MT, "MT"}, {Rivercast::EUCountry::BE, "BE"},
             {Rivercast::EUCountry::BG, "BG"}, {Rivercast::EUCountry::SE, "SE"},
             {Rivercast::EUCountry::ES, "ES"}, {Rivercast::EUCountry::SK, "SK"},
             {Rivercast::EUCountry::SI, "SI"}, {Rivercast::EUCountry::IE, "IE"},
             {Rivercast::EUCountry::EE, "EE"}, {Rivercast::EUCountry::GB, "GB"},
             {Rivercast::EUCountry::AT, "AT"}, {Rivercast::EUCountry::IT, "IT"},
             {Rivercast::EUCountry::CZ, "CZ"}, {Rivercast::EUCountry::HR, "HR"},
             {Rivercast::EUCountry::CY, "CY"}, {Rivercast::EUCountry::PT, "PT"},
             {Rivercast::EUCountry::PL, "PL"}, {Rivercast::EUCountry::FR, "FR"},
             {Rivercast::EUCountry::FI, "FI"}, {Rivercast::EUCountry::HU, "HU"},
             {Rivercast::EUCountry::IS, "IS"}, {Rivercast::EUCountry::NO, "NO"},
             {Rivercast::EUCountry::LI, "LI"}, {Rivercast::EUCountry::MAX, "MAX"});

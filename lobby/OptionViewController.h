#pragma once
// The option popup: sound, effect, push and vibration switches, the distance
// unit, the language, version and account id, account linking, support, the
// fan page and, in the consent-list countries, the privacy preferences.
#include <string_view>

#include "engine/EnumText.h"
#include "framework/screens/ViewController.h"

class OptionViewController : public Skerry::ViewController {
public:
    enum class eOptButtons { Coupon = 0, Language = 1, Cs = 2, FanPage = 3, Google = 4, Facebook = 5, Notice = 6, Gdpr = 7, Apple = 8 };

    // The countries whose players get the privacy-preferences button.
    enum class EUCountry {
        GR, NL, DK, DE, LV, RO, LU, LT, MT, BE, BG, SE, ES, SK, SI, IE,
        EE, GB, AT, IT, CZ, HR, CY, PT, PL, FR, FI, HU, IS, NO, LI, MAX
    };

    // True when the country code, in any letter case, names one of the
    // consent-list countries (MAX is no country).
    static bool LocalCheckEU(std::string_view code);
};

RC_ENUM_TEXT(OptionViewController::EUCountry,
             {OptionViewController::EUCountry::GR, "GR"}, {OptionViewController::EUCountry::NL, "NL"},
             {OptionViewController::EUCountry::DK, "DK"}, {OptionViewController::EUCountry::DE, "DE"},
             {OptionViewController::EUCountry::LV, "LV"}, {OptionViewController::EUCountry::RO, "RO"},
             {OptionViewController::EUCountry::LU, "LU"}, {OptionViewController::EUCountry::LT, "LT"},
             {OptionViewController::EUCountry::MT, "MT"}, {OptionViewController::EUCountry::BE, "BE"},
             {OptionViewController::EUCountry::BG, "BG"}, {OptionViewController::EUCountry::SE, "SE"},
             {OptionViewController::EUCountry::ES, "ES"}, {OptionViewController::EUCountry::SK, "SK"},
             {OptionViewController::EUCountry::SI, "SI"}, {OptionViewController::EUCountry::IE, "IE"},
             {OptionViewController::EUCountry::EE, "EE"}, {OptionViewController::EUCountry::GB, "GB"},
             {OptionViewController::EUCountry::AT, "AT"}, {OptionViewController::EUCountry::IT, "IT"},
             {OptionViewController::EUCountry::CZ, "CZ"}, {OptionViewController::EUCountry::HR, "HR"},
             {OptionViewController::EUCountry::CY, "CY"}, {OptionViewController::EUCountry::PT, "PT"},
             {OptionViewController::EUCountry::PL, "PL"}, {OptionViewController::EUCountry::FR, "FR"},
             {OptionViewController::EUCountry::FI, "FI"}, {OptionViewController::EUCountry::HU, "HU"},
             {OptionViewController::EUCountry::IS, "IS"}, {OptionViewController::EUCountry::NO, "NO"},
             {OptionViewController::EUCountry::LI, "LI"}, {OptionViewController::EUCountry::MAX, "MAX"});

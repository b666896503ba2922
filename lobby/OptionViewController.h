#pragma once
// The option popup: sound, effect, push and vibration switches, the distance
// unit, the language, version and account id, account linking, support, the
// fan page and, in the consent-list countries, the privacy preferences.
//
// Every value is read from its owner at each show; the view keeps nothing.
// The service buttons forward their clicks, by object name, to the option
// view model; the switch groups apply their settings through it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/EnumText.h"
#include "engine/Ref.h"
#include "framework/screens/ViewController.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Toggle;
} // namespace engine

class CustomTapButton;
class OptionViewModel;

class OptionViewController : public Skerry::ViewController {
public:
    enum class eOptButtons { Coupon = 0, Language = 1, Cs = 2, FanPage = 3, Google = 4, Facebook = 5, Notice = 6, Gdpr = 7, Apple = 8 };

    // Its view template, "Blueprints/0_Pool/Ui/Popup/Popup_Option".
    static void RegisterTemplate();

    std::vector<engine::Ref<engine::Button>> buttons; // in eOptButtons order
    std::vector<engine::Ref<CustomTapButton>> tapButtons;
    engine::Ref<engine::Toggle> cmToggle, ftToggle;
    engine::Ref<engine::Text> textVersion, uDidText, txtGoogleState, txtFacebookState, txtDescript;
    engine::Ref<engine::Button> buttonClose, _blindBtn, _EU_GdprObj, agreeuseRoot, agreepersonRoot;
    std::shared_ptr<OptionViewModel> optionModel;

    void Awake() override;
    void Start() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::ViewController::Show;

    // The sign-in texts and buttons, and the Korean-only terms buttons.
    void SetFlatformInfo();
    // Every switch group and the unit toggles from the stored settings.
    void SetDefault();
    void ButtonCM(bool active);
    void ButtonFT(bool active);
    // The privacy preferences of the consent scene, which returns to the lobby.
    void ButtonGDPR();
    void ButtonBlind();
    void Close();

    // "Ver {0}.{1}.{2}" from the project information unless the service
    // version is to be shown, else the application's display version.
    static std::string VersionText();
    // The device id for a guest, else the sign-in service's player id.
    static std::string AccountIdText();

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

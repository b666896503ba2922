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
#include "lobby/EUCountry.h"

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
    using EUCountry = Rivercast::EUCountry;

    // True when the country code, in any letter case, names one of the
    // consent-list countries (MAX is no country).
    static bool LocalCheckEU(std::string_view code) { return Rivercast::IsEUCountryCode(code); }
};


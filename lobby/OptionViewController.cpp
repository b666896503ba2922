/*
 * Builds the option popup's view tree, binds its widgets and shows the current settings in them.
 * Awake collects the widgets, Start attaches the remaining click handlers, and Show refreshes the
 * texts, switches and unit toggles. Service-button clicks and unit changes go on to the shared
 * option view model, while the terms pages, the privacy scene and closing are handled here. Object
 * names tie this together: the template sets them, Awake searches for them, and the view model
 * chooses its action by them.
 */
#include "lobby/OptionViewController.h"

#include <cctype>
#include <string>

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/ViewNode.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_ProjectInformation.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "lobby/CustomTapButton.h"
#include "lobby/OptionViewModel.h"
#include "platform/PlatformService.h"
#include "platform/QX_DeviceLocale.h"
#include "platform/QX_SystemInformation.h"

namespace {

using Skerry::QX_Enum;

// The service buttons' object names, in eOptButtons order.
constexpr const char* kButtonNames[] = {"Button_Coupon", "Button_Language", "Button_Cs",
                                        "Button_Fanpage", "Button_Google",   "Button_Facebook",
                                        "Button_Notice", "Button_Gdpr",     "Button_Apple"};
// These names are also the keys that TapButtonDefault and TapButtonEvent compare, so a rename has
// to be made in the template, here and in the view model.
constexpr const char* kGroupNames[] = {"SetMusic", "SetSound", "SetPush", "SetVibration"};

std::string OptionText(const std::string& key) {
    return Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::Option);
}

engine::Button* At(const std::vector<engine::Ref<engine::Button>>& buttons, OptionViewController::eOptButtons which) {
    // Relies on buttons having one slot per enum value, missing widgets included: Google is 4 and
    // so reads the fifth entry. A list that is too short gives null, just like an empty slot, so
    // callers need a single test.
    const auto i = static_cast<std::size_t>(which);
    return i < buttons.size() ? buttons[i].get() : nullptr;
}

// Takes the first text found under the button as its label; a button without a text gives an empty
// string.
std::string FirstText(engine::Button& button) {
    auto texts = button.gameObject().GetComponentsInChildren<engine::Text>(true);
    return texts.empty() ? std::string() : texts.front()->text;
}

// An address from the settings handed to the browser; none is configured: a warning.
void OpenPage(const std::string& url, const char* what) {
    if (url.empty()) {
        engine::Log::Warning(std::string("no address is configured for the ") + what);
        return;
    }
    engine::Device::OpenURL(url);
}

// Off comes before On, the same order as the 0 and 1 that TapButtonDefault returns; "SetMusic"
// gets the children SetMusic_Off and SetMusic_On.
engine::ViewNode Group(const char* name, const char* label) {
    return engine::ViewNode(name).Add<CustomTapButton>().Children({
        engine::ButtonNode(std::string(name) + "_Off", std::string(label) + " off"),
        engine::ButtonNode(std::string(name) + "_On", std::string(label) + " on"),
    });
}

} // namespace

void OptionViewController::RegisterTemplate() {
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_Option", [](engine::GameObject& root) {
            engine::ViewNode("Popup_Option")
                .Stretch()
                .Group()
                .Add<OptionViewController>()
                .Children({
                    engine::ButtonNode("_blindBtn").Stretch(),
                    engine::TextNode("title", "Options"),
                    Group("SetMusic", "Music"),
                    Group("SetSound", "Sound"),
                    Group("SetPush", "Push"),
                    Group("SetVibration", "Vibration"),
                    engine::ViewNode("Unit").Add<engine::ToggleGroup>().Children({
                        engine::ToggleNode("cmToggle", "cm").Then([](engine::GameObject& go) {
                            // The group sits on the parent node, so it is reached through the
                            // toggle's transform. Joining it is what makes cm and ft exclude each
                            // other.
                            if (auto* group = go.transform().parent()->gameObject().GetComponent<engine::ToggleGroup>())
                                go.GetComponent<engine::Toggle>()->SetGroup(group);
                        }),
                        engine::ToggleNode("ftToggle", "ft").Then([](engine::GameObject& go) {
                            if (auto* group = go.transform().parent()->gameObject().GetComponent<engine::ToggleGroup>())
                                go.GetComponent<engine::Toggle>()->SetGroup(group);
                        }),
                    }),
                    engine::ButtonNode("Button_Coupon", "Coupon").Inactive(),
                    engine::ButtonNode("Button_Language", "Language"),
                    engine::ButtonNode("Button_Cs", "Support"),
                    engine::ButtonNode("Button_Fanpage", "Fan page"),
                    engine::ButtonNode("Button_Google", "Google").Child(engine::TextNode("txtGoogleState")),
                    engine::ButtonNode("Button_Facebook", "Facebook").Child(engine::TextNode("txtFacebookState")),
                    engine::ButtonNode("Button_Notice", "Notice").Inactive(),
                    engine::ButtonNode("Button_Gdpr", "Privacy").Inactive(),
                    engine::ButtonNode("Button_Apple", "Apple"),
                    engine::TextNode("txtDescript"),
                    engine::TextNode("textVersion"),
                    engine::TextNode("uDidText"),
                    engine::ButtonNode("_EU_GdprObj", "Privacy preferences"),
                    engine::ButtonNode("agreeuseRoot", "Terms of use"),
                    engine::ButtonNode("agreepersonRoot", "Privacy policy"),
                    engine::ButtonNode("buttonClose", "Close"),
                })
                .BuildRoot(root);
        });
}

void OptionViewController::Awake() {
    Skerry::ViewController::Awake();
    engine::GameObject& go = gameObject();
    // A button that isn't found still gets an empty entry, since At indexes this list by
    // eOptButtons and a skipped one would shift the rest. The switch groups are told apart by
    // name, so a missing one can be left out.
    if (buttons.empty())
        for (const char* name : kButtonNames) buttons.emplace_back(engine::FindWidget<engine::Button>(go, name));
    if (tapButtons.empty())
        for (const char* name : kGroupNames)
            if (auto* group = engine::FindWidget<CustomTapButton>(go, name)) tapButtons.emplace_back(group);
    // The widget type is deduced from the field, so one lambda serves toggles, texts and buttons;
    // a field that is already set is kept.
    auto find = [&go](auto& field, const char* name) {
        using W = std::remove_pointer_t<decltype(field.get())>;
        if (!field) field = engine::FindWidget<W>(go, name);
    };
    find(cmToggle, "cmToggle");
    find(ftToggle, "ftToggle");
    find(textVersion, "textVersion");
    find(uDidText, "uDidText");
    find(txtGoogleState, "txtGoogleState");
    find(txtFacebookState, "txtFacebookState");
    find(txtDescript, "txtDescript");
    find(buttonClose, "buttonClose");
    find(_blindBtn, "_blindBtn");
    find(_EU_GdprObj, "_EU_GdprObj");
    find(agreeuseRoot, "agreeuseRoot");
    find(agreepersonRoot, "agreepersonRoot");

    const engine::Ref<OptionViewController> self(this);
    if (_EU_GdprObj) _EU_GdprObj->onClick.AddListener([self] { if (self) self->ButtonGDPR(); });
    if (_blindBtn) _blindBtn->onClick.AddListener([self] { if (self) self->ButtonBlind(); });
    if (cmToggle) cmToggle->onValueChanged.AddListener([self](bool on) { if (self) self->ButtonCM(on); });
    if (ftToggle) ftToggle->onValueChanged.AddListener([self](bool on) { if (self) self->ButtonFT(on); });
}

void OptionViewController::Start() {
    const engine::Ref<OptionViewController> self(this);
    for (const auto& button : buttons) {
        if (!button) continue;
        const engine::Ref<engine::Button> target = button;
        button->onClick.AddListener([self, target] {
            if (!self || !target) return;
            // The model is looked up at click time instead of through optionModel, which stays
            // empty until SetDefault has run.
            if (const auto model = Rivercast::GameIoc::OptionViewModel())
                model->ButtonEvent(*self, target->gameObject().name(), FirstText(*target));
        });
    }
    if (buttonClose)
        buttonClose->onClick.AddListener([self] {
            if (!self) return;
            Skerry::QX_Sound::Instance().PlayUiButtonSound();
            self->Close();
        });
    if (_EU_GdprObj) {
        std::string country = Skerry::QX_DeviceLocale::GetCountry();
        // toupper needs a value that fits an unsigned char, so a possibly negative char is cast
        // first; "de" becomes "DE".
        for (char& c : country) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Visibility is settled here and not in Show, and by the device's country, unlike the
        // terms buttons, which go by the game language.
        _EU_GdprObj->gameObject().SetActive(LocalCheckEU(country));
    }
    if (agreeuseRoot)
        agreeuseRoot->onClick.AddListener(
            [] { OpenPage(Skerry::QX_App::Instance()->Settings().termsUrl, "terms of use"); });
    if (agreepersonRoot)
        agreepersonRoot->onClick.AddListener(
            [] { OpenPage(Skerry::QX_App::Instance()->Settings().privacyUrl, "privacy policy"); });
}

void OptionViewController::Show(const Skerry::ParametersReader& parameters) {
    Skerry::ViewController::Show(parameters);
    SetFlatformInfo();
    if (textVersion) textVersion->text = VersionText();
    if (uDidText) uDidText->text = AccountIdText();
    SetDefault();
}

std::string OptionViewController::VersionText() {
    Skerry::QX_App* app = Skerry::QX_App::Instance();
    // The build version needs both isServiceVersionDisplay off and the project information loaded;
    // in the other cases displayVersion is the fallback.
    if (!app->isServiceVersionDisplay)
        if (const auto info = QX_ProjectInformation::Load()) return info->GetDisplayBuildVersion();
    return app->displayVersion;
}

std::string OptionViewController::AccountIdText() {
    auto& game = Skerry::PlatformService::Instance()->Game();
    return game.IsGuestUser() ? Skerry::QX_SystemInformation::USER_ID() : game.PlayerId();
}

// Runs at each Show and again from OptionViewModel::RefreshLanguage, so text that must follow a
// language change belongs here, as do the two Korean-only buttons.
void OptionViewController::SetFlatformInfo() {
    const bool guest = Skerry::PlatformService::Instance()->Game().IsGuestUser();
    if (auto* google = At(buttons, eOptButtons::Google)) {
        google->gameObject().SetActive(true);
        // Linking is open to guests alone, and not while isObt is set; for a linked player the
        // button stays visible but disabled, with the state text beside it.
        google->SetInteractable(guest && !Skerry::QX_App::Instance()->isObt);
    }
    // Apple is hidden, and further down Facebook is shown as not linked and disabled, whatever the
    // sign-in state.
    if (auto* apple = At(buttons, eOptButtons::Apple)) apple->gameObject().SetActive(false);
    if (txtGoogleState) txtGoogleState->text = OptionText(guest ? "Option_Disconnection" : "Option_Connection");
    if (txtDescript) txtDescript->text = OptionText("Option_Description");
    if (txtFacebookState) txtFacebookState->text = OptionText("Option_Disconnection");
    if (auto* facebook = At(buttons, eOptButtons::Facebook)) facebook->SetInteractable(false);
    const bool korean = Skerry::QX_Localization::Instance().GetCurrentLanguage() == "Korean";
    if (agreeuseRoot) agreeuseRoot->gameObject().SetActive(korean);
    if (agreepersonRoot) agreepersonRoot->gameObject().SetActive(korean);
}

void OptionViewController::SetDefault() {
    // The model has to be set before the toggles are touched, because ButtonCM and ButtonFT ignore
    // changes while it is empty. A change reported by SetIsOn below writes back the unit that was
    // just read, so the setting stays the same.
    optionModel = Rivercast::GameIoc::OptionViewModel();
    if (!optionModel) return;
    for (const auto& group : tapButtons)
        if (group) group->SetButton(optionModel->TapButtonDefault(group->gameObject().name()));
    // A unit other than ft is shown as cm.
    const bool ft = Skerry::QX_DataManager::Instance().distanceUnitType == QX_Enum::eUnitType::ft;
    if (ft && ftToggle) ftToggle->SetIsOn(true);
    else if (!ft && cmToggle) cmToggle->SetIsOn(true);
}

// When the choice moves, one toggle goes off and the other on; acting on the on report alone saves
// the new unit and ignores the old one.
void OptionViewController::ButtonCM(bool active) {
    if (active && optionModel) optionModel->SetDistanceUnit(QX_Enum::eUnitType::cm);
}

void OptionViewController::ButtonFT(bool active) {
    if (active && optionModel) optionModel->SetDistanceUnit(QX_Enum::eUnitType::ft);
}

void OptionViewController::ButtonGDPR() {
    // The flag is set before the scene change is requested, so it is already in place when the new
    // scene starts.
    Skerry::QX_App::Instance()->isplay = true;
    Rivercast::FlowNavigationHelper::ChangeScene(Rivercast::eScene::Gdpr);
}

void OptionViewController::ButtonBlind() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    Close();
}

void OptionViewController::Close() { Rivercast::FlowNavigationHelper::Pop(this); }


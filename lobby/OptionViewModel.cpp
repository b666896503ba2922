/*
 * Carries out what the option popup asks for: it maps button and switch-group names to actions,
 * and reads or saves each setting through the part of the game that owns it. TapButtonDefault and
 * TapButtonEvent form a pair that must know the same group names, the first reading a switch and
 * the second saving it. ButtonEvent also remembers the view, so that RefreshLanguage can renew its
 * texts after a language change.
 */
#include "lobby/OptionViewModel.h"

#include "engine/Device.h"
#include "engine/Log.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/QX_Platform.h"
#include "framework/QX_Util.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "lobby/LobbyViewController.h"
#include "lobby/OptionViewController.h"
#include "platform/AdbrixWrapper.h"
#include "platform/PlatformService.h"
#include "platform/QX_Vibration.h"

namespace {

using Skerry::QX_Enum;

void OpenInBrowser(const std::string& url, const char* what) {
    if (url.empty()) {
        engine::Log::Warning(std::string("no address is configured for the ") + what);
        return;
    }
    engine::Device::OpenURL(url);
}

} // namespace

void OptionViewModel::ButtonEvent(OptionViewController& controller, const std::string& name, const std::string& text) {
    (void)text;
    // Stored before the name is tested, since the language popup answers later and RefreshLanguage
    // then needs this view.
    optionViewController = engine::Ref<OptionViewController>(&controller);
    if (name == "Button_Language") {
        auto bag = Rivercast::FlowNavigationHelper::SpawnParam();
        // The callback fetches the model again when it runs, instead of capturing this.
        bag->Add("did_ok", std::function<void()>([] {
                     if (const auto model = Rivercast::GameIoc::OptionViewModel()) model->RefreshLanguage();
                 }));
        Rivercast::FlowNavigationHelper::PushPopup(Rivercast::ePopupUi::Popup_Language, bag);
    } else if (name == "Button_Cs") {
        Rivercast::FlowNavigationHelper::PushPopup(Rivercast::ePopupUi::Popup_Cs);
    } else if (name == "Button_Fanpage") {
        Skerry::QX_Sound::Instance().PlayEffect(QX_Enum::eSound::FX_UI_Pop_Open);
        OpenInBrowser(Skerry::QX_Define::ZANTREL_FACEBOOK_FAN_PAGE, "fan page");
    } else if (name == "Button_Google") {
        OnClickGoogle();
    } else if (name == "Button_Apple") {
        OnClickGameCenter();
    }
    // "Button_Gdpr", "Button_Coupon", "Button_Facebook", "Button_Notice": nothing.
}

// Gives 1 for on and 0 for off; a name outside the four groups also gives 0.
int OptionViewModel::TapButtonDefault(const std::string& name) {
    bool on = false;
    if (name == "SetMusic") on = Skerry::QX_Sound::Instance().LoadBGMOnOff();
    else if (name == "SetSound") on = Skerry::QX_Sound::Instance().LoadEffectOnOff();
    else if (name == "SetPush") on = Skerry::QX_Platform::Instance()->LoadPushOnOff();
    else if (name == "SetVibration") on = Skerry::QX_Vibration::LoadOnOff();
    return on ? 1 : 0;
}

void OptionViewModel::TapButtonEvent(const std::string& name, int value) {
    if (name == "SetMusic") SetMusicEnable(value);
    else if (name == "SetSound") SetSoundEnable(value);
    else if (name == "SetPush") SetPushEnable(value);
    else if (name == "SetVibration") SetVivrationEnable(value);
}

void OptionViewModel::SetMusicEnable(int value) { Skerry::QX_Sound::Instance().SaveBGMOnOff(value != 0); }

void OptionViewModel::SetSoundEnable(int value) {
    auto& sound = Skerry::QX_Sound::Instance();
    // Saved first, so the click sound that confirms switching on comes after the new setting is
    // stored; switching off plays nothing.
    sound.SaveEffectOnOff(value != 0);
    if (value != 0) sound.PlayUiButtonSound();
}

void OptionViewModel::SetPushEnable(int value) {
    const bool on = value != 0;
    auto* platform = Skerry::QX_Platform::Instance();
    // The stored value is compared before SavePushOnOff overwrites it below. Saving first would
    // make the two equal, and neither the notice nor the push registration would run.
    if (on != platform->LoadPushOnOff()) {
        // Just the notice depends on Korean; the push service below is switched for other players
        // too, when there is one.
        if (Skerry::QX_App::Instance()->IsKorean()) {
            auto& texts = Skerry::QX_Localization::Instance();
            const std::string format =
                texts.GetText(on ? "Option_Popup_PushSelect_On" : "Option_Popup_PushSelect_Off", Skerry::eTextCategory::Option);
            Skerry::QX_PopupManager::Open(Skerry::ePopupType::ButtonType1,
                                          sys::Format(format, QX_Util::GetNowDateTime(false).ToString(),
                                                      texts.GetText("Title_AppName", Skerry::eTextCategory::Title)),
                                          "", nullptr);
        }
        if (auto* push = Skerry::PlatformService::Adbrix()) {
            push->SetEnablePush(on);
            if (on) push->AllRegisterLocalPush();
            else push->AllUnregisterLocalPush();
        }
    }
    platform->SavePushOnOff(on);
}

void OptionViewModel::SetVivrationEnable(int value) {
    // Off is saved unconditionally, but on is saved just when vibration isn't active yet, so a
    // repeated on writes nothing.
    if (value == 0) Skerry::QX_Vibration::SaveOnOff(false);
    else if (!Skerry::QX_Vibration::isActiveVibration) Skerry::QX_Vibration::SaveOnOff(true);
}

void OptionViewModel::SetDistanceUnit(QX_Enum::eUnitType type) {
    // SaveDistanceUnitType is not passed the unit, so the new one goes into the data manager
    // before the call.
    Skerry::QX_DataManager::Instance().distanceUnitType = type;
    Skerry::QX_App::Instance()->SaveDistanceUnitType();
}

void OptionViewModel::ZantrelCsUrl() {
    OpenInBrowser(Skerry::QX_App::Instance()->IsKorean() ? Skerry::QX_Define::ZANTREL_SUPPORT_URL_KR
                                                         : Skerry::QX_Define::ZANTREL_SUPPORT_URL_GL,
                  "support site");
}

void OptionViewModel::OnClickGoogle() {
    // The lobby's account link is the one flow for both screens.
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    LobbyViewController::OnClickGoogle();
}

// The Apple button leads to the same account link as Google, though SetFlatformInfo keeps that
// button hidden.
void OptionViewModel::OnClickGameCenter() { OnClickGoogle(); }

void OptionViewModel::RefreshLanguage() {
    // The Ref is empty until a button event has come in; the refresh is then skipped, and the next
    // Show sets the texts anyway.
    if (auto* view = optionViewController.get()) view->SetFlatformInfo();
}

/*
 * Keeps the paired buttons of the fishing settings popup in step with the stored settings and
 * writes back what the player changes. Awake ties the named buttons to handlers; a setting's
 * handler flips the value, has it saved and calls RefreshSettingInfo, which reads the settings
 * again and shows one button of each pair. The popup holds no copy of a setting, so what it shows
 * comes from the sound, vibration and data classes. Hide runs the opener's callback once the base
 * class has done its own hiding.
 */
#include "fishing/hud/Popup_InGameSettingUi.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ViewNode.h"
#include "fishing/RC_InGame_Ui.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_Sound.h"
#include "platform/QX_Vibration.h"

namespace Rivercast {

using Skerry::QX_Enum;

void Popup_InGameSettingUi::Awake() {
    PopupViewController::Awake();
    InitInternalButton();
    if (!vibrationObj) vibrationObj = engine::FindChild(gameObject(), "vibrationObj");
    // Listeners are added once. After a second Awake one click would otherwise run its handler
    // twice, and two flips cancel out.
    if (wired_) return;
    wired_ = true;
    const engine::Ref<Popup_InGameSettingUi> self(this);
    // Both buttons of a pair share a handler because it flips the current state: with music on,
    // Button_SoundBgmOn is showing, and pressing it turns music off.
    const std::pair<const char*, void (Popup_InGameSettingUi::*)()> buttons[] = {
        {"Button_SoundBgmOn", &Popup_InGameSettingUi::OnBtnSoundBgm},
        {"Button_SoundBgmOff", &Popup_InGameSettingUi::OnBtnSoundBgm},
        {"Button_SoundEffectOn", &Popup_InGameSettingUi::OnBtnSoundEffect},
        {"Button_SoundEffectOff", &Popup_InGameSettingUi::OnBtnSoundEffect},
        {"Button_VibrationOn", &Popup_InGameSettingUi::OnBtnVibration},
        {"Button_VibrationOff", &Popup_InGameSettingUi::OnBtnVibration},
        {"Button_DistanceUnitCm", &Popup_InGameSettingUi::OnBtnSetDistanceUnitType},
        {"Button_DistanceUnitFt", &Popup_InGameSettingUi::OnBtnSetDistanceUnitType},
        {"Button_Close", &Popup_InGameSettingUi::OnBtnClose},
    };
    for (const auto& [name, handler] : buttons)
        if (auto* button = engine::FindWidget<engine::Button>(gameObject(), name))
            button->onClick.AddListener([self, handler = handler] {
                if (self) (self.get()->*handler)();
            });
}

void Popup_InGameSettingUi::Show(const Skerry::ParametersReader& parameters) {
    RefreshSettingInfo();
    inGameUi = parameters.GetValue<engine::Ref<RC_InGame_Ui>>("ingame_ui", true);
    m_didOk = parameters.GetValue<std::function<void()>>("did_ok", true);
    PopupViewController::Show(parameters);
}

void Popup_InGameSettingUi::Hide() {
    PopupViewController::Hide();
    // The local copy keeps the callable alive while it runs, even if the callback leads to m_didOk
    // being replaced.
    if (auto done = m_didOk) done();
}

void Popup_InGameSettingUi::RefreshSettingInfo() {
    auto show = [this](const char* name, bool shown) {
        if (!Buttons) return;
        const auto it = Buttons->find(name);
        if (it != Buttons->end() && it->second) it->second->gameObject().SetActive(shown);
    };
    const auto& sound = Skerry::QX_Sound::Instance();
    show("Button_SoundBgmOn", sound.bBGM);
    show("Button_SoundBgmOff", !sound.bBGM);
    show("Button_SoundEffectOn", sound.bEffect);
    show("Button_SoundEffectOff", !sound.bEffect);
    // While the vibration row is absent or switched off, its setting is not read and its buttons
    // stay as they are.
    if (vibrationObj && vibrationObj->activeSelf()) {
        const bool vibration = Skerry::QX_Vibration::LoadOnOff();
        show("Button_VibrationOn", vibration);
        show("Button_VibrationOff", !vibration);
    }
    const bool cm = Skerry::QX_DataManager::Instance().distanceUnitType == QX_Enum::eUnitType::cm;
    show("Button_DistanceUnitCm", cm);
    show("Button_DistanceUnitFt", !cm);
}

void Popup_InGameSettingUi::OnBtnSoundBgm() {
    auto& sound = Skerry::QX_Sound::Instance();
    sound.SaveBGMOnOff(!sound.bBGM);
    RefreshSettingInfo();
}

void Popup_InGameSettingUi::OnBtnSoundEffect() {
    auto& sound = Skerry::QX_Sound::Instance();
    sound.SaveEffectOnOff(!sound.bEffect);
    // Read again after the save, so the click is meant for switching effects on and not for
    // switching them off.
    if (sound.bEffect) sound.PlayUiButtonSound();
    RefreshSettingInfo();
}

void Popup_InGameSettingUi::OnBtnVibration() {
    Skerry::QX_Vibration::SaveOnOff(!Skerry::QX_Vibration::LoadOnOff());
    RefreshSettingInfo();
}

void Popup_InGameSettingUi::OnBtnSetDistanceUnitType() {
    auto& data = Skerry::QX_DataManager::Instance();
    // Set before the save, because SaveDistanceUnitType takes no argument.
    data.distanceUnitType = data.distanceUnitType == QX_Enum::eUnitType::cm ? QX_Enum::eUnitType::ft : QX_Enum::eUnitType::cm;
    Skerry::QX_App::Instance()->SaveDistanceUnitType();
    RefreshSettingInfo();
}

void Popup_InGameSettingUi::OnBtnClose() { FlowNavigationHelper::Pop(this); }

} // namespace Rivercast

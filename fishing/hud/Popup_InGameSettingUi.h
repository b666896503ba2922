#pragma once
// The small settings popup of the fishing scene: music, effects, vibration
// and the distance unit, each stored at once.
//
// Parameters: "ingame_ui" (the fishing page) and "did_ok" (run after it has
// closed, the opener showing itself again).
#include <functional>

#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"

namespace engine {
class GameObject;
} // namespace engine

namespace Rivercast {

class RC_InGame_Ui;

class Popup_InGameSettingUi : public PopupViewController {
public:
    std::function<void()> m_didOk;
    engine::Ref<RC_InGame_Ui> inGameUi;
    engine::Ref<engine::GameObject> vibrationObj;

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using PopupViewController::Show;
    void Hide() override;

    void RefreshSettingInfo();
    void OnBtnSoundBgm();
    void OnBtnSoundEffect();
    void OnBtnVibration();
    void OnBtnSound() {}
    void OnBtnSetDistanceUnitType();
    void OnBtnClose();

private:
    bool wired_ = false;
};

} // namespace Rivercast

#pragma once
// The pause popup over the fishing page: continue, give up and the settings.
// While it is open the fight's sounds pause and the game clock stands still
// (time scale 0), except in the tutorial while its chapter popup is open.
//
// Parameters: "ingame_ui" (the page, required) and "did_ok" (run by
// continue, optional).
//
// Giving up in the tutorial ends the chapter unfinished, back to the stage
// list. Elsewhere, when the server is connected, "/fishing/retryEnd" drops
// the stage's pending retry (in stage play the retry count becomes 0) and the
// fishing scene reloads; offline it does nothing.
#include <functional>

#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"

namespace Rivercast {

class RC_InGame_Ui;

class InGame_PopupPause : public PopupViewController {
public:
    engine::Ref<RC_InGame_Ui> inGameUi;
    std::function<void()> did;

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using PopupViewController::Show;
    void Hide() override;
    void OnBackKey() override;

    void OnBtnContinue();
    void OnBtnGiveup();
    void CallBackGiveUp();
    void OnBtnOption();

private:
    void SetTimeScale(float scale) const;
    bool wired_ = false;
};

} // namespace Rivercast

/*
 * Pauses the fight: Show silences the page's sound and stops the clock, Hide starts the clock
 * again, and OnBtnContinue resumes the sound. Giving up goes through a confirmation popup to
 * CallBackGiveUp, which either ends the tutorial chapter locally or reports the end to the server
 * and stops the game on success. Clock changes pass through SetTimeScale, which leaves the clock
 * alone while the tutorial owns it.
 */
#include "fishing/hud/InGame_PopupPause.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ViewNode.h"
#include "fishing/RC_InGame_Ui.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "data/tables/tb_Stage.h"
#include "player/PlayerData.h"
#include "missions/tutorial/Popup_TutorialChapter.h"
#include "missions/tutorial/TutorialManager.h"
#include "protocol/services/FishingServices.h"

namespace Rivercast {

namespace {

// The tutorial keeps its own clock while its chapter popup is open.
bool TutorialOwnsTheClock() {
    // The flags are read afresh at each call, so Show and Hide each go by the state of their own
    // moment.
    const auto* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isTutorial && tutorial->isTutorialChapter;
}

} // namespace

void InGame_PopupPause::Awake() {
    PopupViewController::Awake();
    // Keeps a repeated Awake from adding a second listener to each button.
    if (wired_) return;
    wired_ = true;
    const engine::Ref<InGame_PopupPause> self(this);
    auto bind = [&](const char* name, void (InGame_PopupPause::*handler)()) {
        if (auto* button = engine::FindWidget<engine::Button>(gameObject(), name))
            button->onClick.AddListener([self, handler] {
                if (self) (self.get()->*handler)();
            });
    };
    bind("Button_Continue", &InGame_PopupPause::OnBtnContinue);
    bind("Button_Giveup", &InGame_PopupPause::OnBtnGiveup);
    bind("Button_Option", &InGame_PopupPause::OnBtnOption);
}

void InGame_PopupPause::Show(const Skerry::ParametersReader& parameters) {
    inGameUi = parameters.GetValue<engine::Ref<RC_InGame_Ui>>("ingame_ui", true);
    did = parameters.GetValueOrDefault<std::function<void()>>("did_ok", {});
    if (auto* page = inGameUi.get()) page->CheckPauseInGameSound(true);
    PopupViewController::Show(parameters);
    // A scale of 0 stops scaled game time, so whatever has to move while this popup is open cannot
    // depend on it.
    SetTimeScale(0.0f);
}

void InGame_PopupPause::Hide() {
    PopupViewController::Hide();
    SetTimeScale(1.0f);
}

void InGame_PopupPause::SetTimeScale(float scale) const {
    if (!TutorialOwnsTheClock()) engine::Time::SetTimeScale(scale);
}

void InGame_PopupPause::OnBackKey() {
    // While the settings are open this popup is inactive, so the back key must not also continue
    // the fight underneath.
    if (IsVisible && gameObject().activeInHierarchy()) OnBtnContinue();
}

void InGame_PopupPause::OnBtnContinue() {
    if (auto* page = inGameUi.get()) page->CheckPauseInGameSound(false);
    // The opener's callback is optional, and it runs before the popup is popped.
    if (did) did();
    FlowNavigationHelper::Pop(this);
}

void InGame_PopupPause::OnBtnGiveup() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    const engine::Ref<InGame_PopupPause> self(this);
    // Nothing is given up yet: the work waits in the callback, which checks that this popup still
    // exists.
    Skerry::QX_PopupManager::Open2did(
        Skerry::ePopupType::ButtonType2,
        Skerry::QX_Localization::Instance().GetText("InGame_Popup_GiveUp", Skerry::eTextCategory::InGame), "", {},
        [self] {
            if (self) self->CallBackGiveUp();
        });
}

void InGame_PopupPause::CallBackGiveUp() {
    // In the tutorial no request is sent and StopGame is not called. A visible chapter popup is
    // popped first, then the chapter is marked as not completed, and this popup goes last.
    if (auto* tutorial = TutorialManager::Instance(); tutorial && tutorial->isTutorial) {
        if (auto* chapter = tutorial->tutorialChapter.get(); chapter && chapter->IsVisible) FlowNavigationHelper::Pop(chapter);
        tutorial->SetCompleteTutorialChapter(false);
        FlowNavigationHelper::Pop(this);
        return;
    }
    if (!Skerry::QX_App::Instance()->IsConnectServer()) return;
    const auto& data = Skerry::QX_DataManager::Instance();
    const auto* page = inGameUi.get();
    // The page's stage wins, with the player's as fallback when there is no page or it has no
    // stage. With neither, the warning below is logged and the popup stays open.
    const auto stage = page && page->tbStage ? page->tbStage
                                             : (data.playerData ? data.playerData->tbStage : nullptr);
    if (!stage) {
        engine::Log::Warning("Give-up without a stage: nothing is sent");
        return;
    }
    // Copied out now, so the answer clears the retry count of the stage that was given up, even if
    // the current stage has changed by then.
    const int stageIndex = stage->Index;
    auto service = Service::RetryFishingEndService::Spawn();
    service->Context->stage_idx = stageIndex;
    const engine::Ref<InGame_PopupPause> self(this);
    // The retry count is player data and is cleared even if the popup is gone when the answer
    // comes, but only in the Stage type. Stopping the game needs the popup, because the page is
    // reached through it, so StopGame runs before the pop.
    service->Request(true)->OnSuccess([self, stageIndex](const Service::RetryFishingEndService::ResponseContext&) {
        auto& manager = Skerry::QX_DataManager::Instance();
        if (manager.inGameType == Skerry::QX_Enum::eInGameType::Stage && manager.playerData)
            manager.playerData->SetRetryCount(stageIndex, 0);
        auto* popup = self.get();
        if (!popup) return;
        if (auto* ui = popup->inGameUi.get()) ui->StopGame(false);
        FlowNavigationHelper::Pop(popup);
    });
}

void InGame_PopupPause::OnBtnOption() {
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("ingame_ui", inGameUi);
    const engine::Ref<InGame_PopupPause> self(this);
    parameters->Set("did_ok", std::function<void()>([self] {
                        if (self) self->gameObject().SetActive(true);
                    }));
    // Deactivated, not popped: this handler does not call Hide, so the fight stays paused behind
    // the settings until did_ok activates the popup again.
    gameObject().SetActive(false);
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_InGameSettingUi, parameters);
}

} // namespace Rivercast

// What the tutorial asks of the fishing page (ITutorialInGameUi).
#include "fishing/QX_Camera.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/hud/RC_InGame_TutorialInfo.h"
#include "missions/tutorial/TutorialManager.h"

namespace Rivercast {

void RC_InGame_Ui::InitTutorial() {
    if (!tutorialInfo) tutorialInfo = engine::FindWidget<RC_InGame_TutorialInfo>(gameObject(), "tutorialInfo");
    TutorialManager::Instance()->SetInGame(engine::Ref<ITutorialInGameUi>(this, *this));
    SetTutorialInfoActive(false);
}

void RC_InGame_Ui::SetTutorialInfoActive(bool on) {
    if (auto* panel = tutorialInfo.get()) panel->SetActive(on);
}

void RC_InGame_Ui::SetTutorialConditionCount(int count) {
    if (auto* panel = tutorialInfo.get()) panel->SetTutorialConditionCount(count);
}

bool RC_InGame_Ui::IsFighting() const { return nowStatus == eInGameStatus::Fighting; }

void RC_InGame_Ui::DespawnFishMoveWaterEffect() {
    if (auto* effect = fishMoveWaterEffect.get()) effect->gameObject().SetActive(false);
}

// The fish was lost in the last chapter: fishing starts again at the cast.
void RC_InGame_Ui::GoRestart() { Restart(eInGameStatus::Cast_ready, true, false); }

void RC_InGame_Ui::CameraControllerShake(float range, float seconds) {
    if (auto* camera = Skerry::QX_Camera::Instance()) camera->CameraControllerShake(range, seconds);
}

} // namespace Rivercast

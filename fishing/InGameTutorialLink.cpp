/*
 * Forwards the tutorial's calls to the fishing page it sits beside, through a reference that may
 * be empty: then the commands do nothing and the fighting query answers false. Attach must run
 * first, since it sets that reference and registers the link with the tutorial manager. The camera
 * shake goes to the camera instance instead and needs no page.
 */
#include "fishing/InGameTutorialLink.h"

#include "engine/GameObject.h"
#include "engine/ui/ViewNode.h"
#include "fishing/QX_Camera.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/hud/RC_InGame_TutorialInfo.h"
#include "missions/tutorial/TutorialManager.h"

namespace Rivercast {

InGameTutorialLink& InGameTutorialLink::Attach(RC_InGame_Ui& ui) {
    auto* link = ui.gameObject().GetOrAddComponent<InGameTutorialLink>();
    link->page = &ui;
    // The page reference and the panel must both be in place before the hide below, which reaches
    // the panel through them. A panel the page already holds is kept.
    if (!ui.tutorialInfo) ui.tutorialInfo = engine::FindWidget<RC_InGame_TutorialInfo>(ui.gameObject(), "tutorialInfo");
    TutorialManager::Instance()->SetInGame(engine::Ref<ITutorialInGameUi>(link, *link));
    link->SetTutorialInfoActive(false);
    return *link;
}

void InGameTutorialLink::SetTutorialInfoActive(bool on) {
    if (auto* ui = page.get())
        if (auto* panel = ui->tutorialInfo.get()) panel->SetActive(on);
}

void InGameTutorialLink::SetTutorialConditionCount(int count) {
    if (auto* ui = page.get())
        if (auto* panel = ui->tutorialInfo.get()) panel->SetTutorialConditionCount(count);
}

bool InGameTutorialLink::IsFighting() const {
    const auto* ui = page.get();
    return ui && ui->nowStatus == eInGameStatus::Fighting;
}

void InGameTutorialLink::StopAllSound() {
    if (auto* ui = page.get()) ui->StopAllSound();
}

void InGameTutorialLink::DespawnFishMoveWaterEffect() {
    // Hides the effect by switching its object off; the page keeps its reference to it.
    if (auto* ui = page.get())
        if (auto* effect = ui->fishMoveWaterEffect.get()) effect->gameObject().SetActive(false);
}

void InGameTutorialLink::AllDeSpawn() {
    if (auto* ui = page.get()) ui->AllDeSpawn();
}

void InGameTutorialLink::GoRestart() {
    if (auto* ui = page.get()) ui->Restart(eInGameStatus::Cast_ready, true, false);
}

void InGameTutorialLink::CameraControllerShake(float range, float seconds) {
    if (auto* camera = Skerry::QX_Camera::Instance()) camera->CameraControllerShake(range, seconds);
}

} // namespace Rivercast

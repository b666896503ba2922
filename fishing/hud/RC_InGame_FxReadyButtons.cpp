/*
 * Shows or hides the ready buttons and, once their entrance has had its time, asks the page for
 * the cast-ready step.
 */
#include "fishing/hud/RC_InGame_FxReadyButtons.h"

#include "engine/GameObject.h"
#include "fishing/RC_InGame_Ui.h"

namespace Rivercast {

RC_InGame_FxReadyButtons::RC_InGame_FxReadyButtons() { RegisterMethod("OnAniEnd", &RC_InGame_FxReadyButtons::OnAniEnd); }

// The page is not copied, so a copy needs its own Init.
RC_InGame_FxReadyButtons::RC_InGame_FxReadyButtons(const RC_InGame_FxReadyButtons& other)
    : engine::Component(other), aniLength(other.aniLength) {}

void RC_InGame_FxReadyButtons::SetActive(bool isActive) {
    // Cancelling first keeps a hidden or reshown panel from firing an earlier end.
    CancelInvoke("OnAniEnd");
    gameObject().SetActive(isActive);
    if (isActive) Invoke("OnAniEnd", aniLength);
}

void RC_InGame_FxReadyButtons::OnAniEnd() {
    if (inGame) inGame->SetStepTask(eStepTaskType::InvokeCastReady, 0.0f);
}

} // namespace Rivercast

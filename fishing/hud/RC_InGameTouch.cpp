/*
 * Drives a touch mark's opacity from one flag: SetActive(true) snaps alpha to full, and while the
 * flag is false LateUpdate lowers it frame by frame, leaving the object itself enabled.
 */
#include "fishing/hud/RC_InGameTouch.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/Animator.h"
#include "engine/ui/CanvasGroup.h"

namespace Rivercast {

void RC_InGameTouch::Awake() {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    // Otherwise the mark, drawn under the finger, could intercept touches meant for the controls
    // beneath it.
    if (canvasGroup) canvasGroup->blocksRaycasts = false;
    if (!ani) ani = GetComponentInChildren<engine::Animator>(true);
}

void RC_InGameTouch::SetActive(bool active) {
    isActive = active;
    if (active && canvasGroup) canvasGroup->alpha = 1.0f;
}

void RC_InGameTouch::SetPosition(float x, float y, float z) {
    transform().SetPosition(engine::Vector3(x, y, z));
    // Flattened after the world move, because that move can change local z.
    engine::Vector3 local = transform().localPosition();
    local.z = 0.0f;
    transform().SetLocalPosition(local);
    if (ani) ani->Play("Fx_Uiclick");
}

void RC_InGameTouch::LateUpdate() {
    if (isActive || !canvasGroup || canvasGroup->alpha <= 0.0f) return;
    canvasGroup->alpha -= kFadeRate * engine::Time::deltaTime();
    if (canvasGroup->alpha < 0.0f) canvasGroup->alpha = 0.0f;
}

} // namespace Rivercast

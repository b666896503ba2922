/*
 * Plays the clip that leads away from the current state, then flips isOpen to match it.
 */
#include "fishing/hud/RC_InGameItemSlot.h"

#include "engine/motion/Animator.h"
#include "framework/screens/QX_Sound.h"

namespace Rivercast {

void RC_InGameItemSlot::OnBtnOpenClose() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    if (openAni) openAni->Play(isOpen ? "close" : "open");
    isOpen = !isOpen;
}

} // namespace Rivercast

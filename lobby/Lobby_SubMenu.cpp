/*
 * Switches the sub menu panel on and off, and closes it once its fish book button has pushed the
 * collection page.
 */
#include "lobby/Lobby_SubMenu.h"

#include "engine/GameObject.h"
#include "engine/motion/Animator.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_Sound.h"

void Lobby_SubMenu::Show(bool active, bool animate) {
    (void)animate;
    // Activation comes before Play, so the animation starts on an active object.
    gameObject().SetActive(active);
    if (active && animator) animator->Play("btn_sub_on");
}

void Lobby_SubMenu::OnAnimationEvent(const std::string& key) {
    (void)key;
    gameObject().SetActive(false);
}

void Lobby_SubMenu::OnBtnFishBook() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    Rivercast::FlowNavigationHelper::PushPage(Rivercast::ePageUi::Collection_Ui);
    Show(false, false);
}

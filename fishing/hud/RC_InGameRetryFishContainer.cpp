/*
 * Moves the page's fish model under the retry holder and shows it there.
 */
#include "fishing/hud/RC_InGameRetryFishContainer.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "fishing/RC_InGame_Ui.h"

namespace Rivercast {

void RC_InGameRetryFishContainer::Init(RC_InGame_Ui& page) {
    inGame = &page;
    gameObject().SetActive(false);
}

void RC_InGameRetryFishContainer::SetRetryFish() {
    gameObject().SetActive(true);
    if (!inGame || !inGame->fishTransform) return;
    engine::Transform& fish = *inGame->fishTransform;
    // Without a fishParent the model hangs directly under this component. The resets that follow
    // place it at the new parent's origin.
    fish.SetParent(fishParent ? &fishParent->transform() : &transform(), false);
    fish.SetLocalEulerAngles(engine::Vector3());
    fish.SetLocalPosition(engine::Vector3());
    fish.SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
}

// Destroys nothing: the holder is hidden and the model stays its child.
void RC_InGameRetryFishContainer::DestroyFish() { gameObject().SetActive(false); }

} // namespace Rivercast

/*
 * Judges the brake by a random number and keeps the first page bound to it, along with the pin's
 * starting height.
 */
#include "fishing/hud/RC_InGameBrake.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "fishing/RC_InGame_Ui.h"

namespace Rivercast {

void RC_InGameBrake::Init(RC_InGame_Ui& page) {
    if (inGame) return;
    inGame = &page;
    if (pin) pinPosY = pin->transform().localPosition().y;
}

void RC_InGameBrake::SetActive(bool isActive) { gameObject().SetActive(isActive); }

eBrakeResult RC_InGameBrake::GetAreaResult() {
    // Of the 100 whole numbers possible, 41 are Perfect.
    pinValue = static_cast<float>(engine::Random::Range(-50, 50));
    return pinValue >= -20.0f && pinValue <= 20.0f ? eBrakeResult::Perfect : eBrakeResult::Good;
}

} // namespace Rivercast

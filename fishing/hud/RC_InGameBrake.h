#pragma once
// The brake of the runaway step: its result is a random draw.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "fishing/eFightingEvent.h"

namespace engine {
class GameObject;
}

namespace Rivercast {

class RC_InGame_Ui;

class RC_InGameBrake : public engine::Component {
public:
    engine::Ref<RC_InGame_Ui> inGame;
    engine::Ref<engine::GameObject> pin;
    float pinPosY = 0.0f;
    float pinValue = 0.0f; // the last draw

    void Init(RC_InGame_Ui& page);
    void SetActive(bool isActive);
    // A draw of -50 to 49: -20 to 20 is Perfect, the rest Good. The player's
    // timing plays no part and Miss never results.
    eBrakeResult GetAreaResult();
};

} // namespace Rivercast

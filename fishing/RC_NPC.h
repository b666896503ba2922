#pragma once
// The selected partner's figure on the boat: its animation per fight state
// (sunglasses and high five in the intro, ready at the cast, away from the
// bite to the landing, back at the landing). The page binds it at set-up
// and tells it every state.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "fishing/eFightingEvent.h"
#include "fishing/eInGameStatus.h"

namespace engine {
class Animator;
}

namespace Rivercast {

class RC_InGame_Ui;

class RC_NPC : public engine::Component {
public:
    enum class eMotion : int { hiFive = 0, ready = 1, brake = 2, landing = 3, partnerView = 4 };

    engine::Ref<RC_InGame_Ui> inGame;
    int partnerIndex = 0;
    engine::Ref<engine::Animator> partnerAnimator;
    // The animator value sent on the next frame; -1 is none.
    int npcAniValue = -1;
    eInGameStatus nowStatus = eInGameStatus::None;
    eFightingEvent nowFightingEvent = eFightingEvent::None;

    void Init(RC_InGame_Ui& page);
    void ReleaseCharacter();
    void SetActive(bool isActive);
    void SetNpcAniValue(int value) { npcAniValue = value; }
    void SetStatus(eInGameStatus status);
    void SetFightingEvent(eFightingEvent event);

    void Update() override;
};

} // namespace Rivercast

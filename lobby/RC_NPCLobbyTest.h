#pragma once
// A stand-alone partner figure for trying the sit, stand and bend idles
// outside the lobby: at start it sits ("w_sit_standby") and, every 2 to 8
// seconds, asks its animator for the idle of the pose it is in. Its value
// goes out on "NPC_Action" for one frame (0 on the others).
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/motion/Animator.h"

namespace Rivercast {

class RC_NPCLobbyTest : public engine::Component {
public:
    static constexpr float kIdleMinSeconds = 2.0f, kIdleMaxSeconds = 8.0f;

    engine::Ref<engine::Animator> npcAni;
    int npcAniValue = 0; // 0: none
    engine::AnimatorStateInfo animatorStateInfo;
    float lobbyFlowTime = 0.0f;
    float aniIdleTime = 0.0f;

    // Unless set, the animator of "NPC_Test" under the figure.
    void Start() override;
    void Update() override;
    // The pending value; the move states (25, 35, 45) draw a new idle time.
    void SetNpcAniValue(int value);
    void NpcAniPlay(int value);
};

} // namespace Rivercast

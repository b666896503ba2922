/*
 * Each Update reads the animator's current state and, once a randomly drawn wait is over, turns a
 * standby pose into the value of its idle. SetNpcAniValue fills the same npcAniValue slot between
 * updates, and the next Update with an animator sends and clears it. NpcAniPlay goes round that
 * slot and plays a state directly by name.
 */
#include "lobby/RC_NPCLobbyTest.h"

#include <string>

#include "engine/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/ViewNode.h"
#include "framework/QX_Define.h"
#include "framework/QX_Enum.h"

namespace Rivercast {

namespace {
using Npc = Skerry::QX_Enum::eNpcAniValue;
// The enumerator's spelling doubles as the animator state name, for Play as well as for the
// comparison in Update, so renaming one breaks the match with the animator.
std::string Name(Npc v) { return std::string(engine::EnumName(v)); }
} // namespace

void RC_NPCLobbyTest::Start() {
    if (!npcAni)
        if (engine::GameObject* figure = engine::FindChild(gameObject(), "NPC_Test"))
            npcAni = figure->GetComponent<engine::Animator>();
    NpcAniPlay(static_cast<int>(Npc::w_sit_standby));
    aniIdleTime = engine::Random::Range(kIdleMinSeconds, kIdleMaxSeconds);
}

void RC_NPCLobbyTest::Update() {
    engine::Animator* animator = npcAni.get();
    // Without an animator the clock stands still and a pending value stays pending.
    if (!animator) return;
    animatorStateInfo = animator->GetCurrentAnimatorStateInfo(0);
    lobbyFlowTime += engine::Time::deltaTime();
    if (lobbyFlowTime >= aniIdleTime) {
        lobbyFlowTime = 0.0f;
        aniIdleTime = engine::Random::Range(kIdleMinSeconds, kIdleMaxSeconds);
        // In a state other than these three standby poses npcAniValue keeps what was pending, and
        // the next try comes after a full new wait.
        const std::string& state = animatorStateInfo.name;
        if (state == Name(Npc::w_sit_standby)) npcAniValue = static_cast<int>(Npc::w_sit_idle);
        else if (state == Name(Npc::w_stand)) npcAniValue = static_cast<int>(Npc::w_stand_idle);
        else if (state == Name(Npc::w_bend_standby)) npcAniValue = static_cast<int>(Npc::w_bend_idle);
    }
    animator->SetInteger(Skerry::QX_Define::NPC_ACTION, 0);
    animator->SetInteger(Skerry::QX_Define::NPC_ACTION, npcAniValue);
    npcAniValue = 0;
}

void RC_NPCLobbyTest::SetNpcAniValue(int value) {
    npcAniValue = value;
    if (value == static_cast<int>(Npc::w_stand_move) || value == static_cast<int>(Npc::w_bend_move) ||
        value == static_cast<int>(Npc::w_sit_move))
        aniIdleTime = engine::Random::Range(kIdleMinSeconds, kIdleMaxSeconds);
}

void RC_NPCLobbyTest::NpcAniPlay(int value) {
    if (auto* animator = npcAni.get()) animator->Play(Name(static_cast<Npc>(value)));
}

} // namespace Rivercast

#include "fishing/RC_NPC.h"

#include "engine/GameObject.h"
#include "engine/motion/Animator.h"
#include "fishing/RC_InGame_Ui.h"
#include "framework/QX_Define.h"
#include "framework/QX_Enum.h"

namespace Rivercast {

using Skerry::QX_Enum;

void RC_NPC::Init(RC_InGame_Ui& page) {
    inGame = &page;
    if (!partnerAnimator) partnerAnimator = GetComponentInChildren<engine::Animator>(true);
}

void RC_NPC::ReleaseCharacter() {}

void RC_NPC::SetActive(bool isActive) { gameObject().SetActive(isActive); }

void RC_NPC::SetStatus(eInGameStatus status) {
    nowStatus = status;
    switch (status) {
    case eInGameStatus::Fishing_Prepare_Delay:
        SetActive(false);
        SetActive(true);
        if (partnerAnimator) partnerAnimator->Play(engine::EnumName(QX_Enum::eNpcAniValue::stand_glass));
        break;
    case eInGameStatus::Fishing_Sunglasses_Give:
        npcAniValue = static_cast<int>(QX_Enum::eNpcAniValue::stand_glass_give);
        break;
    case eInGameStatus::Cast_ready:
        SetActive(true);
        npcAniValue = static_cast<int>(QX_Enum::eNpcAniValue::stand_basic_loop);
        break;
    case eInGameStatus::Biting:
        SetActive(false);
        break;
    case eInGameStatus::Landing:
        SetActive(true);
        if (partnerAnimator) partnerAnimator->Play(engine::EnumName(QX_Enum::eNpcAniValue::result));
        break;
    default:
        break;
    }
}

void RC_NPC::SetFightingEvent(eFightingEvent event) {
    nowFightingEvent = event;
    if (event == eFightingEvent::RunAway_end) SetActive(false);
}

void RC_NPC::Update() {
    if (!partnerAnimator || !partnerAnimator->isActiveAndEnabled()) return;
    // Through -1, so that a value reaches the animator once.
    partnerAnimator->SetInteger(Skerry::QX_Define::NPC_ACTION, -1);
    partnerAnimator->SetInteger(Skerry::QX_Define::NPC_ACTION, npcAniValue);
    npcAniValue = -1;
}

} // namespace Rivercast

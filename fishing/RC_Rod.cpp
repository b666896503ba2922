#include "fishing/RC_Rod.h"

#include "engine/GameObject.h"
#include "engine/motion/Animator.h"
#include "fishing/InGame_LineRender.h"
#include "fishing/RC_InGame_Ui.h"
#include "framework/QX_Define.h"
#include "framework/QX_Enum.h"

namespace Rivercast {

using Skerry::QX_Enum;

RC_Rod::RC_Rod() = default;
RC_Rod::RC_Rod(const RC_Rod& other) : engine::Component(other) {}

void RC_Rod::Init(RC_InGame_Ui& page) {
    inGame = &page;
    page.SetFrameActor(eInGameFrameOrder::Rod, *this);
    if (!rodAni) rodAni = GetComponentInChildren<engine::Animator>(true);
    if (rodLine) rodLine->Init(page, lineStartPos.get(), *this);
    RefreshAll();
}

void RC_Rod::RefreshAll() {}

void RC_Rod::SetActive(bool isActive) { gameObject().SetActive(isActive); }

void RC_Rod::SetStatus(eInGameStatus status) {
    nowStatus = status;
    auto value = [this](QX_Enum::eRodAniValue v) { rodAniValue = static_cast<int>(v); };
    switch (status) {
    case eInGameStatus::Fishing_Prepare_Delay:
        SetActive(false);
        break;
    case eInGameStatus::Fishing_Sunglasses:
        SetActive(true);
        value(QX_Enum::eRodAniValue::h_sunglasses);
        break;
    case eInGameStatus::Fishing_Hifive:
        value(QX_Enum::eRodAniValue::h_enter_hifive);
        break;
    case eInGameStatus::Cast_ready:
        SetActive(true);
        if (rodLine) rodLine->InitLineInfo();
        value(inGame && inGame->isFromResult ? QX_Enum::eRodAniValue::h_failed_standby
                                             : QX_Enum::eRodAniValue::h_standby_loop);
        break;
    case eInGameStatus::Casting:
        value(QX_Enum::eRodAniValue::h_casting);
        break;
    case eInGameStatus::Bite_ready:
        value(QX_Enum::eRodAniValue::h_casting_loop);
        break;
    case eInGameStatus::Bite_action:
        value(QX_Enum::eRodAniValue::h_bite);
        break;
    case eInGameStatus::Fish_catch:
        if (rodAni) rodAni->Play(engine::EnumName(QX_Enum::eRodAniValue::h_landing));
        break;
    case eInGameStatus::Fish_escape:
        if (rodAni) rodAni->Play(engine::EnumName(QX_Enum::eRodAniValue::h_failed));
        break;
    case eInGameStatus::Landing:
        value(QX_Enum::eRodAniValue::h_standby_loop);
        break;
    default:
        break;
    }
}

void RC_Rod::SetFightingEvent(eFightingEvent event) {
    nowFightingEvent = event;
    if (event == eFightingEvent::Fever_start && rodAni)
        rodAni->Play(engine::EnumName(QX_Enum::eRodAniValue::h_tug_fever_loop));
}

void RC_Rod::InvokeBiteReady(float delay) {
    if (inGame) inGame->SetStepTask(eStepTaskType::InvokeSetBiteReady, delay);
}

void RC_Rod::FrameUpdate() {
    // A value set by SetStatus reaches the animator once, on the next frame.
    if (nowStatus != eInGameStatus::Fish_catch && rodAni) {
        rodAni->SetInteger(Skerry::QX_Define::ROD_ACTION, rodAniValue);
        rodAniValue = 0;
    }
    if (rodLine) rodLine->FrameStep(nowStatus);
}

} // namespace Rivercast

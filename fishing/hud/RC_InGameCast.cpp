/*
 * Runs the cast gauge from its random start to the judged result. SetActive(true) picks the angles
 * and starts the pins, FrameUpdate turns them in opposite senses, and StopMovePin freezes them,
 * judges the gap, stores the result and moves the page on. The gauge stays visible for a moment
 * afterwards, until the delayed InvokeHide switches it off.
 */
#include "fishing/hud/RC_InGameCast.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/Animator.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/hud/RC_InGameNotice_CastResult.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/screens/QX_Sound.h"

namespace Rivercast {

using Skerry::QX_Enum;

RC_InGameCast::RC_InGameCast() { RegisterMethod("InvokeHide", &RC_InGameCast::InvokeHide); }

RC_InGameCast::RC_InGameCast(const RC_InGameCast& other) : engine::Component(other) {}

void RC_InGameCast::Init(RC_InGame_Ui& page) {
    if (inGame) return;
    inGame = &page;
    page.SetFrameActor(eInGameFrameOrder::Cast, *this);
}

void RC_InGameCast::SetActive(bool active) {
    gameObject().SetActive(active);
    isActive = active;
    if (!active) return;
    insidePinValue = static_cast<float>(engine::Random::Range(0, 360));
    outsidePinValue = static_cast<float>(engine::Random::Range(0, 360));
    SetPin();
    // An outer angle of 124 gives 1 and 125 gives -1, so the sense varies from cast to cast.
    pinMoveDirect = static_cast<int>(outsidePinValue) % 2 == 0 ? 1 : -1;
    isPinMove = true;
}

void RC_InGameCast::FrameUpdate() {
    if (!isActive || !isPinMove) return;
    const float step = engine::Time::deltaTime() * static_cast<float>(Skerry::QX_Define::CAST_PIN_MOVE_SPEED) *
                       static_cast<float>(pinMoveDirect);
    // The opposite signs make the gap change at twice the speed of one pin.
    insidePinValue += step;
    outsidePinValue -= step;
    SetPin();
}

void RC_InGameCast::StopMovePin() {
    if (castingEffect) castingEffect->Play("fx_casting");
    // isActive stays true until InvokeHide; this flag alone keeps FrameUpdate from turning the
    // pins after the stop.
    isPinMove = false;
    const eCastResult result = GetAreaResult();
    Skerry::QX_DataManager::Instance().castResult = static_cast<int>(result);
    auto& sound = Skerry::QX_Sound::Instance();
    sound.PlayEffect(QX_Enum::eSound::FX_UI_Pin_Stop);
    if (result == eCastResult::Perfect) sound.PlayEffect(QX_Enum::eSound::FX_Perfect);
    if (result == eCastResult::Good) sound.PlayEffect(QX_Enum::eSound::FX_Good);
    if ((result == eCastResult::Perfect || result == eCastResult::Good) && inGame && inGame->noticeCastResult)
        inGame->noticeCastResult->SetActive(true, result);
    Invoke("InvokeHide", 1.0f);
    if (inGame) inGame->SetStatus(eInGameStatus::Casting);
}

eCastResult RC_InGameCast::AreaResult(float insideZ, float outsideZ) {
    float gap = std::fabs(insideZ - outsideZ);
    // Takes the shorter way round the circle: 350 and 10 degrees differ by 340, which becomes 20
    // and is judged Good.
    if (gap > 180.0f) gap = std::fabs(gap - 360.0f);
    if (gap <= 9.0f) return eCastResult::Perfect;
    if (gap <= 30.0f) return eCastResult::Good;
    return eCastResult::Miss;
}

eCastResult RC_InGameCast::GetAreaResult() const {
    if (!insidePin || !outsidePin) {
        // Without both pin objects the raw angles are judged, and these grow without limit.
        // Wrapping brings them to one turn first: 725 becomes 5 and -30 becomes 330.
        auto wrap = [](float degrees) { return degrees - 360.0f * std::floor(degrees / 360.0f); };
        return AreaResult(wrap(insidePinValue), wrap(outsidePinValue));
    }
    return AreaResult(insidePin->transform().localEulerAngles().z, outsidePin->transform().localEulerAngles().z);
}

void RC_InGameCast::SetPin() {
    if (insidePin) insidePin->transform().SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, insidePinValue));
    if (outsidePin) outsidePin->transform().SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, outsidePinValue));
}

void RC_InGameCast::InvokeHide() { SetActive(false); }

} // namespace Rivercast

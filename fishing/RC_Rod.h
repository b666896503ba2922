#pragma once
// The player's rod in the fishing scene: its animation per fight state, the
// line it carries and the bite-ready step it asks of the page once the line
// has settled. A fight actor: its per-frame work runs in the page's order.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "fishing/InGameFrame.h"
#include "fishing/eFightingEvent.h"
#include "fishing/eInGameStatus.h"

namespace engine {
class Animator;
class Transform;
} // namespace engine

namespace Rivercast {

class RC_InGame_Ui;
class InGame_LineRender;

class RC_Rod : public engine::Component, public IInGameFrameActor {
public:
    RC_Rod();
    RC_Rod(const RC_Rod& other);

    engine::Ref<RC_InGame_Ui> inGame;
    engine::Ref<engine::Animator> rodAni;
    // The animator value sent on the next frame (then back to 0).
    int rodAniValue = 0;
    engine::Ref<engine::Transform> lineStartPos;
    engine::Ref<InGame_LineRender> rodLine;
    eInGameStatus nowStatus = eInGameStatus::None;
    eFightingEvent nowFightingEvent = eFightingEvent::None;

    // Once per scene: binds the page and takes the rod's place in its frame.
    void Init(RC_InGame_Ui& page);
    // Re-dresses the rod after an equipment change.
    void RefreshAll();
    void SetActive(bool isActive);
    void SetStatus(eInGameStatus status);
    void SetFightingEvent(eFightingEvent event);
    // Asks the page for its bite-ready step after `delay` seconds.
    void InvokeBiteReady(float delay);

    void FrameUpdate() override;
};

} // namespace Rivercast

#pragma once
// The ready buttons' entrance at the end of the intro: shown, its
// animation plays, and the animation's end event starts the page's cast
// step. The animation's length is the layout's (`aniLength`).
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Rivercast {

class RC_InGame_Ui;

class RC_InGame_FxReadyButtons : public engine::Component {
public:
    RC_InGame_FxReadyButtons();
    RC_InGame_FxReadyButtons(const RC_InGame_FxReadyButtons& other);

    engine::Ref<RC_InGame_Ui> inGame;
    float aniLength = 1.0f; // seconds, scaled time

    void Init(RC_InGame_Ui& page) { inGame = &page; }
    void SetActive(bool isActive);
    // The animation's end event.
    void OnAniEnd();
};

} // namespace Rivercast

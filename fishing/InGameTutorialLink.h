#pragma once
// The fishing page as the tutorial sees it (ITutorialInGameUi): a component
// beside the page that the page attaches at set-up; it hands itself to the
// tutorial manager and passes the tutorial's asks on to the page.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "missions/tutorial/ITutorialScreens.h"

namespace Rivercast {

class RC_InGame_Ui;

class InGameTutorialLink : public engine::Component, public ITutorialInGameUi {
public:
    // Beside the page (made once), handed to the tutorial; the tutorial
    // panel starts hidden.
    static InGameTutorialLink& Attach(RC_InGame_Ui& page);

    engine::Ref<RC_InGame_Ui> page;

    void SetTutorialInfoActive(bool on) override;
    void SetTutorialConditionCount(int count) override;
    bool IsFighting() const override;
    void StopAllSound() override;
    void DespawnFishMoveWaterEffect() override;
    void AllDeSpawn() override;
    // The fish was lost in the last chapter: fishing starts again at the cast.
    void GoRestart() override;
    void CameraControllerShake(float range, float seconds) override;
};

} // namespace Rivercast

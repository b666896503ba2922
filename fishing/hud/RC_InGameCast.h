#pragma once
// The cast gauge: two pins turning against each other; the player stops
// them and their gap judges the cast (Perfect up to 9 degrees, Good up to
// 30, else Miss). A fight actor: it turns its pins in the page's frame.
#include "engine/Component.h"
#include "engine/EnumText.h"
#include "engine/Ref.h"
#include "fishing/InGameFrame.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace Rivercast {

class RC_InGame_Ui;

enum class eCastResult : int { None = -1, Miss = 0, Good = 1, Perfect = 2 };

class RC_InGameCast : public engine::Component, public IInGameFrameActor {
public:
    RC_InGameCast();
    RC_InGameCast(const RC_InGameCast& other);

    engine::Ref<RC_InGame_Ui> inGame;
    bool isActive = false;
    bool isPinMove = false;
    engine::Ref<engine::GameObject> insidePin, outsidePin;
    engine::Ref<engine::Animator> castingEffect;
    float insidePinValue = 0.0f, outsidePinValue = 0.0f; // degrees, not wrapped
    int pinMoveDirect = 1;

    // Binds the page on the first call and takes the cast gauge's place in
    // its frame.
    void Init(RC_InGame_Ui& page);
    // On show: random starting angles, the turning sense by the outer pin's
    // parity, the pins turning.
    void SetActive(bool active);
    void FrameUpdate() override;
    // The player's stop: the result into QX_DataManager.castResult, its
    // sound and notice, the gauge hidden after 1 s, the page to Casting.
    void StopMovePin();
    eCastResult GetAreaResult() const;
    // The judgement of two pin rotations (0 to 360 degrees as the scene
    // reports them).
    static eCastResult AreaResult(float insideZ, float outsideZ);
    void SetPin();
    void InvokeHide();
};

} // namespace Rivercast

RC_ENUM_TEXT(Rivercast::eCastResult, {Rivercast::eCastResult::None, "None"}, {Rivercast::eCastResult::Miss, "Miss"},
             {Rivercast::eCastResult::Good, "Good"}, {Rivercast::eCastResult::Perfect, "Perfect"});

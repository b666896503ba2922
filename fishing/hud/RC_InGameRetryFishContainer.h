#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace Rivercast {

class RC_InGame_Ui;

// The holder that shows the fish on the result page's retry offer.
class RC_InGameRetryFishContainer : public engine::Component {
public:
    engine::Ref<RC_InGame_Ui> inGame;
    engine::Ref<engine::GameObject> fishParent;

    void Init(RC_InGame_Ui& page);
    // Shows the holder with the page's fish model in it (local reset).
    void SetRetryFish();
    void DestroyFish();
};

} // namespace Rivercast

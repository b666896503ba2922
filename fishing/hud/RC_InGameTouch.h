#pragma once
// The mark under the player's finger while the reel is held: shown at once
// on a press, fading out over 0.2 s after the release (a late update).
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class CanvasGroup;
} // namespace engine

namespace Rivercast {

class RC_InGameTouch : public engine::Component {
public:
    static constexpr float kFadeRate = 5.0f; // alpha per second

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Animator> ani;
    bool isActive = false;

    void Awake() override;
    void SetActive(bool active);
    // At that world point (local z 0), playing "Fx_Uiclick".
    void SetPosition(float x, float y, float z);
    void LateUpdate() override;
};

} // namespace Rivercast

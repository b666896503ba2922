#pragma once
// The tank's touch reactions and the detail's watch mode.
//
// FishTank_FishTouchEvent: from the first TouchMessage that enables it, a
// touch that begins on a swimming fish (a ray from the tank camera through
// the touch, up to 10000 units, against the fish layers) makes it play
// f_aqua_touch with the bubble sound and a bubble effect under the page.
// The fish detail disables it while it is up.
//
// WatchModeViewController: from StartMode to EndMode, a touch that begins
// on the target's collider turns the target with the finger's movement until
// the touch ends; a touch that begins off it turns nothing, even when the
// finger then moves over it.
#include "engine/Component.h"
#include "engine/Layers.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
class Collider;
class Transform;
} // namespace engine

namespace Rivercast {

class FishTank_FishTouchEvent : public engine::Component {
public:
    static constexpr float kMaxDistance = 10000.0f;

    engine::Ref<engine::Camera> _targetCamera;
    unsigned _layerMask = engine::LayerMask::kDefaultRaycastLayers;
    bool _isTouchEnable = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void PlayBubbleEffect(engine::Vector2 touchPos);
};

class WatchModeViewController : public engine::Component {
public:
    engine::Ref<engine::Camera> _targetCamera;
    engine::Ref<engine::Transform> _targetTransform;
    engine::Ref<engine::Collider> _targetCollider;
    float _sensitivity = 1000.0f;
    float _maxDistance = 10000.0f;

    // Null arguments keep what is stored.
    void StartMode(engine::Camera* targetCamera, engine::Transform* targetTrans, engine::Collider* collider);
    void EndMode();
    bool IsWatching() const { return watching_; }
    bool IsTurning() const { return turning_; }

    void Update() override;
    void OnDestroy() override { EndMode(); }

private:
    bool watching_ = false;
    bool turning_ = false;
};

} // namespace Rivercast

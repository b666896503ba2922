#pragma once
// The detail's fish stage: two transform groups (a Move transform with its
// Rotate child) take turns, so that the next fish slides in from the right
// while the last one slides out to the left. A model sits under its group's
// Rotate with the centre of its box collider at the origin (watch mode turns
// the Rotate). While a model slides out the fish cells ignore presses
// (BusyMessage).
#include <deque>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
class Collider;
class Transform;
} // namespace engine

namespace Rivercast {

class RC_FishAni;

class FishTank_FishScrollViewController : public engine::Component {
public:
    struct TransformGroup {
        engine::Ref<engine::Transform> Move;
        engine::Ref<engine::Transform> Rotate;
    };
    static constexpr float MOVE_DISTANCE = 2.0f;

    TransformGroup _first, _second;
    float _fishMoveDuration = 0.4f;
    std::deque<TransformGroup> _transformQueue;
    engine::Ref<engine::Transform> _fishTrans;
    TransformGroup _currentTransGroup;
    std::vector<engine::Ref<engine::Transform>> _spawnedFishList;
    engine::Ref<RC_FishAni> _fishAni;

    void Awake() override;
    void Setup();
    // False (nothing on the stage) when the pool has no model for the fish.
    bool EnterFish(int fishIndex);
    void ExitFish();
    void DestroyFish();
    engine::Collider* GetFishCollider() const;
    // Stands the stage where the camera sees the stage's rectangle, kDepth in
    // front of it, so that a finger on the fish's picture is a ray through the
    // fish; a model unit spans half the rectangle's height.
    static constexpr float kDepth = 50.0f;
    void FitTo(const engine::Camera& camera);
    engine::Transform* RotateTransform() const { return _currentTransGroup.Rotate.get(); }

private:
    void EnsureGroups();
};

} // namespace Rivercast

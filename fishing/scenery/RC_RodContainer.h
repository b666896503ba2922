#pragma once
// The rod-and-reel model of the item screen: the pooled template
// "RodContainer" of the Object pool. Its "RodParent" carries the player's
// figure system; shown the first time, it loads the figure without the hand
// (the item screen shows only rod and reel) and then dresses it with the
// equipped rod, reel and line at every show and refresh. Hiding returns the
// container to its pool, so the page spawns it again when it shows.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Rivercast {

class IReelDistanceReadout;
class PlayerCharacterSystem;

class RC_RodContainer : public engine::Component {
public:
    static constexpr const char* kTemplateName = "RodContainer";

    // The figure's holder, with its PlayerCharacterSystem.
    engine::Ref<engine::Transform> rodParent;
    // Both the figure's base object once loaded.
    engine::Ref<engine::GameObject> rod;
    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<PlayerCharacterSystem> _characterSystem;
    // The readout on the figure's "Canvas" (found at the first refresh).
    engine::Ref<IReelDistanceReadout> reelDistanceInfo;

    RC_RodContainer() = default;
    RC_RodContainer(const RC_RodContainer& other) : engine::Component(other) {}

    // The template, registered with the resources under the Object pool's
    // folder.
    static void RegisterTemplate();
    // A container from the Object pool under `parent` (local reset), not yet
    // shown; null (logged by the pool) when the content lacks the template.
    static RC_RodContainer* Spawn(engine::Transform* parent);

    // Shown: loads the figure the first time, then RefreshAll. Hidden: back
    // to the pool. Either way the object is then shown or hidden.
    void SetActive(bool active);
    // Dresses the figure from the equipment and sets the reel readout up
    // (on for a reel of mesh type 206).
    void RefreshAll();

    void Awake() override;
};

} // namespace Rivercast

#pragma once
// The small distance readout on the reel, for reels that have one (mesh type
// 206): the fish's distance while fighting, 0 at the cast and the escape.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "fishing/scenery/IReelDistanceReadout.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace Rivercast {

class RC_ReelDistanceInfo : public engine::Component, public IReelDistanceReadout {
public:
    static constexpr int kReadoutReelMeshType = 206;

    engine::Ref<engine::GameObject> distanceInfoObj;
    engine::Ref<engine::Text> txtTitle, txtDistance, txtDistanceUnit;
    float distance = 0.0f; // metres
    std::string strUnit;
    // The equipped reel has the readout; a reel without one never shows it.
    bool isActive = false;

    RC_ReelDistanceInfo() = default;
    RC_ReelDistanceInfo(const RC_ReelDistanceInfo& other) : engine::Component(other) {}

    void Init(bool hasReadout) override;
    // Shows the readout (only when the reel has one) or hides it.
    void SetActive(bool shown) override;
    // In metres; nothing on a reel without the readout.
    void SetDistance(float nowDistanceValue);
    // Shows the stored distance again (the unit may have changed).
    void Refresh();
};

} // namespace Rivercast

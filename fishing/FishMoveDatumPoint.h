#pragma once
// The cone, standing at the boat and looking out along its forward axis,
// inside which the hooked fish may swim sideways. The fish asks it whether
// it has left the cone; for tuning it can draw the cone's two edges.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class LineRenderer;
class Transform;
} // namespace engine

namespace Rivercast {

class FishMoveDatumPoint : public engine::Component {
public:
    int limitFishMoveAngle = 20; // half-angle, degrees: 10, 15, 20, 25 or 30
    bool isShowLimitLine = false;
    engine::Ref<engine::Transform> targetL;
    engine::Ref<engine::Transform> targetR;
    engine::Ref<engine::LineRenderer> lineL;
    engine::Ref<engine::LineRenderer> lineR;

    // The edge markers, 400 ahead at the angle's sideways offset (on the
    // centre line for an angle outside the five).
    void Start() override;
    void Update() override;

    // The sideways offset of the markers for a half-angle.
    static float EdgeOffset(int angle);
    // 1 right of the cone, -1 left of it, 0 inside or on an edge.
    int CheckLimitPos(float x, float y, float z) const;
    int CheckLimitPos(engine::Vector3 p) const { return CheckLimitPos(p.x, p.y, p.z); }
    // Point 1 of a line; a line without a second point is given one.
    static void SetLineEnd(engine::LineRenderer& line, float x, float y, float z);
};

} // namespace Rivercast

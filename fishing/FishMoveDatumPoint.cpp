/*
 * Keeps two edge markers on the rim of a horizontal cone and tells callers on which side of it a
 * point lies. Start places the markers from a table of offsets, Update pulls the line ends to them
 * while the lines are shown, and CheckLimitPos works from the angle alone, without the markers.
 */
#include "fishing/FishMoveDatumPoint.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/motion/LineRenderer.h"

namespace Rivercast {

float FishMoveDatumPoint::EdgeOffset(int angle) {
    // Each offset is about 400 x tan(angle), matching the 400 ahead used in Start: 20 degrees
    // gives 145.6, kept as 146.
    switch (angle) {
    case 10: return 70.0f;
    case 15: return 107.0f;
    case 20: return 146.0f;
    case 25: return 187.0f;
    case 30: return 230.0f;
    default: return 0.0f;
    }
}

void FishMoveDatumPoint::Start() {
    const float offset = EdgeOffset(limitFishMoveAngle);
    if (auto* left = targetL.get()) left->SetPosition({-offset, 0.0f, 400.0f});
    if (auto* right = targetR.get()) right->SetPosition({offset, 0.0f, 400.0f});
}

void FishMoveDatumPoint::Update() {
    if (!isShowLimitLine) return;
    if (auto* line = lineL.get(); line && targetL) {
        const auto p = targetL->position();
        SetLineEnd(*line, p.x, p.y, p.z);
    }
    if (auto* line = lineR.get(); line && targetR) {
        const auto p = targetR->position();
        SetLineEnd(*line, p.x, p.y, p.z);
    }
}

// Height is ignored: only local x and z enter the angle. With a limit of 20, local (150, 0, 400)
// is 20.6 degrees and returns 1.
int FishMoveDatumPoint::CheckLimitPos(float x, float y, float z) const {
    const engine::Vector3 local = transform().InverseTransformPoint({x, y, z});
    const float angle = std::atan2(local.x, local.z) * 57.29578f;
    const auto limit = static_cast<float>(limitFishMoveAngle);
    if (angle > limit) return 1;
    if (angle < -limit) return -1;
    return 0;
}

void FishMoveDatumPoint::SetLineEnd(engine::LineRenderer& line, float x, float y, float z) {
    // Index 1 needs two points to exist.
    if (line.positionCount() < 2) line.SetPositionCount(2);
    line.SetPosition(1, {x, y, z});
}

} // namespace Rivercast

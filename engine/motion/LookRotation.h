#pragma once
// The rotation that turns the forward axis (0, 0, 1) to a direction, keeping
// the up axis upright (no roll); identity for a zero direction. Used to aim
// cameras and to turn objects towards a point.
#include <cmath>

#include "engine/Math.h"

namespace engine {

inline Quaternion LookRotation(Vector3 direction) {
    const float m = direction.magnitude();
    if (m <= 1e-6f) return Quaternion::identity();
    const float yaw = std::atan2(direction.x, direction.z) * Mathf::Rad2Deg;
    const float pitch = -std::asin(Mathf::Clamp(direction.y / m, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    return Quaternion::Euler(pitch, yaw, 0.0f);
}

} // namespace engine

/*
 * Finds the nearest enabled collider along a ray by testing the candidates one after another. A
 * box is tested by clipping the ray against its three pairs of planes in local space.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // In the object's local space the box is axis-aligned; the ray maps to a
    // ray whose parameter is still the world distance.
    const Transform& t = transform();
    const Vector3 o = t.InverseTransformPoint(ray.origin);
    // Must stay unnormalised: on an object scaled by 2, d is half as long, which keeps the
    // parameter a world distance.
    const Vector3 d = t.InverseTransformPoint(ray.origin + ray.direction) - o;
    const Vector3 half = size * 0.5f;
    const float lo[3] = {center.x - std::fabs(half.x), center.y - std::fabs(half.y), center.z - std::fabs(half.z)};
    const float hi[3] = {center.x + std::fabs(half.x), center.y + std::fabs(half.y), center.z + std::fabs(half.z)};
    const float origin[3] = {o.x, o.y, o.z};
    const float dir[3] = {d.x, d.y, d.z};
    // Starting at 0 ignores what lies behind the origin and gives 0 for a ray starting inside.
    float enter = 0.0f;
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these planes never crosses them, so it misses unless its origin lies
        // between them.
        if (std::fabs(dir[axis]) < 1e-12f) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return std::nullopt;
            continue;
        }
        float a = (lo[axis] - origin[axis]) / dir[axis];
        float b = (hi[axis] - origin[axis]) / dir[axis];
        // A negative direction meets the high plane first.
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        exit = std::min(exit, b);
        if (enter > exit) return std::nullopt;
    }
    return enter;
}

Vector3 BoxCollider::WorldCenter() const { return transform().TransformPoint(center); }

Transform* RaycastHit::transform() const {
    Collider* c = collider.get();
    return c ? &c->gameObject().transform() : nullptr;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, unsigned layerMask) {
    std::optional<RaycastHit> best;
    for (Collider* c : FindObjectsOfType<Collider>()) {
        if (!c->enabled() || !LayerMask::Contains(layerMask, c->gameObject().layer())) continue;
        const auto distance = c->Intersect(ray);
        if (!distance || *distance > maxDistance) continue;
        // On equal distances the first collider found stays.
        if (best && best->distance <= *distance) continue;
        best = RaycastHit{c, ray.GetPoint(*distance), *distance};
    }
    return best;
}

} // namespace engine

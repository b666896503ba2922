#pragma once
// 3D picking: box colliders on scene objects and a raycast against them. A
// collider counts while it is enabled on an object active in the hierarchy;
// its box (centre and size in the object's local space) follows the object's
// position, rotation and scale. A raycast finds the nearest box that the ray
// enters (or starts in) within the distance, among the layers of the mask.
#include <limits>
#include <optional>

#include "engine/Component.h"
#include "engine/Layers.h"
#include "engine/Math.h"
#include "engine/Ray.h"
#include "engine/Ref.h"

namespace engine {

class Collider : public Component {
public:
    // The distance along the ray at which it enters the collider (0 when it
    // starts inside); none when it misses.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;
    // The world point at the collider's centre.
    virtual Vector3 WorldCenter() const = 0;
};

class BoxCollider : public Collider {
public:
    Vector3 center{0.0f, 0.0f, 0.0f};
    Vector3 size{1.0f, 1.0f, 1.0f};

    std::optional<float> Intersect(const Ray& ray) const override;
    Vector3 WorldCenter() const override;
};

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    float distance = 0.0f;
    Transform* transform() const;
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance among the mask's layers; none when
    // nothing is hit.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             unsigned layerMask = LayerMask::kDefaultRaycastLayers);
};

} // namespace engine

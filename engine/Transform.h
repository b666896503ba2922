#pragma once
// Position, rotation, scale and the parent-child tree of a scene object. Each
// GameObject has exactly one Transform, which lives and dies with it. World
// values compose the parents' (scale per axis; skew from rotated non-uniform
// scales is not modelled).
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class GameObject;
namespace detail {
class World;
}

class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }
    const std::shared_ptr<detail::Liveness>& liveness() const;

    // Hierarchy. Children are in sibling order and include inactive ones.
    Transform* parent() const { return parent_; }
    // Moving under a descendant of itself or under a removed object is refused
    // with std::invalid_argument; a removed object itself stays where it is.
    // With worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    // std::out_of_range for an index outside [0, childCount).
    Transform& GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path of names "a/b/c"; inactive ones too.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const; // true for itself too
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index); // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Local values (relative to the parent).
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 v) { localPosition_ = v; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { localRotation_ = q.normalized(); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 deg) { localRotation_ = Quaternion::Euler(deg); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 v) { localScale_ = v; }

    // World values.
    Vector3 position() const;
    void SetPosition(Vector3 v);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    void Translate(Vector3 worldOffset) { SetPosition(position() + worldOffset); }

private:
    friend class GameObject;
    friend class detail::World;
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
};

} // namespace engine

/*
 * Implements object lookup, the free functions for destroying and copying, and the transform
 * hierarchy. Work that touches ownership or lifecycle is handed to the world, while the parent and
 * child links are kept here. A transform stores local values, and world values are computed on
 * demand by walking up the parents. Root objects have no parent list, so their sibling order lives
 * in the root list of their scene, and reparenting ends by telling the world.
 */
#include "engine/GameObject.h"

#include <stdexcept>

#include "engine/SceneManager.h"
#include "engine/World.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) { return detail::TheWorld().NewObject(std::move(name), nullptr); }

namespace {
// Persistent scenes come last, so a name in an ordinary scene wins over the same name among kept
// objects.
std::vector<const detail::SceneData*> ScenesInOrder(const detail::World& w) {
    std::vector<const detail::SceneData*> order;
    for (const auto& s : w.scenes)
        if (!s.persistent) order.push_back(&s);
    for (const auto& s : w.scenes)
        if (s.persistent) order.push_back(&s);
    return order;
}

// Depth-first search with the parent before its children. An inactive object ends the search of
// its branch, since nothing below it can be active in the hierarchy.
GameObject* FindByName(GameObject& go, std::string_view name) {
    if (!go.activeInHierarchy()) return nullptr;
    if (go.name() == name) return &go;
    for (Transform* child : go.transform().children())
        if (GameObject* found = FindByName(child->gameObject(), name)) return found;
    return nullptr;
}
} // namespace

// The form of the text decides the search: "Door" looks through whole trees, "/Door" matches roots
// alone, and "House/Door" takes a root named "House" and hands "Door" to Transform::Find.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    const detail::World& w = detail::TheWorld();
    const bool rooted = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (rooted) nameOrPath.remove_prefix(1);
    const auto slash = nameOrPath.find('/');
    for (const detail::SceneData* s : ScenesInOrder(w)) {
        for (GameObject* root : s->roots) {
            if (slash == std::string_view::npos && !rooted) {
                if (GameObject* found = FindByName(*root, nameOrPath)) return found;
                continue;
            }
            if (!root->activeInHierarchy() || root->name() != nameOrPath.substr(0, slash)) continue;
            if (slash == std::string_view::npos) return root;
            Transform* t = root->transform().Find(nameOrPath.substr(slash + 1));
            // An inactive match does not end the search, and a later root of the same name may
            // still supply an active one.
            if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
        }
    }
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (!alive()) return;
    detail::TheWorld().SetActive(*this, active);
}

Scene GameObject::scene() const { return detail::World::MakeScene(detail::TheWorld().SceneOf(*this)); }

void GameObject::Attach(std::unique_ptr<Component> component, detail::CloneFn cloner, unsigned char lifecycle) {
    detail::TheWorld().Attach(*this, std::move(component), cloner, lifecycle);
}

// ---------------------------------------------------------------- free functions

void Destroy(GameObject* object, float delay) {
    if (object) detail::TheWorld().DestroyLater(object, true, delay);
}
void Destroy(Component* component, float delay) {
    if (component) detail::TheWorld().DestroyLater(component, false, delay);
}
void DestroyImmediate(GameObject* object) {
    if (object) detail::TheWorld().RemoveObject(*object);
}
void DestroyImmediate(Component* component) {
    if (component) detail::TheWorld().RemoveComponent(*component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (object && object->alive()) detail::TheWorld().KeepOnLoad(*object);
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    // Throws instead of returning null, because the component form of Instantiate uses the result
    // unchecked.
    if (!original.alive()) throw std::logic_error("Instantiate of a destroyed object");
    return detail::TheWorld().Clone(original, parent);
}

namespace detail {
Component* FindFirstComponent(bool includeInactive, ComponentMatch match) {
    // Slots in the component list can be null, so the pointer is tested before anything else.
    for (Component* c : TheWorld().components)
        if (c && World::Findable(*c, includeInactive) && match(*c)) return c;
    return nullptr;
}

void CollectComponents(bool includeInactive, ComponentMatch match, std::vector<Component*>& out) {
    for (Component* c : TheWorld().components)
        if (c && World::Findable(*c, includeInactive) && match(*c)) out.push_back(c);
}
} // namespace detail

// ---------------------------------------------------------------- transform

const std::shared_ptr<detail::Liveness>& Transform::liveness() const { return owner_->liveness(); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Setting the same parent again changes nothing, the sibling position included.
    if (parent == parent_ || !owner_->alive()) return;
    // The walk starts at the new parent itself, so parenting to oneself is caught too. A cycle
    // would make the upward walks in position() and root() endless.
    for (Transform* t = parent; t; t = t->parent_)
        if (t == this) throw std::invalid_argument("SetParent: the new parent is the object itself or one of its children");
    if (parent && !parent->owner_->alive()) throw std::invalid_argument("SetParent: the new parent is destroyed");
    // World values are computed through the parent chain, so they must be read before parent_
    // changes.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    Transform* old = parent_;
    if (old) std::erase(old->children_, this);
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // World scale 4 under a parent of scale 2 gives local scale 2. On an axis where the
        // parent's scale is 0 the world value is kept as the local one.
        const Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    // Comes last, when the links and local values are settled. The old parent is null if the
    // object was a root.
    detail::TheWorld().OnReparented(*owner_, old);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range("Transform::GetChild: index out of range");
    return *children_[static_cast<std::size_t>(index)];
}

// Each path part is matched against direct children, inactive ones included. The first child with
// the name is taken without going back: if two children are called "A", "A/B" looks under the
// first alone.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (true) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_)
            if (child->owner_->name() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        if (slash == std::string_view::npos) return const_cast<Transform*>(next);
        current = next;
        path.remove_prefix(slash + 1);
    }
}

// A transform counts as a child of itself here.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

namespace {
std::vector<GameObject*>* RootList(GameObject& go) {
    detail::World& w = detail::TheWorld();
    detail::SceneData* s = w.FindScene(w.SceneOf(go));
    return s ? &s->roots : nullptr;
}

// A missing item also gives 0, so the result does not tell "first" from "absent".
template <class List, class T>
int IndexIn(const List& list, T item) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == item) return static_cast<int>(i);
    return 0;
}

// The index is clamped after the item is taken out: in a list of 4, index 9 becomes 3, which is
// the end. Negative indexes become 0.
template <class List, class T>
void MoveTo(List& list, T item, int index) {
    std::erase(list, item);
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
}
} // namespace

int Transform::GetSiblingIndex() const {
    if (parent_) return IndexIn(parent_->children_, this);
    auto* roots = RootList(*owner_);
    return roots ? IndexIn(*roots, owner_) : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!owner_->alive()) return;
    if (parent_) {
        MoveTo(parent_->children_, this, index);
    } else if (auto* roots = RootList(*owner_)) {
        MoveTo(*roots, owner_, index);
    }
}

void Transform::SetAsLastSibling() {
    // The count includes this transform, so it lies one past the last position once MoveTo has
    // removed it, and the clamp there brings it back.
    const int last = parent_ ? parent_->childCount() : [this] {
        auto* roots = RootList(*owner_);
        return roots ? static_cast<int>(roots->size()) : 0;
    }();
    SetSiblingIndex(last);
}

// Nothing is cached: each call recurses to the root, so the cost grows with depth.
Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 v) { localPosition_ = parent_ ? parent_->InverseTransformPoint(v) : v; }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// Normalizing keeps rounding errors from building up over repeated sets.
void Transform::SetRotation(Quaternion q) {
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
}

// Multiplies scales axis by axis and leaves rotation out, so under rotated, unevenly scaled
// parents it is an approximation.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// Scales, then rotates, then moves. At position (10,0,0) with scale 2 and no rotation, local
// (1,0,0) becomes (12,0,0).
Vector3 Transform::TransformPoint(Vector3 local) const {
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

// Undoes TransformPoint in reverse order. An axis with scale 0 has no inverse and yields 0, unlike
// in SetParent, where the value is kept.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 rel = Quaternion::Inverse(rotation()) * (world - position());
    const Vector3 s = lossyScale();
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(rel.x, s.x), div(rel.y, s.y), div(rel.z, s.z)};
}

} // namespace engine

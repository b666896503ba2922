#pragma once
// Scene objects. The engine owns every GameObject and Component; code keeps
// them through engine::Ref and never holds a raw pointer past the call that
// got it.
//
// Destruction:
//   Destroy(x, delay = 0)  removes x in the destruction stage of the first
//                          frame whose scaled time has reached the call's time
//                          plus delay; until then x is present and live (but
//                          after Destroy without delay, components that have
//                          not started yet never get Start).
//   DestroyImmediate(x)    removes x at once.
// Removal runs OnDisable and OnDestroy (children before parents; within an
// object OnDisable of all components, then OnDestroy of all), ends the
// routines and timed calls, and from then on every Ref to x (and, for an
// object, to its children, components and transform) reads as empty. The
// memory itself is released at the end of the frame, so code still running in
// a removed component does not touch freed memory; a destructor that removes
// another object (a helper it owns) is fine, that object's memory goes in the
// same release.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    // A new active object at the root of the active scene (of the scene being
    // built while a scene builder runs). Never null.
    static GameObject* Create(std::string name = "GameObject");
    // The first object active in the hierarchy with that name, or the object
    // at the path "root/child/grandchild"; null when none.
    static GameObject* Find(std::string_view nameOrPath);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // The object's layer, 0 to 31 (engine/Layers.h names them); copies keep it.
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene scene() const;

    // Constructs a T on this object. Awake and OnEnable run at once when the
    // object is active in the hierarchy. Never null.
    template <class T, class... Args>
        requires std::is_base_of_v<Component, T>
    T* AddComponent(Args&&... args) {
        detail::CloneFn cloner = nullptr;
        if constexpr (std::is_copy_constructible_v<T>)
            cloner = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component), cloner, detail::LifecycleMask<T>());
        return raw;
    }

    // The first live component of type T (or derived), else null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    template <class T>
    T* GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    // This object first, then its descendants depth first in sibling order;
    // inactive objects only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitTree(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) found.push_back(t);
            return false;
        });
        return found;
    }
    // This object first, then its parents up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    std::size_t componentCount() const { return components_.size(); }
    Component& GetComponentAt(std::size_t index) const { return *components_.at(index); }

private:
    friend class detail::World;
    friend class Transform;
    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> component, detail::CloneFn cloner, unsigned char lifecycle);
    // Pre-order over this object and its descendants until visit returns true.
    template <class F>
    bool VisitTree(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy_) return false;
        if (visit(*this)) return true;
        for (const Transform* child : transform_.children())
            if (child->gameObject().VisitTree(includeInactive, visit)) return true;
        return false;
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    int sceneHandle_ = 0;        // meaningful on roots; children follow their root
    std::size_t worldIndex_ = 0; // index in the world's object list
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool doomed_ = false; // Destroy without delay called; removal pending
};

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        const GameObject& go = t->gameObject();
        if (!includeInactive && !go.activeInHierarchy_) continue;
        if (T* found = go.GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

// Null is ignored, as is an object or component already being removed.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
template <class T>
void Destroy(const Ref<T>& ref, float delay = 0) {
    Destroy(ref.get(), delay);
}
template <class T>
void DestroyImmediate(const Ref<T>& ref) {
    DestroyImmediate(ref.get());
}

// Keeps the object's root (and so the object) when a scene is loaded singly.
void DontDestroyOnLoad(GameObject* object);

// A deep copy of the object and its children, named "<name>(Clone)", under
// `parent` (local values kept) or at the root of the active scene. Components
// are copied with their copy constructors; a component type that cannot be
// copied makes the call throw std::logic_error, before anything is made. The
// tree is copied as it was before the call, so `parent` may be the original
// or lie under it. When a copy constructor throws, the exception passes on
// and nothing of the copy remains (none of its components woke). References
// a component holds are copied as they are (they still point at the
// original's objects).
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T& original, Transform* parent = nullptr) {
    const GameObject& source = original.gameObject();
    std::size_t index = 0;
    while (&source.GetComponentAt(index) != &original) ++index;
    GameObject* copy = Instantiate(source, parent);
    return dynamic_cast<T*>(&copy->GetComponentAt(index));
}

namespace detail {
using ComponentMatch = bool (*)(const Component&);
Component* FindFirstComponent(bool includeInactive, ComponentMatch match);
void CollectComponents(bool includeInactive, ComponentMatch match, std::vector<Component*>& out);
} // namespace detail

// Components of the loaded scenes (the kept objects included), in creation
// order; without includeInactive only those on objects active in the hierarchy.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return dynamic_cast<T*>(detail::FindFirstComponent(
        includeInactive, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }));
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<Component*> all;
    detail::CollectComponents(includeInactive, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
                              all);
    std::vector<T*> found;
    found.reserve(all.size());
    for (Component* c : all) found.push_back(dynamic_cast<T*>(c));
    return found;
}

} // namespace engine

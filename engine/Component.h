#pragma once
// The base of every behaviour attached to a scene object.
//
// Lifecycle (all called by the engine, on the main thread):
//   Awake       at once in AddComponent when the object is active in the
//               hierarchy (else at its first activation); for objects made by
//               a scene or template builder, after the builder has finished.
//   OnEnable    right after Awake, and whenever the component becomes enabled
//               on an active object.
//   Start       before the component's first Update: in the first update
//               stage that begins after it was added and finds it enabled on
//               an active object.
//   FixedUpdate, Update, LateUpdate   per frame, see Engine::Frame.
//   OnDisable   when it stops being enabled on an active object (also before
//               OnDestroy).
//   OnDestroy   when it is removed, if it was ever awake.
//   OnApplicationPause(paused)   Engine::SetApplicationPaused.
// The engine makes no per-frame call to a class that does not declare
// FixedUpdate, Update or LateUpdate; it can tell only for public members, so
// a private override is always called (which just costs the call).
//
// Routines end when the component is destroyed or its object stops being
// active in the hierarchy; disabling only the component does not end them.
// Its routines awaited by other components' routines end when it is destroyed
// (see Routine.h).
// Timed calls end only when the component is destroyed or they are cancelled.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Component;

namespace detail {
class World;
using CloneFn = std::unique_ptr<Component> (*)(const Component&);
enum LifecycleBits : unsigned char { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };
struct NamedMethod {
    std::string name;
    std::function<void(Component&)> call;
};
struct NamedRoutine {
    std::string name;
    std::function<Routine(Component&)> make;
};
template <class T>
consteval unsigned char LifecycleMask();
} // namespace detail

class Component : public Object {
public:
    Component() = default;
    // Copies the settings and the registered method tables, not the engine's
    // bookkeeping; used when a scene object is cloned.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Whether Start has run (a component's Update never runs before it).
    bool started() const { return started_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Components of this component's object and its relatives (GameObject.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Runs the routine at once up to its first wait. On an object that is not
    // active in the hierarchy (or a component being destroyed) it logs an
    // error and returns an empty handle without running it.
    RoutineHandle StartCoroutine(Routine routine);
    // A routine registered with RegisterRoutine; an unknown name logs an error
    // and returns an empty handle.
    RoutineHandle StartCoroutine(const std::string& methodName);
    // Safe from inside the routine itself: it ends at its next wait.
    void StopCoroutine(const RoutineHandle& routine);
    // Ends the routines this component started by that name.
    void StopCoroutine(const std::string& methodName);
    void StopAllCoroutines();

    // Timed calls of registered methods, in scaled time. An unknown name logs
    // an error and schedules nothing; a repeat rate <= 0 likewise.
    void Invoke(const std::string& methodName, float delay);
    void InvokeRepeating(const std::string& methodName, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& methodName);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& methodName) const;

protected:
    // Register in the constructor. Member pointers survive cloning; a plain
    // function is copied as it is, so it must not capture `this`.
    template <class T>
        requires std::is_base_of_v<Component, T>
    void RegisterMethod(std::string name, void (T::*method)()) {
        RegisterMethodImpl(std::move(name), [method](Component& c) { (static_cast<T&>(c).*method)(); });
    }
    void RegisterMethod(std::string name, std::function<void()> method);
    template <class T>
        requires std::is_base_of_v<Component, T>
    void RegisterRoutine(std::string name, Routine (T::*method)()) {
        RegisterRoutineImpl(std::move(name), [method](Component& c) { return (static_cast<T&>(c).*method)(); });
    }
    void RegisterRoutine(std::string name, std::function<Routine()> factory);

private:
    friend class GameObject;
    friend class detail::World;

    void RegisterMethodImpl(std::string name, std::function<void(Component&)> call);
    void RegisterRoutineImpl(std::string name, std::function<Routine(Component&)> make);

    // Engine bookkeeping. The flags the per-frame loops read come first, in
    // the cache line of the object's header.
    bool updatable_ = false; // started, enabled, not being removed, object active
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false; // OnEnable told, OnDisable not yet
    bool destroying_ = false;
    bool doomed_ = false; // Destroy without delay called; removal pending
    bool pendingStart_ = false;
    unsigned char lifecycle_ = 0;
    GameObject* gameObject_ = nullptr;
    std::vector<detail::NamedMethod> methods_;
    std::vector<detail::NamedRoutine> routines_;
    detail::CloneFn cloner_ = nullptr;
    std::size_t slot_ = 0;                 // index in the world's list of all components
    std::size_t stageSlot_[3] = {0, 0, 0}; // indexes in the per-stage lists
    std::size_t startSlot_ = 0;            // index in the list waiting for Start
    int routineCount_ = 0;                 // live routines owned
    int invokeCount_ = 0;                  // pending timed calls
    int framesElsewhere_ = 0;              // frames of its routines running in others' routines
};

namespace detail {
// Which per-frame calls T declares (an inaccessible one counts as declared).
template <class T>
consteval unsigned char LifecycleMask() {
    unsigned char mask = 0;
    if constexpr (requires { &T::Update; }) {
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kUpdate;
    } else {
        mask |= kUpdate;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kLateUpdate;
    } else {
        mask |= kLateUpdate;
    }
    if constexpr (requires { &T::FixedUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kFixedUpdate;
    } else {
        mask |= kFixedUpdate;
    }
    return mask;
}
} // namespace detail

} // namespace engine

#include "engine/GameObject.h"

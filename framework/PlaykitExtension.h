#pragma once
// Small helpers the whole client calls: callbacks and subscriptions that may
// be absent, routines, colours, transforms, screen widgets, components,
// dictionaries and sequences.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/reactive/Disposable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Skerry {

class PlaykitExtension {
public:
    // Invokes the callback with the arguments when it exists.
    template <class... P, class... A>
    static void CallSafe(const std::function<void(P...)>& callback, A&&... args) {
        if (callback) callback(std::forward<A>(args)...);
    }
    // Disposes the subscription when it exists.
    static void DisposeSafe(const engine::Disposable* disposable) {
        if (disposable) disposable->Dispose();
    }
    static void DisposeSafe(const engine::Disposable& disposable) { disposable.Dispose(); }
    static void DisposeSafe(const std::optional<engine::Disposable>& disposable) {
        if (disposable) disposable->Dispose();
    }
    template <class D>
    static void DisposeSafe(const std::shared_ptr<D>& disposable) {
        if (disposable) disposable->Dispose();
    }
    // Stops the routine on the component that runs it, when both exist.
    static void StopStepTaskSafe(const engine::RoutineHandle& routine, engine::Component* owner) {
        if (routine && owner) owner->StopCoroutine(routine);
    }
    // std::invalid_argument when the value is null.
    template <class T>
    static T CheckNotNull(const engine::Component*, T value) {
        if (!value) throw std::invalid_argument("the value must not be null");
        return value;
    }

    // Colours: "#RRGGBB" of the clamped channels (alpha ignored).
    static std::string ToRGBHex(engine::Color c);
    static std::uint8_t ToByte(float f) { return static_cast<std::uint8_t>(engine::Mathf::Clamp01(f) * 255.0f); }

    static engine::Transform& SetLocalPositionX(engine::Transform& t, float x);
    static engine::RectTransform& SetLocalPositionX(engine::RectTransform& t, float x);
    static engine::Transform& SetLocalPositionY(engine::Transform& t, float y);
    static engine::Transform& SetLocalPositionZ(engine::Transform& t, float z);
    // Child of the parent at local position zero, identity rotation, scale one.
    static engine::Transform& SetParentLocalReset(engine::Transform& t, engine::Transform* parent);
    static engine::Vector2 FilterXY(engine::Vector3 v) { return {v.x, v.y}; }
    static engine::Vector2 FilterXZ(engine::Vector3 v) { return {v.x, v.z}; }
    static engine::Vector2 FilterYZ(engine::Vector3 v) { return {v.y, v.z}; }
    static void SetAlpha(engine::Graphic& image, float alpha) { image.color.a = alpha; }
    // The nearest canvas among the widget and its ancestors, or null.
    static engine::Canvas* GetCanvas(const engine::RectTransform& t) {
        return t.GetComponentInParent<engine::Canvas>(true);
    }
    // The size of that canvas's rectangle; zero without one.
    static engine::Vector2 GetCanvasSize(const engine::RectTransform& t);
    // One entry per trigger kind, holding every callback added for it.
    static void AddTrigger(engine::EventTrigger& trigger, engine::EventTriggerType type,
                           std::function<void(engine::PointerEventData&)> callback);

    template <class T>
    static T* AddOrGetComponent(engine::GameObject& object) {
        if (T* found = object.GetComponent<T>()) return found;
        return object.AddComponent<T>();
    }
    template <class T>
    static T* GetOrAddComponent(const engine::Component& component) {
        return AddOrGetComponent<T>(component.gameObject());
    }

    // Dictionaries.
    template <class Map, class K, class F>
    static auto& GetOrAdd(Map& map, const K& key, F&& factory) {
        auto found = map.find(key);
        if (found == map.end()) found = map.emplace(key, factory()).first;
        return found->second;
    }
    template <class Map, class K, class V>
    static void SetOrAdd(Map& map, const K& key, V&& value) {
        map.insert_or_assign(key, std::forward<V>(value));
    }
    template <class Map, class K, class V>
    static typename Map::mapped_type GetValue(const Map& map, const K& key, V&& defaultValue, bool logWarning = false) {
        (void)logWarning;
        const auto found = map.find(key);
        return found == map.end() ? typename Map::mapped_type(std::forward<V>(defaultValue)) : found->second;
    }

    // Comparisons and sequences.
    template <class T>
    static bool IsBetween(const T& x, const T& a, const T& b) {
        return !(x < a) && !(b < x);
    }
    template <class T>
    static bool IsBetweenThan(const T& x, const T& a, const T& b) {
        return a < x && x < b;
    }
    template <class S>
    static bool IsNullOrEmpty(const S* sequence) {
        return !sequence || std::empty(*sequence);
    }
    template <class S>
    static bool IsNullOrEmpty(const std::shared_ptr<S>& sequence) {
        return IsNullOrEmpty(sequence.get());
    }
    template <class C>
    static bool IsEmpty(const C& collection) {
        return std::size(collection) == 0;
    }
    template <class S, class A>
    static void ForEach(const S& sequence, A&& action) {
        for (const auto& item : sequence) action(item);
    }
    // A shuffled copy (Fisher-Yates from the back); the input is unchanged.
    template <class S>
    static auto Shuffle(const S& sequence) {
        std::vector<std::decay_t<decltype(*std::begin(sequence))>> list(std::begin(sequence), std::end(sequence));
        for (size_t n = list.size(); n >= 2; --n) {
            const size_t i = std::uniform_int_distribution<size_t>(0, n - 1)(rng());
            std::swap(list[i], list[n - 1]);
        }
        return list;
    }

    // The generator of Shuffle, seeded by the system at first use.
    static std::mt19937& rng();
};

} // namespace Skerry

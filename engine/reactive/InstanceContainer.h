#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A type-keyed container of single instances: a type is registered (with its
// parameterless constructor, or a factory, or an instance made elsewhere),
// its instance is made on the first lookup and the same one is returned until
// the container is reset. Looking up a type that was never registered is a
// broken invariant of the caller and throws std::out_of_range.
class InstanceContainer {
public:
    // Registers T, made by its parameterless constructor on first lookup.
    // Registering a type again keeps the existing registration.
    template <class T>
    void Register() {
        Register<T>([] { return std::make_shared<T>(); });
    }
    template <class T>
    void Register(std::function<std::shared_ptr<T>()> factory) {
        auto key = std::type_index(typeid(T));
        if (slots_.count(key)) return;
        Slot slot;
        slot.factory = [factory = std::move(factory)]() -> std::shared_ptr<void> { return factory(); };
        slots_.emplace(key, std::move(slot));
        order_.push_back(key);
    }
    // Registers T with an instance made elsewhere.
    template <class T>
    void Register(std::shared_ptr<T> instance) {
        auto key = std::type_index(typeid(T));
        if (slots_.count(key)) return;
        Slot slot;
        slot.instance = std::move(instance);
        slots_.emplace(key, std::move(slot));
        order_.push_back(key);
    }

    template <class T>
    bool IsRegistered() const {
        return slots_.count(std::type_index(typeid(T))) != 0;
    }
    // Whether T's instance has been made already.
    template <class T>
    bool IsCreated() const {
        auto it = slots_.find(std::type_index(typeid(T)));
        return it != slots_.end() && it->second.instance != nullptr;
    }

    // T's instance, made now when this is the first lookup.
    template <class T>
    std::shared_ptr<T> GetInstance() {
        auto it = slots_.find(std::type_index(typeid(T)));
        if (it == slots_.end())
            throw std::out_of_range(std::string("type not registered in the container: ") + typeid(T).name());
        if (!it->second.instance) {
            auto made = it->second.factory();
            // The factory may have reset or changed the container meanwhile.
            auto again = slots_.find(std::type_index(typeid(T)));
            if (again == slots_.end())
                throw std::out_of_range(std::string("type unregistered while being made: ") + typeid(T).name());
            if (!again->second.instance) again->second.instance = std::move(made);
            return std::static_pointer_cast<T>(again->second.instance);
        }
        return std::static_pointer_cast<T>(it->second.instance);
    }

    template <class T>
    void Unregister() {
        auto key = std::type_index(typeid(T));
        if (slots_.erase(key)) std::erase(order_, key);
    }

    // Forgets every registration and every instance.
    void Reset() {
        slots_.clear();
        order_.clear();
    }

    // The registered types, in registration order.
    const std::vector<std::type_index>& RegisteredTypes() const { return order_; }

private:
    struct Slot {
        std::function<std::shared_ptr<void>()> factory;
        std::shared_ptr<void> instance;
    };
    std::unordered_map<std::type_index, Slot> slots_;
    std::vector<std::type_index> order_;
};

} // namespace engine

#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {

// Who receives messages on a Messenger: an identity (for Unregister) and a
// way to tell whether it still exists. The bus holds recipients weakly: a
// recipient that no longer exists is skipped and forgotten, never called.
class MessageRecipient {
public:
    // A shared object: alive while any owner holds it.
    template <class T>
    MessageRecipient(const std::shared_ptr<T>& object) // NOLINT: implicit on purpose
        : identity_(object.get()), alive_([weak = std::weak_ptr<T>(object)] { return !weak.expired(); }) {}
    // A scene object or component: alive until the engine removes it.
    // Any other object: the bus cannot see its end, so it must unregister
    // itself before it goes.
    template <class T>
        requires(!std::is_same_v<std::remove_cv_t<T>, void>)
    MessageRecipient(T* object) // NOLINT: implicit on purpose
        : identity_(object), alive_(nullptr) {
        if constexpr (std::is_base_of_v<Object, T>)
            if (object)
                alive_ = [life = std::weak_ptr<const detail::Liveness>(object->liveness())] {
                    auto l = life.lock();
                    return l && l->alive;
                };
    }
    template <class T>
    MessageRecipient(const Ref<T>& ref) // NOLINT: implicit on purpose
        : identity_(ref.get()), alive_([ref] { return ref.get() != nullptr; }) {}
    // An identity with a liveness test of the caller's own (engine::Ref
    // handles of scene objects and components).
    MessageRecipient(const void* identity, std::function<bool()> alive)
        : identity_(identity), alive_(std::move(alive)) {}

    const void* Identity() const { return identity_; }
    bool IsAlive() const { return !alive_ || alive_(); }

private:
    const void* identity_;
    std::function<bool()> alive_;
};

// The typed message bus: recipients register an action per message type;
// Send calls, in registration order, the actions registered for exactly that
// type at the moment the send began. Registering or unregistering during a
// send is safe: an action unregistered midway is not called, one registered
// midway waits for the next send. A recipient that no longer exists is
// skipped. The process-wide bus is Default(); engine::Statics::ResetAll()
// empties it.
class Messenger {
public:
    static Messenger& Default();

    template <class TMessage>
    void Register(const MessageRecipient& recipient, std::function<void(const TMessage&)> action) {
        auto entry = std::make_shared<Entry>();
        entry->recipient = recipient;
        entry->action = std::make_shared<std::function<void(const TMessage&)>>(std::move(action));
        routes_[std::type_index(typeid(TMessage))].push_back(std::move(entry));
    }

    template <class TMessage>
    void Send(const TMessage& message) {
        auto it = routes_.find(std::type_index(typeid(TMessage)));
        if (it == routes_.end()) return;
        auto snapshot = it->second;
        bool pruned = false;
        for (const auto& entry : snapshot) {
            if (entry->removed) continue;
            if (!entry->recipient.IsAlive()) {
                entry->removed = true;
                pruned = true;
                continue;
            }
            auto action = std::static_pointer_cast<std::function<void(const TMessage&)>>(entry->action);
            if (*action) (*action)(message);
        }
        if (pruned) Compact();
    }

    // Every registration of the recipient, for every message type.
    void Unregister(const MessageRecipient& recipient);
    // The recipient's registrations for one message type.
    template <class TMessage>
    void Unregister(const MessageRecipient& recipient) {
        auto it = routes_.find(std::type_index(typeid(TMessage)));
        if (it == routes_.end()) return;
        RemoveFrom(it->second, recipient.Identity());
    }

    // Whether any live recipient listens to TMessage.
    template <class TMessage>
    bool HasRecipients() const {
        auto it = routes_.find(std::type_index(typeid(TMessage)));
        if (it == routes_.end()) return false;
        for (const auto& e : it->second)
            if (!e->removed && e->recipient.IsAlive()) return true;
        return false;
    }

    // Forgets every registration.
    void Reset();

private:
    struct Entry {
        MessageRecipient recipient{nullptr, nullptr};
        std::shared_ptr<void> action;
        bool removed = false;
    };
    using Route = std::vector<std::shared_ptr<Entry>>;

    static void RemoveFrom(Route& route, const void* identity);
    void Compact();

    std::unordered_map<std::type_index, Route> routes_;
};

} // namespace engine

#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/reactive/Observable.h"
#include "engine/reactive/ObserverList.h"

namespace engine {

// The typed publish/subscribe broker: Publish<T> sends a message record to
// every current receiver of T; Receive<T> is the stream of those messages.
// Message types are keyed by their exact type. The process-wide broker is
// Default(); engine::Statics::ResetAll() gives it a fresh set of channels, so
// subscriptions made before the reset hear nothing more.
class MessageBroker {
public:
    static MessageBroker& Default();

    template <class T>
    void Publish(const T& message) {
        auto it = channels_.find(std::type_index(typeid(T)));
        if (it == channels_.end()) return;
        // Held here: a receiver may reset the broker while it is called.
        auto list = std::static_pointer_cast<ObserverList<T>>(it->second);
        list->Next(message);
    }

    template <class T>
    Observable<T> Receive() {
        auto list = Channel<T>();
        return Observable<T>([list](Observer<T> o) { return list->Add(std::move(o)); });
    }

    // Forgets every channel; existing subscriptions are dropped without a call.
    void Clear();

private:
    template <class T>
    std::shared_ptr<ObserverList<T>> Channel() {
        auto& slot = channels_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<ObserverList<T>>();
        return std::static_pointer_cast<ObserverList<T>>(slot);
    }

    std::unordered_map<std::type_index, std::shared_ptr<ObserverListBase>> channels_;
};

} // namespace engine

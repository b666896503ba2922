#pragma once
// The listener list of a widget event (a button's onClick, a toggle's
// onValueChanged, ...). Listeners added in code are not part of a widget's
// settings: copying a widget (cloning a scene object) gives the copy an empty
// list, so each copy wires its own listeners, as its view does when it wakes.
#include <memory>
#include <utility>

#include "engine/Event.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Handler = typename Event<Args...>::Handler;

    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    EventToken AddListener(Handler handler) { return event().Add(std::move(handler)); }
    bool RemoveListener(EventToken token) { return event_ && event_->Remove(token); }
    void RemoveAllListeners() {
        if (event_) event_->Clear();
    }
    void Invoke(Args... args) {
        if (event_) event_->Invoke(args...);
    }
    std::size_t listenerCount() const { return event_ ? event_->size() : 0; }

private:
    Event<Args...>& event() {
        if (!event_) event_ = std::make_unique<Event<Args...>>();
        return *event_;
    }
    std::unique_ptr<Event<Args...>> event_;
};

} // namespace engine

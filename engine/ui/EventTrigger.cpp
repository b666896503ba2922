#include "engine/ui/EventTrigger.h"

namespace engine {

namespace {
constexpr std::size_t kKinds = 6; // the members of EventTriggerType
} // namespace

EventToken EventTrigger::AddListener(EventTriggerType kind, UiEvent<PointerEventData&>::Handler handler) {
    for (auto& entry : triggers)
        if (entry.eventID == kind) return entry.callback.AddListener(std::move(handler));
    // Moving an entry (the list growing) would leave its event without its
    // listeners, as a copy does: room for every kind is made while the list
    // still holds no listener (its first kind, or a clone's unwired copy).
    if (triggers.capacity() < kKinds) {
        bool wired = false;
        for (const auto& entry : triggers) wired = wired || entry.callback.listenerCount() > 0;
        if (!wired) triggers.reserve(kKinds);
    }
    triggers.push_back(Entry{kind, {}});
    return triggers.back().callback.AddListener(std::move(handler));
}

void EventTrigger::Fire(EventTriggerType kind, PointerEventData& e) {
    // Entries may be added while listeners run; index, do not iterate.
    for (std::size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == kind) triggers[i].callback.Invoke(e);
}

} // namespace engine

#include "engine/ui/EventTrigger.h"

namespace engine {

EventToken EventTrigger::AddListener(EventTriggerType kind, UiEvent<PointerEventData&>::Handler handler) {
    for (auto& entry : triggers)
        if (entry.eventID == kind) return entry.callback.AddListener(std::move(handler));
    triggers.push_back(Entry{kind, {}});
    return triggers.back().callback.AddListener(std::move(handler));
}

void EventTrigger::Fire(EventTriggerType kind, PointerEventData& e) {
    // Entries may be added while listeners run; index, do not iterate.
    for (std::size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == kind) triggers[i].callback.Invoke(e);
}

} // namespace engine

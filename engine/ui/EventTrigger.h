/*
 * Passes six kinds of pointer event to listeners stored by kind. AddListener uses the first entry
 * of a kind, while Fire runs every matching entry, so duplicates in the public list are all heard.
 */
#pragma once
// Listeners for the pointer events of one widget, by event kind.
#include <vector>

#include "engine/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class EventTriggerType { PointerDown = 0, PointerUp = 1, PointerClick = 2, BeginDrag = 3, Drag = 4, EndDrag = 5 };

// Implements every handler interface, so EventSystem::FindHandler stops here for all six kinds
// while this is enabled, even those without listeners; objects above then don't get the event.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UiEvent<PointerEventData&> callback;
    };
    // Moving an entry drops its listeners, so growth past the capacity matters once any are wired.
    std::vector<Entry> triggers;

    // Adds a listener for a kind (a new entry when the kind has none).
    EventToken AddListener(EventTriggerType kind, UiEvent<PointerEventData&>::Handler handler);

    void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
    void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }

private:
    void Fire(EventTriggerType kind, PointerEventData& e);
};

} // namespace engine

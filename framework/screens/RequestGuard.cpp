/*
 * Counts open requests on the widgets themselves. Take raises the count in a RequestHoldGroup on
 * each widget and blocks it; the returned token owns the matching release, which runs when its
 * last copy is dropped.
 */
#include "framework/screens/RequestGuard.h"

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Skerry {

namespace {

class WidgetHold {
public:
    explicit WidgetHold(std::vector<engine::Ref<RequestHoldGroup>> groups) : groups_(std::move(groups)) {}
    WidgetHold(const WidgetHold&) = delete;
    WidgetHold& operator=(const WidgetHold&) = delete;
    ~WidgetHold() {
        // A widget destroyed in the meantime yields null and is skipped. With two holds on one
        // widget, the first release leaves the count at 1 and the widget blocked; the second
        // brings it to 0 and frees it.
        for (const auto& ref : groups_)
            if (RequestHoldGroup* group = ref.get()) {
                if (group->holds > 0) --group->holds;
                group->interactable = group->holds == 0;
            }
    }

private:
    std::vector<engine::Ref<RequestHoldGroup>> groups_;
};

engine::Ref<RequestHoldGroup> HoldOn(engine::GameObject& widget) {
    RequestHoldGroup* group = widget.GetComponent<RequestHoldGroup>();
    // The group stays on the widget after release, and the next hold reuses it with its count.
    if (!group) group = widget.AddComponent<RequestHoldGroup>();
    ++group->holds;
    group->interactable = false;
    return engine::Ref<RequestHoldGroup>(group);
}

} // namespace

RequestGuard::Hold RequestGuard::Take(engine::GameObject* widget) {
    std::vector<engine::Ref<RequestHoldGroup>> groups;
    if (widget && widget->alive()) groups.push_back(HoldOn(*widget));
    return std::make_shared<WidgetHold>(std::move(groups));
}

RequestGuard::Hold RequestGuard::Take(engine::Component* widget) {
    return Take(widget ? &widget->gameObject() : nullptr);
}

RequestGuard::Hold RequestGuard::Take(std::initializer_list<engine::Component*> widgets) {
    std::vector<engine::Ref<RequestHoldGroup>> groups;
    // A widget listed twice is counted twice and released twice, so the count still balances.
    for (engine::Component* widget : widgets)
        if (widget && widget->gameObject().alive()) groups.push_back(HoldOn(widget->gameObject()));
    return std::make_shared<WidgetHold>(std::move(groups));
}

bool RequestGuard::IsHeld(const engine::GameObject& widget) {
    const RequestHoldGroup* group = widget.GetComponent<RequestHoldGroup>();
    return group && group->holds > 0;
}

bool RequestGuard::IsHeld(const engine::Component* widget) { return widget && IsHeld(widget->gameObject()); }

} // namespace Skerry

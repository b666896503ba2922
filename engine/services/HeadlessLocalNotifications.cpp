/*
 * Keeps the waiting notifications in one list, at most one per id, each with a due time on the
 * engine's real-time clock. Schedule adds to it, the cancel methods remove from it without
 * touching shown_, and ShowDue moves due entries to shown_.
 */
#include "engine/services/HeadlessLocalNotifications.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

void HeadlessLocalNotifications::Schedule(const LocalNotification& notification) {
    calls_.push_back("schedule:" + std::to_string(notification.id));
    // Scheduling an id again replaces the waiting entry, and the new one goes to the end.
    std::erase_if(scheduled_, [&](const Scheduled& s) { return s.notification.id == notification.id; });
    // A negative delay is a time already past: the system shows it at once.
    const double delay = std::max(0, notification.delaySeconds);
    LocalNotification kept = notification;
    if (kept.smallIcon.empty()) kept.smallIcon = smallIcon_;
    if (kept.largeIcon.empty()) kept.largeIcon = largeIcon_;
    scheduled_.push_back({kept, Engine::Instance().realtimeSinceStartup() + delay});
}

void HeadlessLocalNotifications::Cancel(int id) {
    calls_.push_back("cancel:" + std::to_string(id));
    std::erase_if(scheduled_, [&](const Scheduled& s) { return s.notification.id == id; });
}

void HeadlessLocalNotifications::CancelAll() {
    calls_.push_back("cancel-all");
    scheduled_.clear();
}

void HeadlessLocalNotifications::ShowDue(std::optional<double> now) {
    const double t = now ? *now : Engine::Instance().realtimeSinceStartup();
    std::vector<Scheduled> due;
    for (const auto& s : scheduled_)
        if (s.dueAt <= t) due.push_back(s);
    // Shown by due time, not scheduling order; the stable sort keeps scheduling order for equal
    // times.
    std::stable_sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) { return a.dueAt < b.dueAt; });
    for (const auto& s : due) shown_.push_back(s.notification);
    std::erase_if(scheduled_, [&](const Scheduled& s) { return s.dueAt <= t; });
}

// The pointer leads into scheduled_, so use it before the list next changes.
const HeadlessLocalNotifications::Scheduled* HeadlessLocalNotifications::Find(int id) const {
    for (const auto& s : scheduled_)
        if (s.notification.id == id) return &s;
    return nullptr;
}

} // namespace engine

#pragma once
#include <string>

namespace engine {

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string message;
    int delaySeconds = 0;
};

// Local notifications and the push switch. Scheduling an id that is already
// scheduled replaces it.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    // Removes the notifications already shown.
    virtual void ClearShown() = 0;
    virtual void SetPushEnabled(bool enabled) = 0;
    virtual bool IsPushEnabled() const = 0;
};

} // namespace engine

#pragma once
#include <string>

namespace engine {

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string message;
    int delaySeconds = 0;
    // How it shows: icons by resource name (empty: the defaults set with
    // SetIcons), the channel, a background colour as "#RRGGBB", and the
    // sound, vibration and light switches.
    std::string smallIcon;
    std::string largeIcon;
    std::string channel = "default";
    std::string colour;
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
};

// Local notifications and the push switch. Scheduling an id that is already
// scheduled replaces it.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    // The icons a notification without its own gets.
    virtual void SetIcons(const std::string& smallIcon, const std::string& largeIcon) = 0;
    // Removes the notifications already shown.
    virtual void ClearShown() = 0;
    virtual void SetPushEnabled(bool enabled) = 0;
    virtual bool IsPushEnabled() const = 0;
};

} // namespace engine

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/services/ILocalNotifications.h"

namespace engine {

// The notification stand-in: keeps what is scheduled (in scheduling order,
// with the engine's real time at which each is due, and the default icons
// filled in) and records every call. ShowDue moves the notifications whose time has come to the shown
// list, as the system would while the game is away.
class HeadlessLocalNotifications final : public ILocalNotifications {
public:
    struct Scheduled {
        LocalNotification notification;
        double dueAt; // seconds on the engine's real-time clock
    };

    void Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void SetIcons(const std::string& smallIcon, const std::string& largeIcon) override {
        smallIcon_ = smallIcon;
        largeIcon_ = largeIcon;
    }
    void ClearShown() override { shown_.clear(); }
    void SetPushEnabled(bool enabled) override { pushEnabled_ = enabled; }
    bool IsPushEnabled() const override { return pushEnabled_; }

    // Shows every scheduled notification due at or before `now` (the engine's
    // real time when absent).
    void ShowDue(std::optional<double> now = std::nullopt);

    const std::vector<Scheduled>& scheduled() const { return scheduled_; }
    const Scheduled* Find(int id) const;
    const std::vector<LocalNotification>& shown() const { return shown_; }
    // "schedule:<id>", "cancel:<id>", "cancel-all".
    const std::vector<std::string>& calls() const { return calls_; }

private:
    std::vector<Scheduled> scheduled_;
    std::vector<LocalNotification> shown_;
    std::vector<std::string> calls_;
    bool pushEnabled_ = true;
    std::string smallIcon_;
    std::string largeIcon_;
};

} // namespace engine

/*
 * Answers the analytics calls from memory: the setters keep their last value, logged events pile
 * up in call order, and the accessors read them back.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/services/IAnalytics.h"
#include "engine/services/PlatformCallbacks.h"

namespace engine {

// The analytics stand-in: the readiness answer is scripted (Available by
// default); the settings and the events logged while collection is on are
// recorded.
class HeadlessAnalytics final : public IAnalytics {
public:
    void CheckDependencies(std::function<void(AnalyticsDependencyStatus)> callback) override;
    void SetCollectionEnabled(bool enabled) override { collectionEnabled_ = enabled; }
    void SetUserId(const std::string& userId) override { userId_ = userId; }
    void SetSessionTimeout(double seconds) override { sessionTimeout_ = seconds; }
    void LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;

    void SetDependencyStatus(AnalyticsDependencyStatus status) { status_ = status; }

    // Counts calls, including those with an empty callback or an answer that has yet to run.
    int dependencyChecks() const { return checks_; }
    bool collectionEnabled() const { return collectionEnabled_; }
    const std::string& userId() const { return userId_; }
    double sessionTimeout() const { return sessionTimeout_; }
    struct LoggedEvent {
        std::string name;
        std::map<std::string, std::string> parameters;
    };
    // Refers to the live list, so a later LogEvent can invalidate references and iterators into
    // it.
    const std::vector<LoggedEvent>& events() const { return events_; }

private:
    AnalyticsDependencyStatus status_ = AnalyticsDependencyStatus::Available;
    int checks_ = 0;
    // Collection starts off: events logged before SetCollectionEnabled(true) are dropped, not
    // queued for later.
    bool collectionEnabled_ = false;
    std::string userId_;
    double sessionTimeout_ = 0;
    std::vector<LoggedEvent> events_;
    PlatformCallbacks::Scope callbacks_;
};

} // namespace engine

/*
 * Posts the dependency status to the caller and records events while collection is on.
 */
#include "engine/services/HeadlessAnalytics.h"

namespace engine {

void HeadlessAnalytics::CheckDependencies(std::function<void(AnalyticsDependencyStatus)> callback) {
    ++checks_;
    // The status is copied here, so a later SetDependencyStatus leaves this answer unchanged.
    callbacks_.Post([status = status_, callback = std::move(callback)] {
        if (callback) callback(status);
    });
}

void HeadlessAnalytics::LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    // A service with collection off keeps nothing.
    if (collectionEnabled_) events_.push_back({name, parameters});
}

} // namespace engine

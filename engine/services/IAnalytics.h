#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/EnumText.h"

namespace engine {

// Whether the analytics service can run on this device.
enum class AnalyticsDependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

// The analytics service: a readiness check, then collection with a user id
// and a session timeout. The check's answer comes on the main thread
// (PlatformCallbacks).
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void CheckDependencies(std::function<void(AnalyticsDependencyStatus)> callback) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetSessionTimeout(double seconds) = 0;
    virtual void LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
};

} // namespace engine

RC_ENUM_TEXT(engine::AnalyticsDependencyStatus, {engine::AnalyticsDependencyStatus::Available, "Available"},
             {engine::AnalyticsDependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
             {engine::AnalyticsDependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
             {engine::AnalyticsDependencyStatus::UnavailableMissing, "UnavailableMissing"},
             {engine::AnalyticsDependencyStatus::UnavailablePermission, "UnavailablePermission"},
             {engine::AnalyticsDependencyStatus::UnavailableUpdateRequired, "UnavailableUpdateRequired"},
             {engine::AnalyticsDependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
             {engine::AnalyticsDependencyStatus::UnavailableOther, "UnavailableOther"});

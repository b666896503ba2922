#pragma once
#include <string>

namespace engine {

// The install-attribution service: sessions and named events.
class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void StartSession() = 0;
    virtual void EndSession() = 0;
    virtual void LogEvent(const std::string& name) = 0;
};

} // namespace engine

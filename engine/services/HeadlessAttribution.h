#pragma once
#include <string>
#include <vector>

#include "engine/services/IAttribution.h"

namespace engine {

// The attribution stand-in: records sessions and events in call order.
class HeadlessAttribution final : public IAttribution {
public:
    void StartSession() override { calls_.push_back("session:start"); }
    void EndSession() override { calls_.push_back("session:end"); }
    void LogEvent(const std::string& name) override {
        calls_.push_back("event:" + name);
        events_.push_back(name);
    }

    // "session:start", "session:end", "event:<name>".
    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<std::string>& events() const { return events_; }

private:
    std::vector<std::string> calls_;
    std::vector<std::string> events_;
};

} // namespace engine

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/services/IRewardedVideoAd.h"
#include "engine/services/PlatformCallbacks.h"
#include "engine/services/ScriptQueue.h"

namespace engine {

// The scripted loading shared by the ad stand-ins: each load request is
// recorded and answered by the next scripted outcome.
class HeadlessAdLoading {
public:
    enum class Outcome { Loaded, Failed, Hold };
    struct Script {
        Outcome outcome = Outcome::Loaded;
        std::string message; // for Failed
        static Script Loaded() { return {}; }
        static Script Failed(std::string why) { return {Outcome::Failed, std::move(why)}; }
        // Unanswered until FinishHeld.
        static Script Hold() { return {Outcome::Hold, {}}; }
    };

    HeadlessAdLoading(std::function<void()> loaded, std::function<void(const std::string&)> failed)
        : loaded_(std::move(loaded)), failed_(std::move(failed)) {}

    void Request(const AdRequest& request);
    // Answers the oldest held request; false when none is held.
    bool FinishHeld(bool loaded, const std::string& message = "No fill");
    bool IsLoaded() const { return isLoaded_; }
    void Consume() { isLoaded_ = false; }

    ScriptQueue<Script> script{Script::Loaded()};
    std::vector<AdRequest> requests;
    const PlatformCallbacks::Scope& callbacks() const { return callbacks_; }

private:
    void Answer(bool loaded, const std::string& message);

    std::function<void()> loaded_;
    std::function<void(const std::string&)> failed_;
    int held_ = 0;
    bool isLoaded_ = false;
    PlatformCallbacks::Scope callbacks_;
};

} // namespace engine

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/services/IDeviceServices.h"
#include "engine/services/PlatformCallbacks.h"

namespace engine {

// The device stand-in: records every vibration call and share request; the
// advertising identifier is scripted; a relaunch is recorded and asks the
// engine to quit, as the process ends there.
class HeadlessDeviceServices final : public IDeviceServices {
public:
    struct Vibration {
        enum class Kind { OneShot, Pattern, Cancel, Handheld } kind;
        std::int64_t milliseconds = 0;
        std::vector<std::int64_t> pattern;
        int repeat = -1;
    };

    bool HasVibrator() const override { return hasVibrator_; }
    void Vibrate(std::int64_t milliseconds) override;
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override;
    void CancelVibration() override;
    void VibrateHandheld() override;
    bool RequestAdvertisingId(
        std::function<void(const std::string&, bool, const std::string&)> callback) override;
    void Share(const ShareRequest& request) override { shares_.push_back(request); }
    void RelaunchApplication() override;

    // --- script
    void SetHasVibrator(bool has) { hasVibrator_ = has; }
    // The identifier the next requests get; nullopt: requests cannot be made.
    void SetAdvertisingId(std::optional<std::string> id, bool trackingEnabled = true) {
        advertisingId_ = std::move(id);
        trackingEnabled_ = trackingEnabled;
    }

    // --- record
    const std::vector<Vibration>& vibrations() const { return vibrations_; }
    const std::vector<ShareRequest>& shares() const { return shares_; }
    int advertisingIdRequests() const { return adIdRequests_; }
    int relaunches() const { return relaunches_; }

private:
    bool hasVibrator_ = true;
    std::optional<std::string> advertisingId_ = std::string("00000000-0000-4000-8000-000000000000");
    bool trackingEnabled_ = true;
    std::vector<Vibration> vibrations_;
    std::vector<ShareRequest> shares_;
    int adIdRequests_ = 0;
    int relaunches_ = 0;
    PlatformCallbacks::Scope callbacks_;
};

} // namespace engine

#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct ShareRequest {
    std::string text;
    std::string subject;
    std::string imagePath; // a local file, or empty
    std::string chooserTitle;
};

// Device services beyond the engine's device information (engine/Device.h,
// which holds the network country code, identifier and model): vibration,
// the advertising identifier, the share sheet and relaunching the game.
class IDeviceServices {
public:
    virtual ~IDeviceServices() = default;
    virtual bool HasVibrator() const = 0;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    // Alternating off and on durations in milliseconds, starting with off;
    // repeated from index `repeat` until cancelled, once when it is -1.
    virtual void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    virtual void CancelVibration() = 0;
    // The system's default short vibration (for devices without a vibrator
    // service of their own).
    virtual void VibrateHandheld() = 0;
    // Asks for the advertising identifier; the answer comes on the main
    // thread (PlatformCallbacks). False when the request cannot be made (the
    // callback is then never called).
    virtual bool RequestAdvertisingId(
        std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)> callback) = 0;
    virtual void Share(const ShareRequest& request) = 0;
    // Starts the game anew and ends this run.
    virtual void RelaunchApplication() = 0;
};

} // namespace engine

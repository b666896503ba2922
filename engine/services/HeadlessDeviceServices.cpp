/*
 * Records vibration calls in one list in call order, cancellations included, and answers
 * advertising id requests from stored values. A relaunch is counted and then quits the engine.
 */
#include "engine/services/HeadlessDeviceServices.h"

#include "engine/Engine.h"

namespace engine {

void HeadlessDeviceServices::Vibrate(std::int64_t milliseconds) {
    vibrations_.push_back({Vibration::Kind::OneShot, milliseconds, {}, -1});
}

void HeadlessDeviceServices::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    vibrations_.push_back({Vibration::Kind::Pattern, 0, pattern, repeat});
}

void HeadlessDeviceServices::CancelVibration() { vibrations_.push_back({Vibration::Kind::Cancel, 0, {}, -1}); }

void HeadlessDeviceServices::VibrateHandheld() { vibrations_.push_back({Vibration::Kind::Handheld, 0, {}, -1}); }

bool HeadlessDeviceServices::RequestAdvertisingId(
    std::function<void(const std::string&, bool, const std::string&)> callback) {
    ++adIdRequests_;
    // Without an id the request still counts, but the callback is never called. True means an
    // answer was posted, with the id and tracking flag as they are now.
    if (!advertisingId_) return false;
    callbacks_.Post([id = *advertisingId_, tracking = trackingEnabled_, callback = std::move(callback)] {
        if (callback) callback(id, tracking, "");
    });
    return true;
}

void HeadlessDeviceServices::RelaunchApplication() {
    ++relaunches_;
    Engine::Instance().Quit();
}

} // namespace engine

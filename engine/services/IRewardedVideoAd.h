#pragma once
#include <string>
#include <vector>

#include "engine/Event.h"

namespace engine {

// One ad request: the ad unit and the devices that get test ads.
struct AdRequest {
    std::string adUnitId;
    std::vector<std::string> testDevices;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

// The rewarded-video ad service: one video object that loads and shows. Its
// events come later on the main thread (PlatformCallbacks), never inside the
// call that caused them.
class IRewardedVideoAd {
public:
    virtual ~IRewardedVideoAd() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded video; without one, nothing happens.
    virtual void Show() = 0;

    Event<> OnAdLoaded;
    Event<const std::string&> OnAdFailedToLoad; // the service's message
    Event<> OnAdOpening;
    Event<> OnAdStarted;
    Event<const AdReward&> OnAdRewarded; // watched to the end
    Event<> OnAdClosed;
};

} // namespace engine

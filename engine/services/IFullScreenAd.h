#pragma once
#include <string>

#include "engine/Event.h"
#include "engine/services/IRewardedVideoAd.h"

namespace engine {

// A full-screen (interstitial) ad: load, show once, closed. Events as for
// rewarded videos.
class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    Event<> OnAdLoaded;
    Event<const std::string&> OnAdFailedToLoad;
    Event<> OnAdOpened;
    Event<> OnAdClosed;
};

} // namespace engine

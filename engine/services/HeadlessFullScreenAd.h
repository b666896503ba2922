#pragma once
#include <vector>

#include "engine/services/HeadlessAdLoading.h"
#include "engine/services/IFullScreenAd.h"

namespace engine {

// The full-screen ad stand-in: loads by script; a shown ad opens and is
// closed at the next delivery.
class HeadlessFullScreenAd final : public IFullScreenAd {
public:
    HeadlessFullScreenAd();

    void LoadAd(const AdRequest& request) override { loading_.Request(request); }
    bool IsLoaded() const override { return loading_.IsLoaded(); }
    void Show() override;

    // The scripted loading: loading().script.Push(...), loading().FinishHeld(...),
    // loading().requests.
    HeadlessAdLoading& loading() { return loading_; }

    int showCalls() const { return showCalls_; }
    int adsShown() const { return adsShown_; }

private:
    HeadlessAdLoading loading_;
    int showCalls_ = 0;
    int adsShown_ = 0;
};

} // namespace engine

/*
 * Show counts each call, but only a loaded ad is consumed, counted as shown and has its opened and
 * closed events posted, in that order.
 */
#include "engine/services/HeadlessFullScreenAd.h"

namespace engine {

HeadlessFullScreenAd::HeadlessFullScreenAd()
    : loading_([this] { OnAdLoaded.Invoke(); }, [this](const std::string& m) { OnAdFailedToLoad.Invoke(m); }) {}

void HeadlessFullScreenAd::Show() {
    ++showCalls_;
    if (!loading_.IsLoaded()) return;
    loading_.Consume();
    ++adsShown_;
    loading_.callbacks().Post([this] { OnAdOpened.Invoke(); });
    loading_.callbacks().Post([this] { OnAdClosed.Invoke(); });
}

} // namespace engine

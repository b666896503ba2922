/*
 * Show uses up the loaded video and posts the opening events; Play then posts the reward, if
 * earned, and the close, either straight away or from FinishHeldShow.
 */
#include "engine/services/HeadlessRewardedVideoAd.h"

namespace engine {

HeadlessRewardedVideoAd::HeadlessRewardedVideoAd()
    : loading_([this] { OnAdLoaded.Invoke(); }, [this](const std::string& m) { OnAdFailedToLoad.Invoke(m); }) {}

void HeadlessRewardedVideoAd::Show() {
    ++showCalls_;
    if (!loading_.IsLoaded()) return;
    loading_.Consume();
    ++videosShown_;
    // Taken after the loaded check, so a Show with nothing loaded leaves the script untouched.
    auto outcome = showScript_.Next();
    loading_.callbacks().Post([this] {
        OnAdOpening.Invoke();
        OnAdStarted.Invoke();
    });
    if (outcome == ShowOutcome::Hold) ++heldShows_;
    else Play(outcome == ShowOutcome::WatchedToEnd);
}

bool HeadlessRewardedVideoAd::FinishHeldShow(bool watched) {
    if (heldShows_ == 0) return false;
    --heldShows_;
    Play(watched);
    return true;
}

void HeadlessRewardedVideoAd::Play(bool watched) {
    loading_.callbacks().Post([this, watched] {
        if (watched) OnAdRewarded.Invoke(reward_);
        OnAdClosed.Invoke();
    });
}

} // namespace engine

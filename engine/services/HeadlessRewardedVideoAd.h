#pragma once
#include <string>
#include <vector>

#include "engine/services/HeadlessAdLoading.h"
#include "engine/services/IRewardedVideoAd.h"

namespace engine {

// The rewarded-video stand-in: loads by script (HeadlessAdLoading) and plays
// a shown video by script: watched to the end (opening, started, rewarded,
// closed), closed early (no reward), or held until FinishHeldShow.
class HeadlessRewardedVideoAd final : public IRewardedVideoAd {
public:
    enum class ShowOutcome { WatchedToEnd, ClosedEarly, Hold };

    HeadlessRewardedVideoAd();

    void Initialize(const std::string& appId) override { initializedWith_.push_back(appId); }
    void LoadAd(const AdRequest& request) override { loading_.Request(request); }
    bool IsLoaded() const override { return loading_.IsLoaded(); }
    void Show() override;

    // --- script
    // The scripted loading: loading().script.Push(...), loading().FinishHeld(...),
    // loading().requests.
    HeadlessAdLoading& loading() { return loading_; }
    void ScriptShow(ShowOutcome outcome) { showScript_.Push(outcome); }
    // Ends a held video: with `watched` the reward comes before the close.
    bool FinishHeldShow(bool watched);
    void SetReward(AdReward reward) { reward_ = std::move(reward); }

    // --- record
    const std::vector<std::string>& initializeCalls() const { return initializedWith_; }
    int showCalls() const { return showCalls_; }
    int videosShown() const { return videosShown_; }

private:
    void Play(bool watched);

    HeadlessAdLoading loading_;
    ScriptQueue<ShowOutcome> showScript_{ShowOutcome::WatchedToEnd};
    std::vector<std::string> initializedWith_;
    AdReward reward_{"Reward", 1};
    int showCalls_ = 0;
    int videosShown_ = 0;
    int heldShows_ = 0;
};

} // namespace engine

/*
 * Plays scripted ad loads and shows against the headless ads and compares the events they raise
 * with expected lists. A script decides how a load or a show ends; LoadAd and Show start it, and
 * the events come out with the next frame of the pump. A held step stays open until the test
 * finishes it by hand, and that result also needs a frame to arrive. So each test follows the same
 * order: script, call, frame, check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/HeadlessFullScreenAd.h"
#include "engine/services/HeadlessRewardedVideoAd.h"
#include "testing/FramePump.h"

namespace {

using engine::HeadlessAdLoading;
using engine::HeadlessRewardedVideoAd;

// Writes every event of the video into one log.
struct VideoLog {
    std::vector<std::string> log;
    // The handlers capture this, so the log must stay where it was built and must not be copied or
    // moved. It is declared after the ad and no frame runs once it is gone.
    explicit VideoLog(engine::IRewardedVideoAd& ad) {
        ad.OnAdLoaded.Add([this] { log.push_back("loaded"); });
        ad.OnAdFailedToLoad.Add([this](const std::string& m) { log.push_back("failed:" + m); });
        ad.OnAdOpening.Add([this] { log.push_back("opening"); });
        ad.OnAdStarted.Add([this] { log.push_back("started"); });
        ad.OnAdRewarded.Add([this](const engine::AdReward& r) { log.push_back("rewarded:" + r.type); });
        ad.OnAdClosed.Add([this] { log.push_back("closed"); });
    }
};

// Each row: the scripted load and show, and the events of the frames after
// LoadAd and after Show.
struct VideoCase {
    const char* name;
    HeadlessAdLoading::Script load;
    HeadlessRewardedVideoAd::ShowOutcome show;
    std::vector<std::string> afterLoad;
    std::vector<std::string> afterShow;
};

class RewardedVideoPaths : public testing::TestWithParam<VideoCase> {};

TEST_P(RewardedVideoPaths, EventsFollowTheScript) {
    const auto& row = GetParam();
    testing::FramePump pump;
    HeadlessRewardedVideoAd ad;
    VideoLog events(ad);
    // Both outcomes are set before the calls they steer.
    ad.loading().script.Push(row.load);
    ad.ScriptShow(row.show);
    ad.LoadAd({"unit-1", {}});
    // Still empty right after the call: a caller can rely on getting no event from inside LoadAd,
    // and the same is checked for Show below.
    EXPECT_TRUE(events.log.empty());
    pump.Frame();
    EXPECT_EQ(events.log, row.afterLoad);
    events.log.clear();
    ad.Show();
    EXPECT_TRUE(events.log.empty());
    pump.Frame();
    EXPECT_EQ(events.log, row.afterShow);
    // Holds in all rows for different reasons: the video was used up in the first two, and in the
    // others it had never loaded.
    EXPECT_FALSE(ad.IsLoaded()); // a video plays once
}

// The reward is the only difference between watched and closed_early. In no_fill and load_held
// nothing is loaded when Show is called, so the WatchedToEnd outcome has no effect and no event
// follows.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedVideoPaths,
    testing::Values(VideoCase{"watched", HeadlessAdLoading::Script::Loaded(),
                              HeadlessRewardedVideoAd::ShowOutcome::WatchedToEnd,
                              {"loaded"},
                              {"opening", "started", "rewarded:Reward", "closed"}},
                    VideoCase{"closed_early", HeadlessAdLoading::Script::Loaded(),
                              HeadlessRewardedVideoAd::ShowOutcome::ClosedEarly,
                              {"loaded"},
                              {"opening", "started", "closed"}},
                    VideoCase{"no_fill", HeadlessAdLoading::Script::Failed("No fill"),
                              HeadlessRewardedVideoAd::ShowOutcome::WatchedToEnd,
                              {"failed:No fill"},
                              {}},
                    VideoCase{"load_held", HeadlessAdLoading::Script::Hold(),
                              HeadlessRewardedVideoAd::ShowOutcome::WatchedToEnd,
                              {},
                              {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RewardedVideo, HeldLoadAndHeldShowFinishWhenTheTestSays) {
    testing::FramePump pump;
    HeadlessRewardedVideoAd ad;
    VideoLog events(ad);
    ad.loading().script.Push(HeadlessAdLoading::Script::Hold());
    ad.ScriptShow(HeadlessRewardedVideoAd::ShowOutcome::Hold);
    ad.LoadAd({"unit-new", {"test-device"}});
    pump.Frames(3);
    EXPECT_FALSE(ad.IsLoaded());
    // Finishing the load makes its result ready, but "loaded" and IsLoaded are only relied on
    // after the next frame.
    EXPECT_TRUE(ad.loading().FinishHeld(true));
    pump.Frame();
    ASSERT_TRUE(ad.IsLoaded());
    ad.Show();
    pump.Frame();
    // A held show has opened and started but is neither rewarded nor closed.
    EXPECT_EQ(events.log, (std::vector<std::string>{"loaded", "opening", "started"}));
    EXPECT_TRUE(ad.FinishHeldShow(true));
    // Returns false because the first call has used up the held show.
    EXPECT_FALSE(ad.FinishHeldShow(true));
    pump.Frame();
    EXPECT_EQ(events.log.back(), "closed");
    // The request is recorded as it was passed to LoadAd, including the list of test devices.
    EXPECT_EQ(ad.loading().requests.at(0).testDevices, (std::vector<std::string>{"test-device"}));
    EXPECT_EQ(ad.videosShown(), 1);
}

TEST(RewardedVideo, ShowWithoutAVideoDoesNothing) {
    testing::FramePump pump;
    HeadlessRewardedVideoAd ad;
    VideoLog events(ad);
    ad.Show();
    pump.Frame();
    EXPECT_TRUE(events.log.empty());
    // The two counters differ on purpose: one counts the calls of Show, the other the videos that
    // really played.
    EXPECT_EQ(ad.showCalls(), 1);
    EXPECT_EQ(ad.videosShown(), 0);
}

TEST(FullScreenAd, LoadsShowsAndCloses) {
    testing::FramePump pump;
    engine::HeadlessFullScreenAd ad;
    std::vector<std::string> log;
    ad.OnAdLoaded.Add([&] { log.push_back("loaded"); });
    ad.OnAdFailedToLoad.Add([&](const std::string& m) { log.push_back("failed:" + m); });
    ad.OnAdOpened.Add([&] { log.push_back("opened"); });
    ad.OnAdClosed.Add([&] { log.push_back("closed"); });
    // Covers the first load only. The second has no script of its own and succeeds, so that is the
    // default outcome.
    ad.loading().script.Push(HeadlessAdLoading::Script::Failed("offline"));
    ad.LoadAd({"full", {}});
    pump.Frame();
    ad.Show(); // nothing loaded
    ad.LoadAd({"full", {}});
    pump.Frame();
    ad.Show();
    pump.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"failed:offline", "loaded", "opened", "closed"}));
    // Show was called twice, but the first call found nothing loaded and does not count.
    EXPECT_EQ(ad.adsShown(), 1);
}

} // namespace

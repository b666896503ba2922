// The rewarded-video front over the scripted ad stand-in, and the older
// advert front.
#include "PlatformFixture.h"

#include "engine/Engine.h"
#include "framework/QX_Define.h"
#include "platform/JX_AdsManager.h"
#include "platform/QX_CombineAds.h"

using Skerry::JX_AdsManager;
using Skerry::QX_Define;
using Loading = engine::HeadlessAdLoading::Script;
using Watch = engine::HeadlessRewardedVideoAd::ShowOutcome;

namespace {

// The tests drive the two advert fronts through the fixture's scripted ad service and count what
// it was asked for. The two reward units get different ids, so the recorded requests show which
// unit each load used. The fronts are shared instances, reached through Instance().
class AdsTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        QX_Define::AOS_AD_APP_ID = "app-1";
        QX_Define::AOS_AD_NEW_REWARD_ID = "unit-new";
        QX_Define::AOS_AD_REWARD_ID = "unit-fallback";
    }
    JX_AdsManager& Ads() { return *JX_AdsManager::Instance(); }
    // Lists the unit of each load request in the order they were made, so the first entry is the
    // load that Init started.
    std::vector<std::string> Units() const {
        std::vector<std::string> units;
        for (const auto& r : rewarded->loading().requests) units.push_back(r.adUnitId);
        return units;
    }
};

TEST_F(AdsTest, InitStartsTheServiceOnceButResetsTheUnitEachTime) {
    // Only the first load is scripted to fail. That failure moves the front to the fallback unit,
    // which gives the second Init something to set back.
    rewarded->loading().script.Push(Loading::Failed("No fill"));
    Ads().Init();
    EXPECT_EQ(rewarded->initializeCalls(), (std::vector<std::string>{"app-1"}));
    pump.Frame();
    EXPECT_EQ(Ads().adMob_RewardId, "unit-fallback");
    Ads().Init();
    EXPECT_EQ(rewarded->initializeCalls().size(), 1u);
    EXPECT_EQ(Ads().adMob_RewardId, "unit-new");
    EXPECT_FALSE(Ads().isTestMode);
    EXPECT_EQ(Units().front(), "unit-new");
}

// Show only starts the video; the reward callback waits for a later frame step. That is why the
// count is still 0 right after Show, becomes 1 after one frame and must stay 1 over the next
// three.
TEST_F(AdsTest, TheRewardRunsInTheFrameStepAfterTheCloseWhenItCameFirst) {
    Ads().Init();
    pump.Frame();
    ASSERT_TRUE(Ads().IsRoadAdmob());
    int rewards = 0, failures = 0;
    Ads().Show([&] { ++rewards; }, [&] { ++failures; }, false);
    EXPECT_EQ(rewarded->videosShown(), 1); // loaded already: shown at once
    EXPECT_EQ(rewards, 0);
    pump.Frame(); // opening, rewarded and closed, then the frame step
    EXPECT_EQ(rewards, 1);
    pump.Frames(3);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(rewarded->loading().requests.size(), 2u); // the next video loads at once
}

TEST_F(AdsTest, AVideoClosedEarlyGivesNothingAndLoadsTheNext) {
    Ads().Init();
    pump.Frame();
    rewarded->ScriptShow(Watch::ClosedEarly);
    int rewards = 0;
    Ads().Show([&] { ++rewards; }, nullptr, true);
    pump.Frames(3);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(rewarded->loading().requests.size(), 2u);
    EXPECT_TRUE(Ads().IsRoadAdmob());
}

// Hold leaves the load unanswered, so both calls wait for the same video. The second call replaces
// the first one's reward callback, and the two waiting routines together may show the video only
// once.
TEST_F(AdsTest, AShowWaitsForItsVideoAndTheRewardGoesToTheLastCaller) {
    rewarded->loading().script.Push(Loading::Hold());
    Ads().Init();
    std::vector<std::string> rewards;
    Ads().Show([&] { rewards.push_back("first"); }, nullptr, false);
    Ads().Show([&] { rewards.push_back("second"); }, nullptr, false);
    pump.Seconds(2);
    EXPECT_EQ(rewarded->videosShown(), 0);
    ASSERT_TRUE(rewarded->loading().FinishHeld(true));
    pump.Seconds(0.6); // the waiting routines look every half second
    EXPECT_EQ(rewarded->videosShown(), 1);
    pump.Frames(2);
    EXPECT_EQ(rewards, (std::vector<std::string>{"second"}));
}

TEST_F(AdsTest, FailedLoadsAreRetriedOnTheFallbackUnitWithAGrowingDelay) {
    // A default applies to every load not scripted otherwise, so each retry fails too until the
    // default is changed below.
    rewarded->loading().script.SetDefault(Loading::Failed("No fill"));
    Ads().Init();
    pump.Frame(); // the first load fails
    EXPECT_EQ(Units(), (std::vector<std::string>{"unit-new"}));
    // Not asked again at once: after 2 s, then 4 s, then 8 s.
    std::vector<double> askedAt;
    const double start = engine::Engine::Instance().realtimeSinceStartup();
    std::size_t seen = 1;
    // At 45 frames a second these 720 frames are 16 s. That covers the retries at about 2, 6 and
    // 14 s and stops well before a fourth at about 30 s, which would break the count of three.
    for (int i = 0; i < 45 * 16; ++i) {
        pump.Frame();
        if (rewarded->loading().requests.size() > seen) {
            seen = rewarded->loading().requests.size();
            askedAt.push_back(engine::Engine::Instance().realtimeSinceStartup() - start);
        }
    }
    ASSERT_EQ(askedAt.size(), 3u);
    EXPECT_NEAR(askedAt[0], 2.0, 0.1);
    // The times are measured from the start, so the differences between them give the single
    // delays of 4 and 8 s.
    EXPECT_NEAR(askedAt[1] - askedAt[0], 4.0, 0.1);
    EXPECT_NEAR(askedAt[2] - askedAt[1], 8.0, 0.1);
    const auto units = Units();
    for (std::size_t i = 1; i < units.size(); ++i) EXPECT_EQ(units[i], "unit-fallback");

    // A video that loads starts the delays over.
    rewarded->loading().script.SetDefault(Loading::Loaded());
    // The delay now pending is 16 s, counted from the retry at about 14 s. About 2 s of it have
    // passed, so 17 s more are sure to reach the next load, which succeeds.
    pump.Seconds(17);
    EXPECT_TRUE(Ads().IsRoadAdmob());
    EXPECT_EQ(Ads().retryDelay(), JX_AdsManager::FIRST_RETRY_DELAY);
}

TEST_F(AdsTest, TheOlderFrontStartsOnceAndWaitsForAFullScreenAdThatNothingLoads) {
    using Type = Skerry::QX_Enum::eAdsShowType;
    auto& ads = *Skerry::QX_CombineAds::Instance();
    ads.Init(nullptr);
    // These values are put in between the two Init calls, so finding them unchanged shows that the
    // second call returned early.
    ads.admobType = {3, 4};
    ads.Init(nullptr);
    EXPECT_TRUE(ads.isInit);
    EXPECT_EQ(ads.admobType, (std::array<int, 2>{3, 4})); // the second Init did nothing
    EXPECT_FALSE(ads.VideoLoadCheck(Type::Video));
    // The full-screen advert is never loaded in this test, so the call keeps waiting over the next
    // second. The rewarded service must not be used in its place, which the last check confirms.
    ads.Show(Type::Full, true);
    pump.Seconds(1);
    EXPECT_FALSE(ads.isAdmobFullLoad);
    ads.AdmobFull_HandleLoaded(); // only a loaded notice would end the wait
    EXPECT_TRUE(ads.isAdmobFullLoad);
    EXPECT_EQ(rewarded->videosShown(), 0);
}

} // namespace

#pragma once
// The rewarded-video front (a scene-object singleton) over the platform's
// rewarded-video ad service (engine::PlatformServices::RewardedVideoAd): it
// keeps one video loaded, shows it on request and runs the caller's reward
// action in the frame step after the player watched it to the end and
// closed it. The reward itself is then claimed from the server by the caller.
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/services/IRewardedVideoAd.h"
#include "framework/SceneBehaviourSingleton.h"

#include <functional>
#include <string>

namespace Skerry {

class JX_AdsManager : public SceneBehaviourSingleton<JX_AdsManager> {
public:
    // A failed load is asked again after a delay that doubles from the first
    // to the longest and starts over once a video has loaded.
    static constexpr float FIRST_RETRY_DELAY = 2.0f;   // seconds of real time
    static constexpr float LONGEST_RETRY_DELAY = 120.0f;

    bool isTestMode = false;
    inline static std::string testDeviceIdForAdmob; // a setting
    std::string adMob_AppId = "unused";
    std::string adMob_RewardId = "unused";
    std::string _aos_reward, _aos_int, _aos_320x50; // nothing reads them
    std::function<void()> didReward;
    std::function<void()> didShowFail;
    bool isInit = false;
    bool isAdmobRewardLoad = false;
    engine::IRewardedVideoAd* rewardBasedVideoAd = nullptr;
    bool isAdmobClosed = false;
    bool isAdmobRewarded = false;

    // Test mode off and the units from QX_Define; the ad service is started
    // the first time only.
    void Init();
    // Stores both actions and shows a video once one is loaded.
    void Show(std::function<void()> didReward, std::function<void()> didShowFail, bool enable);
    // The ad service reports a video loaded.
    bool IsRoadAdmob() const;
    bool IsAdmobRewardLoad() const { return isAdmobRewardLoad; }
    void RequestGoogleAdmob();
    void ResultReward();
    void ResultShowFail();
    void ResultShowSkip() {}

    // Runs the reward action of a video closed since the last frame, when
    // its reward came first.
    void Update() override;
    void OnDestroy() override;

    // The delay before the next retry of a failed load.
    float retryDelay() const { return _retryDelay; }

private:
    void InitGoogleAdmob();
    void ShowGoogleAdmob(bool enable);
    engine::Routine WaitAndShow();
    engine::Routine RetryLoad(float delay);
    void HandleLoaded();
    void HandleRewarded();
    void HandleClosed();
    void HandleFailedToLoad();

    float _retryDelay = FIRST_RETRY_DELAY;
    engine::RoutineHandle _retry;
    engine::EventToken _loaded{}, _rewarded{}, _closed{}, _failed{};
};

} // namespace Skerry

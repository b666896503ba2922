/*
 * Ad service events only set flags and start loads here; the caller's reward action runs later,
 * from Update. Init subscribes the handlers and asks for the first video, and Show stores the
 * actions and starts a coroutine that waits for the loaded flag. The reward and close events each
 * leave a flag, and Update needs both before it runs the action. A close asks for the next video
 * at once, a failed load after a delay.
 */
#include "platform/JX_AdsManager.h"

#include "engine/services/PlatformServices.h"
#include "framework/QX_Define.h"

#include <algorithm>

namespace Skerry {

void JX_AdsManager::Init() {
    isTestMode = false;
    adMob_AppId = QX_Define::AOS_AD_APP_ID;
    adMob_RewardId = QX_Define::AOS_AD_NEW_REWARD_ID;
    // The ids above are assigned on every call, so a repeated Init puts the first reward unit back
    // even after a failed load switched to the fallback.
    if (isInit) return;
    InitGoogleAdmob();
    isInit = true;
}

void JX_AdsManager::InitGoogleAdmob() {
    rewardBasedVideoAd = &engine::PlatformServices::RewardedVideoAd();
    rewardBasedVideoAd->Initialize(adMob_AppId);
    isAdmobRewardLoad = false;
    // The handlers find this manager through a weak handle: the ad service
    // may outlive it.
    engine::Ref<JX_AdsManager> self(this);
    _loaded = rewardBasedVideoAd->OnAdLoaded.Add([self] {
        if (auto* m = self.get()) m->HandleLoaded();
    });
    _rewarded = rewardBasedVideoAd->OnAdRewarded.Add([self](const engine::AdReward&) {
        if (auto* m = self.get()) m->HandleRewarded();
    });
    _closed = rewardBasedVideoAd->OnAdClosed.Add([self] {
        if (auto* m = self.get()) m->HandleClosed();
    });
    _failed = rewardBasedVideoAd->OnAdFailedToLoad.Add([self](const std::string&) {
        if (auto* m = self.get()) m->HandleFailedToLoad();
    });
    // Comes last so that the handlers are in place when the load reports its result.
    RequestGoogleAdmob();
}

void JX_AdsManager::OnDestroy() {
    // The tokens belong to the service that issued them. If another service stands there now, the
    // old pointer is only compared, not used.
    if (!rewardBasedVideoAd || rewardBasedVideoAd != &engine::PlatformServices::RewardedVideoAd()) return;
    rewardBasedVideoAd->OnAdLoaded.Remove(_loaded);
    rewardBasedVideoAd->OnAdRewarded.Remove(_rewarded);
    rewardBasedVideoAd->OnAdClosed.Remove(_closed);
    rewardBasedVideoAd->OnAdFailedToLoad.Remove(_failed);
}

void JX_AdsManager::Show(std::function<void()> reward, std::function<void()> showFail, bool enable) {
    didReward = std::move(reward);
    didShowFail = std::move(showFail);
    ShowGoogleAdmob(enable);
}

bool JX_AdsManager::IsRoadAdmob() const { return rewardBasedVideoAd && rewardBasedVideoAd->IsLoaded(); }

void JX_AdsManager::RequestGoogleAdmob() {
    if (!rewardBasedVideoAd) return; // not started yet
    // No load is started for a video that is already there, so no load event would set the flag.
    if (rewardBasedVideoAd->IsLoaded()) {
        isAdmobRewardLoad = true;
        return;
    }
    engine::AdRequest request{adMob_RewardId, {}};
    if (isTestMode) request.testDevices.push_back(testDeviceIdForAdmob);
    rewardBasedVideoAd->LoadAd(request);
}

void JX_AdsManager::ResultReward() {
    if (didReward) didReward();
}

void JX_AdsManager::ResultShowFail() {
    if (didShowFail) didShowFail();
}

void JX_AdsManager::ShowGoogleAdmob(bool enable) {
    if (enable) RequestGoogleAdmob();
    StartCoroutine(WaitAndShow());
}

// Looks at once and then every half second, with no limit on the wait. It makes one attempt to
// show and ends.
engine::Routine JX_AdsManager::WaitAndShow() {
    while (true) {
        if (isAdmobRewardLoad) {
            if (rewardBasedVideoAd && rewardBasedVideoAd->IsLoaded()) rewardBasedVideoAd->Show();
            co_return;
        }
        co_await engine::WaitForSeconds(0.5f);
    }
}

void JX_AdsManager::Update() {
    if (!isAdmobClosed) return;
    if (isAdmobRewarded) {
        // Cleared before the action runs, so one reward event cannot pay twice.
        isAdmobRewarded = false;
        ResultReward();
    }
    isAdmobClosed = false;
}

void JX_AdsManager::HandleLoaded() {
    isAdmobRewardLoad = true;
    _retryDelay = FIRST_RETRY_DELAY;
}

void JX_AdsManager::HandleRewarded() {
    isAdmobRewardLoad = false;
    isAdmobRewarded = true;
}

void JX_AdsManager::HandleClosed() {
    // Cleared before the request, which may set it again at once if a video is ready.
    isAdmobRewardLoad = false;
    RequestGoogleAdmob(); // the next video starts loading at once
    isAdmobClosed = true;
}

void JX_AdsManager::HandleFailedToLoad() {
    isAdmobRewardLoad = false;
    // The fallback unit for the rest of the process.
    adMob_RewardId = QX_Define::AOS_AD_REWARD_ID;
    // Asked again later, not at once: a unit without fill would otherwise be
    // asked in a tight loop.
    if (_retry.IsRunning()) return;
    // This retry takes the current delay and the doubled one is kept for the next: 2, 4, 8, 16,
    // 32, 64, then 120 seconds instead of 128.
    const float delay = _retryDelay;
    _retryDelay = std::min(_retryDelay * 2, LONGEST_RETRY_DELAY);
    _retry = StartCoroutine(RetryLoad(delay));
}

engine::Routine JX_AdsManager::RetryLoad(float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    RequestGoogleAdmob();
}

} // namespace Skerry

#pragma once
// The older advert front: initialised at start-up, shows nothing. Its
// full-screen wait checks a loaded flag that nothing sets.
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "framework/QX_Enum.h"
#include "framework/QX_Singleton_SceneBehaviour.h"

#include <array>
#include <string>

namespace Skerry {

class QX_CombineAds : public QX_Singleton_SceneBehaviour<QX_CombineAds> {
public:
    using eAdsShowType = QX_Enum::eAdsShowType;

    // Ad unit ids of the middle banner, bottom banner, full-screen and
    // rewarded ads, and the other ad service's game id: settings.
    std::string adMob_MiddleId, adMob_BandId, adMob_FullId, adMob_RewardId;
    std::string playkitAds_NomalZoneId = "video";
    std::string playkitAds_RewardZoneId = "rewardedVideo";
    std::string playkitAds_GameId;
    bool isFaceBookShow = true;
    bool isAdmobShow = false;
    bool isInit = false;
    bool isAdmobFullLoad = false;
    std::array<int, 2> admobType{};

    // Once.
    void Init(engine::GameObject* owner);
    void Show(eAdsShowType type, bool enable);
    void AdmobShow(eAdsShowType type, bool enable);
    void BannerShow(eAdsShowType type, bool enable) { AdmobShow(type, enable); }
    void AdmobFull();
    void AdmobFull_HandleLoaded() { isAdmobFullLoad = true; }
    void AdmobFull_HandleClosed() { isAdmobFullLoad = false; }
    void AdmobFull_HandleLoadedFail() { isAdmobFullLoad = false; }
    void AdmobFull_AddHandle() { isAdmobFullLoad = false; }
    bool VideoLoadCheck(eAdsShowType) const { return false; }
    void PlaykitAdsInit() {}
    void PlaykitAdsShow(eAdsShowType) {}
    void Reward() {}
    void ShowFail() {}
    void AdmobBanner(eAdsShowType, bool) {}

private:
    void StartFullScreenWait();
    engine::Routine WaitFullLoad();
};

} // namespace Skerry

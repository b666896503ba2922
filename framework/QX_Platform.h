#pragma once
// The framework's older front of the platform services. In this game its
// service operations do nothing (the real services go through the platform
// layer's PlatformService); it is initialised during the start-up loading,
// keeps the push switch that the option screens read and write, and holds
// the full-screen advert's loaded flag.
#include "engine/Routine.h"
#include "framework/QX_Singleton_SceneBehaviour.h"

#include <functional>
#include <string>

namespace Skerry {

class QX_Platform : public QX_Singleton_SceneBehaviour<QX_Platform> {
public:
    bool bInit = false;
    std::function<void()> didLogin, didLogout, didSuccess, didFail;
    bool isInterstitialADLoaded = false;
    std::function<void()> didSetMultiPlayersInfo;
    bool isActivePush = true;

    // Once: no advert loaded, then bInit.
    void Init();
    // The stored push switch (on when absent), kept in isActivePush.
    bool LoadPushOnOff();
    void SavePushOnOff(bool on);
    bool IsActivePush() const { return isActivePush; }

    void InitAdvertise() { isInterstitialADLoaded = false; }
    void LoadInterstitialAd() { isInterstitialADLoaded = false; }
    void HandleOnInterstitialLoaded() { isInterstitialADLoaded = true; }
    void HandleOnInterstitialClosed() { isInterstitialADLoaded = false; }
    void HandleOnInterstitialLoadFail() { isInterstitialADLoaded = false; }
    void StartInterstitialAd() {}
    void LoadAndShowInterstitialAd();
    // Ends once an advert is loaded (tested at once, then every 0.1 s); shows nothing.
    engine::Routine ShowInterstitial();

    void Login(std::function<void()>) {}
    void Logout(std::function<void()>) {}
    void OnConnected() {
        if (didLogin) didLogin();
    }
    void OnDisconnected() {
        if (didLogout) didLogout();
    }
    std::string GetPlayerName() const { return {}; }
};

} // namespace Skerry

#include "framework/QX_Platform.h"

#include "framework/QX_Define.h"
#include "framework/QX_PlayerPrefs.h"

namespace Skerry {

void QX_Platform::Init() {
    if (bInit) return;
    isInterstitialADLoaded = false;
    bInit = true;
}

bool QX_Platform::LoadPushOnOff() {
    isActivePush = QX_PlayerPrefs::GetBool(QX_Define::KEY_SETTING_PUSH, true);
    return isActivePush;
}

void QX_Platform::SavePushOnOff(bool on) {
    isActivePush = on;
    QX_PlayerPrefs::SetBool(QX_Define::KEY_SETTING_PUSH, on);
}

void QX_Platform::LoadAndShowInterstitialAd() {
    isInterstitialADLoaded = false;
    StartCoroutine(ShowInterstitial());
}

engine::Routine QX_Platform::ShowInterstitial() {
    while (!isInterstitialADLoaded) co_await engine::WaitForSeconds(0.1f);
}

} // namespace Skerry

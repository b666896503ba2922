/*
 * Sends full-screen and video requests into one shared wait, which polls a loaded flag every 0.1
 * seconds; other advert types have no effect.
 */
#include "platform/QX_CombineAds.h"

namespace Skerry {

void QX_CombineAds::Init(engine::GameObject*) {
    if (isInit) return;
    isAdmobFullLoad = false;
    admobType = {0, 0};
    isInit = true;
}

void QX_CombineAds::Show(eAdsShowType type, bool enable) {
    if (type == eAdsShowType::Video) StartFullScreenWait();
    else AdmobShow(type, enable);
}

void QX_CombineAds::AdmobShow(eAdsShowType type, bool) {
    if (type == eAdsShowType::Full) StartFullScreenWait();
}

void QX_CombineAds::AdmobFull() { StartFullScreenWait(); }

void QX_CombineAds::StartFullScreenWait() {
    // Reset first, so that a flag left by an earlier load does not end the new wait at once.
    isAdmobFullLoad = false;
    StartCoroutine(WaitFullLoad());
}

engine::Routine QX_CombineAds::WaitFullLoad() {
    while (!isAdmobFullLoad) co_await engine::WaitForSeconds(0.1f);
}

} // namespace Skerry

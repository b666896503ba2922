/*
 * Keeps flags, the push switch and submit callbacks, and runs the two kinds of waiting work, for
 * an advert and for the end of a frame, as coroutines. The advert wait is joined to the rest only
 * by the loaded flag, which the advert handlers set and clear. The failure event is static and
 * shared, while the success callback belongs to the instance.
 */
#include "framework/QX_Platform.h"

#include "engine/Device.h"
#include "engine/Statics.h"
#include "framework/QX_Define.h"
#include "framework/QX_PlayerPrefs.h"

#include <algorithm>

namespace Skerry {

bool QX_Platform::RegisterReset() {
    // Runs from the initialiser of registeredReset_, which is why it returns a value. The events
    // are static, so the lambda needs no instance.
    engine::Statics::Register([] {
        didFail_string.Clear();
        didCloudLoad_string.Clear();
        didConnectBilling_bool.Clear();
        didMatchMulti.Clear();
        didSendMultiData.Clear();
    });
    return true;
}

void QX_Platform::Init() {
    // A repeated call must not clear the flag of an advert that has loaded since the first.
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
    // Cleared before the coroutine starts, because a flag left from an earlier advert would end
    // the wait at once.
    isInterstitialADLoaded = false;
    StartCoroutine(ShowInterstitial());
}

engine::Routine QX_Platform::ShowInterstitial() {
    while (!isInterstitialADLoaded) co_await engine::WaitForSeconds(0.1f);
}

void QX_Platform::SubmitScore(const std::string& id, std::int64_t score, std::function<void()> onSuccess,
                              std::function<void(const std::string&)> onFail) {
    (void)id;
    (void)score;
    SubmitCommon(std::move(onSuccess), std::move(onFail));
}

void QX_Platform::SubmitCommon(std::function<void()> onSuccess, std::function<void(const std::string&)> onFail) {
    if (onSuccess) didSuccess = std::move(onSuccess);
    // An empty callback leaves the earlier one in place. Neither callback is called here.
    if (onFail) {
        didFail_string.Clear();
        didFail_string.Add(std::move(onFail));
    }
}

engine::Texture2D QX_Platform::CaptureScreen() {
    engine::Texture2D capture;
    capture.name = "ScreenShot";
    capture.width = std::max(0, engine::Device::screenWidth());
    capture.height = std::max(0, engine::Device::screenHeight());
    // Four bytes a pixel: 1920 by 1080 gives 8,294,400 bytes. The sizes are widened before
    // multiplying so that the product is not formed in int, and the clamp to 0 keeps a negative
    // size from becoming a huge one.
    capture.rgba.assign(static_cast<std::size_t>(capture.width) * static_cast<std::size_t>(capture.height) * 4u, 0);
    return capture;
}

engine::Routine QX_Platform::CaptureOnly() {
    co_await engine::WaitForEndOfFrame();
    (void)CaptureScreen(); // nothing is posted: the capture is let go at once
}

void QX_Platform::PostTwitterWithScreenShot() { StartCoroutine(CaptureOnly()); }

void QX_Platform::PostFBWithScreenShot() { StartCoroutine(CaptureOnly()); }

void QX_Platform::PostWithScreenShot(std::function<void()> callback) { StartCoroutine(PostScreenshot(std::move(callback))); }

// The callback is taken by value so that the coroutine owns it across the wait; a reference could
// outlive the caller's object.
engine::Routine QX_Platform::PostScreenshot(std::function<void()> callback) {
    co_await engine::WaitForEndOfFrame();
    (void)CaptureScreen();
    if (callback) callback();
}

} // namespace Skerry

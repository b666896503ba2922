/*
 * Turns game events into vibrator calls, most of them by cancelling what is running and then
 * buzzing for a fixed time. One process-wide flag holds the setting. The overload of Vibrate that
 * takes only milliseconds does not check it, so each event method does so first.
 */
#include "platform/QX_Vibration.h"

#include "engine/Device.h"
#include "engine/Statics.h"
#include "engine/services/PlatformServices.h"
#include "framework/QX_Define.h"
#include "framework/QX_PlayerPrefs.h"

namespace Skerry {

namespace {
engine::IDeviceServices& DeviceVibrator() { return engine::PlatformServices::DeviceServices(); }
} // namespace

// The result only gives a static member something to be initialised with, which runs the
// registration during static initialisation.
bool QX_Vibration::RegisterReset() {
    engine::Statics::Register([] { isActiveVibration = true; });
    return true;
}

void QX_Vibration::SaveOnOff(bool on) {
    isActiveVibration = on;
    QX_PlayerPrefs::SetBool(QX_Define::KEY_SETTING_VIBRATION, on);
    if (on) Vibrate(std::int64_t{1000});
    else Cancel();
}

bool QX_Vibration::LoadOnOff() {
    isActiveVibration = QX_PlayerPrefs::GetBool(QX_Define::KEY_SETTING_VIBRATION, true);
    return isActiveVibration;
}

void QX_Vibration::Vibrate(std::int64_t milliseconds) { DeviceVibrator().Vibrate(milliseconds); }

void QX_Vibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (isActiveVibration) DeviceVibrator().Vibrate(pattern, repeat);
}

void QX_Vibration::Cancel() { DeviceVibrator().CancelVibration(); }

std::string QX_Vibration::CountryCode() {
    // Offline gives the four-letter word, not an empty string, so a test for emptiness does not
    // detect it.
    if (engine::Device::internetReachability() == engine::NetworkReachability::NotReachable) return "null";
    return engine::Device::networkCountryCode();
}

void QX_Vibration::CancelThenBuzz(std::int64_t milliseconds) {
    Cancel();
    Vibrate(milliseconds);
}

void QX_Vibration::DamageTensionLine() {
    // Unlike the other events, this one does not cancel a running vibration first.
    if (isActiveVibration) Vibrate(std::int64_t{30});
}
void QX_Vibration::Biting() {
    if (isActiveVibration) CancelThenBuzz(1000);
}
void QX_Vibration::BitePredator() {
    if (isActiveVibration) CancelThenBuzz(1000);
}
void QX_Vibration::Struggle() {
    if (isActiveVibration) CancelThenBuzz(500);
}
void QX_Vibration::Success() {
    if (isActiveVibration) CancelThenBuzz(1000);
}
void QX_Vibration::Fail() {
    if (isActiveVibration) CancelThenBuzz(500);
}
void QX_Vibration::Casting() {
    if (isActiveVibration) CancelThenBuzz(300);
}
void QX_Vibration::LureDown() {
    if (isActiveVibration) CancelThenBuzz(30);
}
void QX_Vibration::RunAway_PinStop() {
    if (isActiveVibration) CancelThenBuzz(30);
}
void QX_Vibration::RunAway_Brake(bool result) {
    if (!isActiveVibration) return;
    // Cancelled for either result: false just stops the vibration, true follows it with a long
    // buzz.
    Cancel();
    if (result) Vibrate(std::int64_t{1000});
}
void QX_Vibration::Drag() {
    if (!isActiveVibration) return;
    CancelThenBuzz(30);
    // Repeating from index 0 means 450 ms off and 30 ms on, a short pulse every 480 ms until
    // something cancels it.
    Vibrate({450, 30}, 0);
}

} // namespace Skerry

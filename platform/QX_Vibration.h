#pragma once
// Haptic feedback of the fishing events over the device's vibrator
// (engine::PlatformServices::DeviceServices), behind the vibration setting
// (QX_Define::KEY_SETTING_VIBRATION in QX_PlayerPrefs, on by default).
#include <cstdint>
#include <string>
#include <vector>

namespace Skerry {

class QX_Vibration {
public:
    // The vibration setting; true until loaded.
    inline static bool isActiveVibration = true;

    // Sets and stores the setting; buzzes 1000 ms when switched on, cancels
    // any vibration when switched off.
    static void SaveOnOff(bool isActive);
    static bool LoadOnOff();

    static void Vibrate() { Vibrate(std::int64_t{1000}); }
    // Whatever the setting.
    static void Vibrate(std::int64_t milliseconds);
    // Off and on durations from off, repeated from `repeat` until cancelled
    // (-1: once); only when the setting is on.
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    static void Cancel();
    // "null" without network reachability, else the network's country code.
    static std::string CountryCode();

    // The fishing events; each does nothing while the setting is off.
    static void DamageTensionLine();
    static void Biting();
    static void BitePredator();
    static void Struggle();
    static void Success();
    static void Fail();
    static void Casting();
    static void LureDown();
    static void RunAway_PinStop();
    static void RunAway_Brake(bool result);
    static void Drag();

private:
    static void CancelThenBuzz(std::int64_t milliseconds);
    // engine::Statics::ResetAll puts the setting back to that of a fresh process.
    static bool RegisterReset();
    inline static const bool registeredReset_ = RegisterReset();
};

} // namespace Skerry

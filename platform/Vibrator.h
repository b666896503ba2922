#pragma once
// An older twin of QX_Vibration with its own switch (not stored) and event
// set; nothing in the game uses it. Without a vibrator of its own the device
// gives its default short vibration instead.
#include <cstdint>
#include <vector>

namespace Skerry {

class Vibrator {
public:
    static bool IsActive();
    // Keeps the switch; buzzes 1000 ms when on, cancels when off.
    static void SetIsActive(bool active);

    static void Vibrate(std::int64_t milliseconds);
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    static void Cancel();
    static bool HasVibrator();

    static void Drag();
    static void Bite();
    static void Struggle();
    static void Touch();
    static void Striking();
    static void Success();
    static void Fail();
    static void Casting();

private:
    inline static bool _isActive = true; // not stored
    static bool RegisterReset();
    inline static const bool registeredReset_ = RegisterReset();
    static void Buzz(std::int64_t milliseconds, std::vector<std::int64_t> pattern = {});
};

} // namespace Skerry

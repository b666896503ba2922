/*
 * Plays a fixed vibration for each game event through Buzz. Both Vibrate overloads check the
 * switch themselves, so a direct call respects it too, while Cancel works whatever its state.
 */
#include "platform/Vibrator.h"

#include "engine/Statics.h"
#include "engine/services/PlatformServices.h"

namespace Skerry {

namespace {
engine::IDeviceServices& Services() { return engine::PlatformServices::DeviceServices(); }
} // namespace

bool Vibrator::RegisterReset() {
    engine::Statics::Register([] { _isActive = true; });
    return true;
}

bool Vibrator::IsActive() { return _isActive; }

void Vibrator::SetIsActive(bool on) {
    // Set before the call below, since Vibrate reads the switch and would do nothing while it was
    // still off.
    _isActive = on;
    if (on) Vibrate(1000);
    else Cancel();
}

void Vibrator::Vibrate(std::int64_t milliseconds) {
    if (!_isActive) return;
    if (!HasVibrator()) Services().VibrateHandheld();
    else Services().Vibrate(milliseconds);
}

void Vibrator::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (!_isActive) return;
    if (!HasVibrator()) Services().VibrateHandheld();
    else Services().Vibrate(pattern, repeat);
}

void Vibrator::Cancel() { Services().CancelVibration(); }

bool Vibrator::HasVibrator() { return Services().HasVibrator(); }

// Cancel, buzz, then the pattern from its first entry when there is one.
void Vibrator::Buzz(std::int64_t milliseconds, std::vector<std::int64_t> pattern) {
    // Checked ahead of Cancel, so an event arriving while the switch is off does not stop a
    // running vibration either.
    if (!_isActive) return;
    Cancel();
    Vibrate(milliseconds);
    if (!pattern.empty()) Vibrate(pattern, 0);
}

void Vibrator::Drag() { Buzz(30, {450, 30}); }
// A 100 ms buzz, then 500 ms off and 100 ms on, repeated every 600 ms until cancelled; events
// without a pattern end by themselves.
void Vibrator::Bite() { Buzz(100, {500, 100}); }
void Vibrator::Struggle() { Buzz(500); }
void Vibrator::Touch() { Buzz(100); }
void Vibrator::Striking() { Buzz(30, {100, 30}); }
void Vibrator::Success() { Buzz(1000); }
void Vibrator::Fail() { Buzz(500); }
void Vibrator::Casting() { Buzz(30); }

} // namespace Skerry

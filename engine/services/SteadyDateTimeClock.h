#pragma once
#include "engine/services/DeviceClock.h"

namespace engine {

// The clock that does not follow changes of the device time: it reads the
// device clock once, at its first use, and from then on runs with the
// engine's real (monotonic, unclamped) time alone. Background times, recharge
// timers and the offline server clock read it. Statics::ResetAll makes it
// take a new reading at its next use.
class SteadyDateTimeClock {
public:
    static DeviceClock::TimePoint Now();
    // Takes a new reading of the device clock now. A scripted run does when
    // its virtual time has run ahead of the server's clock (app/main.cpp).
    static void Resync();
};

} // namespace engine

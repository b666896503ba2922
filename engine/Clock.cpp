#include "engine/Clock.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {

double SteadyNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Sleep(double seconds) {
    const double due = SteadyNow() + seconds;
    for (double now = SteadyNow(); now < due; now = SteadyNow())
        std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
}

} // namespace

void Clock::Pass(double seconds) {
    // A clock of its own pace: wait until it shows the time has passed.
    const double due = Now() + seconds;
    while (Now() < due) std::this_thread::sleep_for(std::chrono::duration<double>(due - Now()));
}

double SteadyClock::Now() const { return SteadyNow(); }

void VirtualClock::Pass(double seconds) {
    if (seconds <= 0) return;
    if (awaiting_ && awaiting_()) Sleep(seconds);
    Advance(seconds);
}

} // namespace engine

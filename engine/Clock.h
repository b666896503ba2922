#pragma once
// Sources of time for the frame loop. The engine asks its clock once per frame
// for "now" and derives every time value from the difference.
#include <functional>
#include <utility>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary fixed origin; never decreases.
    virtual double Now() const = 0;
    // Lets `seconds` pass before the next frame (a front that drives frames
    // itself calls it): the real clock waits them out.
    virtual void Pass(double seconds);
};

// The machine's monotonic clock (does not follow changes of the wall clock).
class SteadyClock final : public Clock {
public:
    double Now() const override;
};

// A clock that only moves when told to; tests drive frames with it, and so
// does a scripted run (commands from a file or a pipe), where time passes as
// fast as frames run.
class VirtualClock final : public Clock {
public:
    double Now() const override { return now_; }
    // Moves time forward; negative steps are ignored so the clock never runs back.
    void Advance(double seconds) {
        if (seconds > 0) now_ += seconds;
    }
    // Advance, except while the run waits on something outside the process
    // (`awaiting` holds: an answer on the wire): then the step also lets as
    // much real time pass, so that an answer, a connection's time-out or a
    // slow server take as much time on this clock as on the real one.
    void Pass(double seconds) override;
    void PaceWhile(std::function<bool()> awaiting) { awaiting_ = std::move(awaiting); }

private:
    double now_ = 0;
    std::function<bool()> awaiting_;
};

} // namespace engine

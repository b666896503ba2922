#pragma once
// Sources of time for the frame loop. The engine asks its clock once per frame
// for "now" and derives every time value from the difference.
namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary fixed origin; never decreases.
    virtual double Now() const = 0;
};

// The machine's monotonic clock (does not follow changes of the wall clock).
class SteadyClock final : public Clock {
public:
    double Now() const override;
};

// A clock that only moves when told to; tests drive frames with it.
class VirtualClock final : public Clock {
public:
    double Now() const override { return now_; }
    // Moves time forward; negative steps are ignored so the clock never runs back.
    void Advance(double seconds) {
        if (seconds > 0) now_ += seconds;
    }

private:
    double now_ = 0;
};

} // namespace engine

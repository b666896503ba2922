#pragma once
// A wait condition that lasts a number of seconds of scaled or real time,
// calling an updater with the elapsed time once per frame (once more in the
// frame that ends the wait, with at least the duration).
#include "engine/Routine.h"
#include "engine/Time.h"

#include <functional>

namespace Skerry {

class WaitForTimer : public engine::CustomYieldInstruction {
public:
    WaitForTimer(float duration, std::function<void(float)> updater = {}, bool isUnscaled = false)
        : _duration(duration), _updater(std::move(updater)), _isUseUnscaled(isUnscaled) {}

    bool keepWaiting() override {
        _elapsedTime += _isUseUnscaled ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
        if (_updater) _updater(_elapsedTime);
        return _elapsedTime < _duration;
    }

private:
    float _duration;
    float _elapsedTime = 0;
    std::function<void(float)> _updater;
    bool _isUseUnscaled;
};

} // namespace Skerry

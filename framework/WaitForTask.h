#pragma once
// Wait conditions for step-wise routines: a routine awaiting one resumes in
// the first frame in which it no longer keeps waiting.
//   WaitForTask<>   a waiting flag (the base of the server-call handles);
//   WaitForTask<T>  the flag with a return value, such as a view's result
//                   (0 OK, 1 Cancel).
// Both may be armed again with Wait(), which for WaitForTask<T> also resets
// the value to T's default.
#include "engine/Routine.h"

#include <memory>

namespace Skerry {

template <class T = void>
class WaitForTask;

template <>
class WaitForTask<void> : public engine::CustomYieldInstruction {
public:
    explicit WaitForTask(bool wait = false) : _keepWaiting(wait) {}

    void Wait() { _keepWaiting = true; }
    void Finish() { _keepWaiting = false; }
    bool keepWaiting() override { return _keepWaiting; }

    // A shared task that is not waiting.
    static const std::shared_ptr<WaitForTask<>>& FinishedTask() {
        static const std::shared_ptr<WaitForTask<>> finished = std::make_shared<WaitForTask<>>(false);
        finished->Finish(); // nobody can leave it waiting
        return finished;
    }

protected:
    bool _keepWaiting;
};

template <class T>
class WaitForTask : public engine::CustomYieldInstruction {
public:
    explicit WaitForTask(bool wait = false) : _keepWaiting(false) {
        if (wait) Wait();
    }

    void Wait() {
        ReturnValue = T{};
        _keepWaiting = true;
    }
    void SetReturnValue(T value) { ReturnValue = std::move(value); }
    void Finish(T value) {
        _keepWaiting = false;
        ReturnValue = std::move(value);
    }
    void Finish() { _keepWaiting = false; }
    bool keepWaiting() override { return _keepWaiting; }

    T ReturnValue{};

protected:
    bool _keepWaiting;
};

} // namespace Skerry

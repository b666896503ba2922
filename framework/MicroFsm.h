#pragma once
// A small state machine that its owner steps once per frame: each state is a
// step routine made by the state's factory; Update advances the current one
// to its next co_yield (the yielded value is ignored).
#include <coroutine>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace Skerry {

class MicroFsm {
public:
    // A routine that stops at every co_yield (of any value) until stepped again.
    class StepRoutine {
    public:
        struct promise_type {
            std::exception_ptr exception;
            StepRoutine get_return_object() { return StepRoutine(Handle::from_promise(*this)); }
            std::suspend_always initial_suspend() noexcept { return {}; }
            std::suspend_always final_suspend() noexcept { return {}; }
            template <class V>
            std::suspend_always yield_value(V&&) noexcept {
                return {};
            }
            void return_void() noexcept {}
            void unhandled_exception() { exception = std::current_exception(); }
        };
        using Handle = std::coroutine_handle<promise_type>;

        StepRoutine() = default;
        StepRoutine(StepRoutine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
        StepRoutine& operator=(StepRoutine&& o) noexcept {
            if (this != &o) {
                if (h_) h_.destroy();
                h_ = std::exchange(o.h_, {});
            }
            return *this;
        }
        ~StepRoutine() {
            if (h_) h_.destroy();
        }
        // Runs to the next co_yield; false once the routine has ended. An
        // exception of the routine reaches the caller.
        bool MoveNext();
        explicit operator bool() const { return static_cast<bool>(h_); }

    private:
        explicit StepRoutine(Handle h) : h_(h) {}
        Handle h_;
    };

    using StateFactory = std::function<StepRoutine()>;

    // std::invalid_argument for a name that is already present.
    void RegisterState(const std::string& stateName, StateFactory method);
    // std::out_of_range for an unknown name. A state may change the state
    // from inside its own step: it goes on to its next co_yield, and the next
    // Update steps the new state.
    void ChangeState(const std::string& stateName);
    void Update();

    std::string CurrentStateName;

private:
    std::map<std::string, StateFactory> _stateDic;
    StepRoutine _currentStateMethod;
    // The routine being stepped when a ChangeState inside it replaced it: its
    // frame is running and is released only once its step is over.
    StepRoutine _replacedWhileStepping;
    bool _stepping = false;
};

} // namespace Skerry

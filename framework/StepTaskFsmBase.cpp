#include "framework/StepTaskFsmBase.h"

#include <stdexcept>

namespace Skerry {

StepTaskFsmBase::StepTaskFsmBase() {
    AddState("Idle", &StepTaskFsmBase::Idle);
}

void StepTaskFsmBase::OnEnable() {
    ProcessCachedStates();
    ChangeState("Idle");
    _isRunning = true;
    // A main routine of an earlier enabling that has not yet ended is
    // replaced, and so is its state: it would otherwise see the new state's
    // IsExecuteState and run beside it.
    StopCoroutine(main_);
    StopCoroutine(state_);
    main_ = StartCoroutine(MainRoutine());
}

void StepTaskFsmBase::OnDisable() { _isRunning = false; }

engine::Routine StepTaskFsmBase::Idle() {
    co_await engine::NextFrame();
    while (IsExecuteState) co_await engine::NextFrame();
}

void StepTaskFsmBase::ChangeState(const std::string& newState) {
    if (!_cachedStateSet.contains(newState)) throw std::invalid_argument(newState + "가 존재하지 않습니다.");
    IsExecuteState = false;
    _nextStateName = newState;
}

engine::Routine StepTaskFsmBase::MainRoutine() {
    while (_isRunning) {
        // A state that ended without naming the next one leaves the machine
        // waiting until some code does.
        while (_nextStateName.empty()) {
            co_await engine::NextFrame();
            if (!_isRunning) co_return;
        }
        _currentStateName = _nextStateName;
        _nextStateName.clear();
        IsExecuteState = true;
        state_ = StartCoroutine(_currentStateName);
        const engine::RoutineHandle state = state_;
        co_await state;
    }
}

} // namespace Skerry

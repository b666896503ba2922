#pragma once
// A state machine whose states are step-wise routines of the component,
// registered by name. A state runs while IsExecuteState is true and ends
// after some code called ChangeState, which names the next state; the main
// routine then starts it. The first state is Idle.
//
//   class Door : public Skerry::StepTaskFsmBase {
//   public:
//       Door() { AddState("Open", &Door::Open); }
//       engine::Routine Open() { while (IsExecuteState) co_await engine::NextFrame(); }
//   };
//   door->ChangeState(&Door::Open);  // or ChangeState("Open")
#include "engine/Component.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Skerry {

class StepTaskFsmBase : public engine::Component {
public:
    StepTaskFsmBase();

    // The enabling notice: registers the states, goes to Idle and starts the
    // main routine.
    void OnEnable() override;
    // The main routine stops after the state that is running ends.
    void OnDisable() override;

    // The first state: waits one frame, then ends in the first frame in which
    // IsExecuteState is false.
    virtual engine::Routine Idle();
    // Where a derived machine registers its states; the base does nothing.
    virtual void ProcessCachedStates() {}

    // std::invalid_argument "<name>가 존재하지 않습니다." for a name that was
    // not registered (nothing changes then).
    void ChangeState(const std::string& newState);
    template <class T>
        requires std::is_base_of_v<StepTaskFsmBase, T>
    void ChangeState(engine::Routine (T::*method)()) {
        for (const auto& entry : methods_)
            if (auto* typed = dynamic_cast<const MethodEntry<T>*>(entry.get()); typed && typed->method == method) {
                IsExecuteState = false;
                _nextStateName = typed->name;
                return;
            }
        throw std::invalid_argument("the state method was not added with AddState");
    }

    void RegisterState(const std::string& name) { _cachedStateSet.insert(name); }
    const std::string& GetCurrentState() const { return _currentStateName; }

    bool IsExecuteState = false;

protected:
    // Registers the routine method under the name as a state.
    template <class T>
        requires std::is_base_of_v<StepTaskFsmBase, T>
    void AddState(const std::string& name, engine::Routine (T::*method)()) {
        RegisterRoutine(name, method);
        RegisterState(name);
        methods_.push_back(std::make_shared<MethodEntry<T>>(name, method));
    }

private:
    struct MethodEntryBase {
        explicit MethodEntryBase(std::string n) : name(std::move(n)) {}
        virtual ~MethodEntryBase() = default;
        std::string name;
    };
    template <class T>
    struct MethodEntry : MethodEntryBase {
        MethodEntry(std::string n, engine::Routine (T::*m)()) : MethodEntryBase(std::move(n)), method(m) {}
        engine::Routine (T::*method)();
    };

    engine::Routine MainRoutine();

    std::string _currentStateName;
    std::string _nextStateName;
    std::set<std::string> _cachedStateSet;
    bool _isRunning = false;
    engine::RoutineHandle main_;
    engine::RoutineHandle state_; // the running state's routine
    std::vector<std::shared_ptr<MethodEntryBase>> methods_;
};

} // namespace Skerry

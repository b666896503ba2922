#include "framework/MicroFsm.h"

#include <stdexcept>

namespace Skerry {

bool MicroFsm::StepRoutine::MoveNext() {
    // The routine may replace this object's handle while it runs (its state
    // machine changing state), so the step works on its own copy.
    const Handle h = h_;
    if (!h || h.done()) return false;
    h.resume();
    if (h.promise().exception) {
        auto e = std::exchange(h.promise().exception, nullptr);
        std::rethrow_exception(e);
    }
    return !h.done();
}

void MicroFsm::RegisterState(const std::string& stateName, StateFactory method) {
    if (_stateDic.contains(stateName)) throw std::invalid_argument("the state " + stateName + " is already registered");
    _stateDic.emplace(stateName, std::move(method));
}

void MicroFsm::ChangeState(const std::string& stateName) {
    const auto found = _stateDic.find(stateName);
    if (found == _stateDic.end()) throw std::out_of_range("no state named " + stateName);
    StepRoutine next = found->second();
    CurrentStateName = stateName;
    // Only the first replacement in a step replaces the running routine;
    // later ones replace routines that have not started.
    if (_stepping && !_replacedWhileStepping) _replacedWhileStepping = std::move(_currentStateMethod);
    _currentStateMethod = std::move(next);
}

void MicroFsm::Update() {
    if (!_currentStateMethod) return;
    struct StepEnd {
        MicroFsm& fsm;
        ~StepEnd() {
            fsm._stepping = false;
            fsm._replacedWhileStepping = StepRoutine();
        }
    };
    _stepping = true;
    const StepEnd end{*this};
    _currentStateMethod.MoveNext();
}

} // namespace Skerry

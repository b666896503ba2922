#include "framework/MicroFsm.h"

#include <stdexcept>

namespace Skerry {

bool MicroFsm::StepRoutine::MoveNext() {
    if (!h_ || h_.done()) return false;
    h_.resume();
    if (h_.promise().exception) {
        auto e = std::exchange(h_.promise().exception, nullptr);
        std::rethrow_exception(e);
    }
    return !h_.done();
}

void MicroFsm::RegisterState(const std::string& stateName, StateFactory method) {
    if (_stateDic.contains(stateName)) throw std::invalid_argument("the state " + stateName + " is already registered");
    _stateDic.emplace(stateName, std::move(method));
}

void MicroFsm::ChangeState(const std::string& stateName) {
    const auto found = _stateDic.find(stateName);
    if (found == _stateDic.end()) throw std::out_of_range("no state named " + stateName);
    CurrentStateName = stateName;
    _currentStateMethod = found->second();
    _hasCurrent = true;
}

void MicroFsm::Update() {
    if (_hasCurrent) _currentStateMethod.MoveNext();
}

} // namespace Skerry

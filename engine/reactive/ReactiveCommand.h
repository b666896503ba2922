#pragma once
#include <memory>
#include <utility>

#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"

namespace engine {

// An action that may be executed only while a condition holds (a button
// bound to it follows CanExecute). Subscribers receive each execution's
// parameter. Built from a stream of executable states, it follows that stream
// until it is disposed or destroyed.
template <class T = Unit>
class ReactiveCommand : public ObservableOps<ReactiveCommand<T>, T> {
public:
    using ObservableOps<ReactiveCommand<T>, T>::Subscribe;

    // Always executable.
    ReactiveCommand() : canExecute_(true) {}
    // Executable while the last value of `canExecuteSource` is true;
    // `initial` until it sends one.
    explicit ReactiveCommand(const Observable<bool>& canExecuteSource, bool initial = true)
        : canExecute_(initial) {
        auto* state = &canExecute_;
        source_ = canExecuteSource.Subscribe([state](const bool& b) { state->SetValue(b); });
    }
    ReactiveCommand(const ReactiveCommand&) = delete;
    ReactiveCommand& operator=(const ReactiveCommand&) = delete;
    ~ReactiveCommand() { source_.Dispose(); }

    ReadOnlyReactiveProperty<bool> CanExecute() const { return canExecute_.AsReadOnly(); }

    // Sends `parameter` to the subscribers when executable; tells whether it did.
    bool Execute(const T& parameter = T{}) {
        if (!canExecute_.Value() || disposed_) return false;
        executed_.OnNext(parameter);
        return true;
    }

    // Stops following the condition; the command can no longer execute.
    void Dispose() {
        disposed_ = true;
        source_.Dispose();
        canExecute_.SetValue(false);
        executed_.OnCompleted();
    }

    Disposable Subscribe(Observer<T> observer) const { return executed_.Subscribe(std::move(observer)); }
    Observable<T> AsObservable() const { return executed_.AsObservable(); }

private:
    ReactiveProperty<bool> canExecute_;
    Subject<T> executed_;
    Disposable source_;
    bool disposed_ = false;
};

} // namespace engine

#pragma once
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class CompositeDisposable;

// A handle to something that ends once: a subscription, a timer, a group of
// them. Copies share one state, as several references to one object do:
// disposing any copy ends it for all. Dropping a handle does not end what it
// refers to (a subscription made for the lifetime of its source may be
// dropped on purpose); keep it, or add it to a CompositeDisposable that an
// owner disposes.
class Disposable {
public:
    // An empty handle: disposing it does nothing.
    Disposable() = default;

    // Runs `onDispose` on the first Dispose of any copy, never again.
    static Disposable Create(std::function<void()> onDispose);

    void Dispose() const;
    // True once disposed; an empty handle counts as disposed.
    bool IsDisposed() const { return !state_ || state_->disposed; }
    explicit operator bool() const { return state_ != nullptr; }

    // Puts this handle into `group` (which disposes it with the others) and
    // returns it, so a subscription can be made and kept in one expression.
    Disposable AddTo(CompositeDisposable& group) const;

private:
    struct State {
        std::function<void()> onDispose;
        bool disposed = false;
    };
    std::shared_ptr<State> state_;
};

inline Disposable Disposable::Create(std::function<void()> onDispose) {
    Disposable d;
    d.state_ = std::make_shared<State>();
    d.state_->onDispose = std::move(onDispose);
    return d;
}

inline void Disposable::Dispose() const {
    if (!state_ || state_->disposed) return;
    state_->disposed = true;
    // Moved out first: the action may drop the last other copy of this handle.
    auto action = std::move(state_->onDispose);
    state_->onDispose = nullptr;
    if (action) action();
}

} // namespace engine

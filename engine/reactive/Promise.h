#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reactive/Observer.h"

namespace engine {

enum class PromiseState { Pending, Resolved, Rejected };

namespace detail {

template <class T>
struct PromiseTraits {
    using Stored = T;
    using OnResolved = std::function<void(const T&)>;
    static void Call(const OnResolved& f, const Stored& v) { f(v); }
};
template <>
struct PromiseTraits<void> {
    using Stored = Unit;
    using OnResolved = std::function<void()>;
    static void Call(const OnResolved& f, const Stored&) { f(); }
};

} // namespace detail

// A result that arrives later: pending, then resolved (with a value, none for
// Promise<void>) or rejected (with an exception), once. Continuations run in
// the order they were added, on the resolving call; one added after the
// result is known runs at once, inside the call that adds it. Copies refer to
// the same promise.
//
// Then and Catch give a new Promise<void> that settles after the
// continuation: rejected when the continuation throws or when the source was
// rejected and nothing handled it, resolved otherwise.
template <class T = void>
class Promise {
    using Traits = detail::PromiseTraits<T>;

public:
    using Stored = typename Traits::Stored;
    using OnResolved = typename Traits::OnResolved;
    using OnRejected = std::function<void(std::exception_ptr)>;

    // A pending promise.
    Promise() : state_(std::make_shared<Shared>()) {}

    static Promise Resolved()
        requires std::is_void_v<T>
    {
        Promise p;
        p.Resolve();
        return p;
    }
    static Promise Resolved(Stored value)
        requires(!std::is_void_v<T>)
    {
        Promise p;
        p.Resolve(std::move(value));
        return p;
    }
    static Promise Rejected(std::exception_ptr error) {
        Promise p;
        p.Reject(std::move(error));
        return p;
    }

    void Resolve()
        requires std::is_void_v<T>
    {
        Settle(PromiseState::Resolved, Unit{}, nullptr);
    }
    void Resolve(Stored value)
        requires(!std::is_void_v<T>)
    {
        Settle(PromiseState::Resolved, std::move(value), nullptr);
    }
    void Reject(std::exception_ptr error) {
        if (!error) throw std::invalid_argument("a promise is rejected with an exception");
        Settle(PromiseState::Rejected, Stored{}, std::move(error));
    }
    template <class E>
        requires std::is_base_of_v<std::exception, E>
    void Reject(const E& error) {
        Reject(std::make_exception_ptr(error));
    }

    PromiseState State() const { return state_->state; }
    bool IsPending() const { return state_->state == PromiseState::Pending; }
    // The value of a resolved promise; throws std::logic_error otherwise.
    const Stored& Value() const {
        if (state_->state != PromiseState::Resolved) throw std::logic_error("the promise is not resolved");
        return state_->value;
    }
    std::exception_ptr Error() const { return state_->error; }

    Promise<void> Then(OnResolved onResolved) const { return Then(std::move(onResolved), nullptr); }
    Promise<void> Then(OnResolved onResolved, OnRejected onRejected) const {
        Promise<void> next;
        Attach({[onResolved, next](const Stored& v) mutable {
                    try {
                        if (onResolved) Traits::Call(onResolved, v);
                    } catch (...) {
                        next.Reject(std::current_exception());
                        return;
                    }
                    next.Resolve();
                },
                [onRejected, next](std::exception_ptr e) mutable {
                    if (!onRejected) {
                        next.Reject(e);
                        return;
                    }
                    try {
                        onRejected(e);
                    } catch (...) {
                        next.Reject(std::current_exception());
                        return;
                    }
                    next.Resolve();
                }});
        return next;
    }
    Promise<void> Catch(OnRejected onRejected) const { return Then(OnResolved{}, std::move(onRejected)); }

private:
    struct Continuation {
        std::function<void(const Stored&)> resolved;
        std::function<void(std::exception_ptr)> rejected;
    };
    struct Shared {
        PromiseState state = PromiseState::Pending;
        Stored value{};
        std::exception_ptr error;
        std::vector<Continuation> continuations;
    };

    void Attach(Continuation c) const {
        switch (state_->state) {
        case PromiseState::Pending: state_->continuations.push_back(std::move(c)); break;
        case PromiseState::Resolved: c.resolved(state_->value); break;
        case PromiseState::Rejected: c.rejected(state_->error); break;
        }
    }

    void Settle(PromiseState to, Stored value, std::exception_ptr error) {
        if (state_->state != PromiseState::Pending) throw std::logic_error("the promise is already settled");
        auto state = state_;
        state->state = to;
        state->value = std::move(value);
        state->error = std::move(error);
        auto continuations = std::move(state->continuations);
        state->continuations.clear();
        for (auto& c : continuations) {
            if (to == PromiseState::Resolved) c.resolved(state->value);
            else c.rejected(state->error);
        }
    }

    std::shared_ptr<Shared> state_;
};

} // namespace engine

#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/Object.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/Observer.h"

namespace engine {

template <class T>
class Observable;

namespace detail {

// Shared by the operators that end their subscription from inside a
// notification (Take, TakeUntil): the upstream handle may not exist yet when
// the first value arrives during Subscribe itself (a reactive value sends its
// current value at once).
struct UpstreamLink {
    Disposable upstream;
    Disposable trigger; // TakeUntil's other source
    bool done = false;
    bool attached = false;

    void End() {
        done = true;
        trigger.Dispose();
        if (attached) upstream.Dispose();
    }
    void Attach(Disposable d) {
        upstream = std::move(d);
        attached = true;
        if (done) upstream.Dispose();
    }
};

} // namespace detail

// The subscribe forms and operators shared by every source of values
// (Observable, Subject, ReactiveProperty, ReadOnlyReactiveProperty,
// ReactiveCommand). `Derived` supplies Subscribe(Observer<T>) and
// AsObservable().
template <class Derived, class T>
class ObservableOps {
public:
    Disposable Subscribe(std::function<void(const T&)> onNext) const {
        return self().Subscribe(Observer<T>{std::move(onNext), nullptr, nullptr});
    }
    Disposable Subscribe(std::function<void(const T&)> onNext,
                         std::function<void(std::exception_ptr)> onError) const {
        return self().Subscribe(Observer<T>{std::move(onNext), std::move(onError), nullptr});
    }
    Disposable Subscribe(std::function<void(const T&)> onNext,
                         std::function<void(std::exception_ptr)> onError,
                         std::function<void()> onCompleted) const {
        return self().Subscribe(
            Observer<T>{std::move(onNext), std::move(onError), std::move(onCompleted)});
    }
    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted) const {
        return self().Subscribe(Observer<T>{std::move(onNext), nullptr, std::move(onCompleted)});
    }

    // Each value mapped through `f`.
    template <class F, class U = std::decay_t<std::invoke_result_t<F, const T&>>>
    Observable<U> Select(F f) const;
    // The values for which `pred` holds.
    Observable<T> Where(std::function<bool(const T&)> pred) const;
    // All but the first `count` values (Skip(1) drops a reactive value's
    // current value and keeps its changes).
    Observable<T> Skip(int count) const;
    // The first `count` values, then the completion; the upstream subscription
    // ends with the last one.
    Observable<T> Take(int count) const;
    Observable<T> First() const { return Take(1); }
    // Values that differ from the one before.
    Observable<T> DistinctUntilChanged() const;
    // Runs `f` on each value before passing it on.
    Observable<T> Do(std::function<void(const T&)> f) const;
    // The values until `other` sends its first value; then the completion.
    template <class U>
    Observable<T> TakeUntil(const Observable<U>& other) const;
    // The same stream with its values replaced by Unit.
    Observable<Unit> AsUnitObservable() const;
    // The values while `owner` (a scene object or component) exists: once
    // the engine has removed it, nothing more reaches the subscriber (not
    // even the completion) and the upstream subscription ends at its next
    // value. For subscriptions kept "for the owner's lifetime".
    Observable<T> TakeUntilDestroy(const Object& owner) const;

private:
    const Derived& self() const { return static_cast<const Derived&>(*this); }
};

// A stream of values that anyone may subscribe to; a value type that refers
// to its source (copies subscribe to the same source). Made by subjects,
// reactive values, the broker, timers and the operators.
template <class T>
class Observable : public ObservableOps<Observable<T>, T> {
public:
    using SubscribeFn = std::function<Disposable(Observer<T>)>;
    using ObservableOps<Observable<T>, T>::Subscribe;

    // A stream that never sends anything.
    Observable() = default;
    explicit Observable(SubscribeFn subscribe) : subscribe_(std::move(subscribe)) {}

    Disposable Subscribe(Observer<T> observer) const {
        if (!subscribe_) return {};
        return subscribe_(std::move(observer));
    }
    Observable<T> AsObservable() const { return *this; }

    // One value, then the completion, at subscription.
    static Observable<T> Return(T value) {
        return Observable<T>([value = std::move(value)](Observer<T> o) {
            o.Next(value);
            o.Completed();
            return Disposable{};
        });
    }
    // The completion at once.
    static Observable<T> Empty() {
        return Observable<T>([](Observer<T> o) {
            o.Completed();
            return Disposable{};
        });
    }
    // Both streams' values as they come; completes when both have completed.
    static Observable<T> Merge(const Observable<T>& a, const Observable<T>& b) {
        return Observable<T>([a, b](Observer<T> o) {
            auto remaining = std::make_shared<int>(2);
            Observer<T> each{o.onNext, o.onError, [o, remaining] {
                                 if (--*remaining == 0) o.Completed();
                             }};
            Disposable da = a.Subscribe(each);
            Disposable db = b.Subscribe(each);
            return Disposable::Create([da, db] {
                da.Dispose();
                db.Dispose();
            });
        });
    }

private:
    SubscribeFn subscribe_;
};

template <class Derived, class T>
template <class F, class U>
Observable<U> ObservableOps<Derived, T>::Select(F f) const {
    Observable<T> source = self().AsObservable();
    return Observable<U>([source, f](Observer<U> o) {
        return source.Subscribe(Observer<T>{[o, f](const T& v) { o.Next(f(v)); }, o.onError, o.onCompleted});
    });
}

template <class Derived, class T>
Observable<T> ObservableOps<Derived, T>::Where(std::function<bool(const T&)> pred) const {
    Observable<T> source = self().AsObservable();
    return Observable<T>([source, pred](Observer<T> o) {
        return source.Subscribe(Observer<T>{[o, pred](const T& v) {
                                                if (pred(v)) o.Next(v);
                                            },
                                            o.onError, o.onCompleted});
    });
}

template <class Derived, class T>
Observable<T> ObservableOps<Derived, T>::Skip(int count) const {
    Observable<T> source = self().AsObservable();
    return Observable<T>([source, count](Observer<T> o) {
        auto left = std::make_shared<int>(count);
        return source.Subscribe(Observer<T>{[o, left](const T& v) {
                                                if (*left > 0) --*left;
                                                else o.Next(v);
                                            },
                                            o.onError, o.onCompleted});
    });
}

template <class Derived, class T>
Observable<T> ObservableOps<Derived, T>::Take(int count) const {
    Observable<T> source = self().AsObservable();
    return Observable<T>([source, count](Observer<T> o) {
        auto link = std::make_shared<detail::UpstreamLink>();
        if (count <= 0) {
            o.Completed();
            return Disposable{};
        }
        auto left = std::make_shared<int>(count);
        Disposable up = source.Subscribe(Observer<T>{
            [o, left, link](const T& v) {
                if (link->done) return;
                o.Next(v);
                if (--*left == 0) {
                    link->End();
                    o.Completed();
                }
            },
            [o, link](std::exception_ptr e) {
                if (link->done) return;
                link->done = true;
                o.Error(e);
            },
            [o, link] {
                if (link->done) return;
                link->done = true;
                o.Completed();
            }});
        link->Attach(up);
        return Disposable::Create([link] { link->End(); });
    });
}

template <class Derived, class T>
Observable<T> ObservableOps<Derived, T>::DistinctUntilChanged() const {
    Observable<T> source = self().AsObservable();
    return Observable<T>([source](Observer<T> o) {
        auto last = std::make_shared<std::optional<T>>();
        return source.Subscribe(Observer<T>{[o, last](const T& v) {
                                                if (*last && **last == v) return;
                                                *last = v;
                                                o.Next(v);
                                            },
                                            o.onError, o.onCompleted});
    });
}

template <class Derived, class T>
Observable<T> ObservableOps<Derived, T>::Do(std::function<void(const T&)> f) const {
    Observable<T> source = self().AsObservable();
    return Observable<T>([source, f](Observer<T> o) {
        return source.Subscribe(Observer<T>{[o, f](const T& v) {
                                                f(v);
                                                o.Next(v);
                                            },
                                            o.onError, o.onCompleted});
    });
}

template <class Derived, class T>
template <class U>
Observable<T> ObservableOps<Derived, T>::TakeUntil(const Observable<U>& other) const {
    Observable<T> source = self().AsObservable();
    return Observable<T>([source, other](Observer<T> o) {
        auto link = std::make_shared<detail::UpstreamLink>();
        link->trigger = other.Subscribe(Observer<U>{[o, link](const U&) {
                                                        if (link->done) return;
                                                        link->End();
                                                        o.Completed();
                                                    },
                                                    [o, link](std::exception_ptr e) {
                                                        if (link->done) return;
                                                        link->End();
                                                        o.Error(e);
                                                    },
                                                    nullptr});
        if (link->done) return Disposable{};
        Disposable up = source.Subscribe(Observer<T>{[o, link](const T& v) {
                                                         if (!link->done) o.Next(v);
                                                     },
                                                     [o, link](std::exception_ptr e) {
                                                         if (link->done) return;
                                                         link->End();
                                                         o.Error(e);
                                                     },
                                                     [o, link] {
                                                         if (link->done) return;
                                                         link->End();
                                                         o.Completed();
                                                     }});
        link->Attach(up);
        return Disposable::Create([link] { link->End(); });
    });
}

template <class Derived, class T>
Observable<Unit> ObservableOps<Derived, T>::AsUnitObservable() const {
    return Select([](const T&) { return Unit{}; });
}

template <class Derived, class T>
Observable<T> ObservableOps<Derived, T>::TakeUntilDestroy(const Object& owner) const {
    Observable<T> source = self().AsObservable();
    std::weak_ptr<const detail::Liveness> life = owner.liveness();
    return Observable<T>([source, life](Observer<T> o) {
        auto alive = [life] {
            auto l = life.lock();
            return l && l->alive;
        };
        if (!alive()) return Disposable{};
        auto link = std::make_shared<detail::UpstreamLink>();
        Disposable up = source.Subscribe(Observer<T>{[o, link, alive](const T& v) {
                                                         if (link->done) return;
                                                         if (!alive()) return link->End();
                                                         o.Next(v);
                                                     },
                                                     [o, link, alive](std::exception_ptr e) {
                                                         if (link->done) return;
                                                         link->done = true;
                                                         if (alive()) o.Error(e);
                                                     },
                                                     [o, link, alive] {
                                                         if (link->done) return;
                                                         link->done = true;
                                                         if (alive()) o.Completed();
                                                     }});
        link->Attach(up);
        return Disposable::Create([link] { link->End(); });
    });
}

} // namespace engine

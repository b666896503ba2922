#pragma once
// Step-wise routines: C++20 coroutines returning engine::Routine, started by a
// component (Component::StartCoroutine) and resumed by the frame loop.
//
// Timing (frame N is the frame in which the routine began the wait; stages are
// those of Engine::Frame):
//   NextFrame                routine stage of frame N+1.
//   WaitForSeconds(s)        routine stage of the first frame after N whose
//                            scaled time() >= time at the wait + s (so s <= 0
//                            is one frame); never while the time scale is 0.
//   WaitForSecondsRealtime   the same on realtimeSinceStartup().
//   WaitForFixedUpdate       after the FixedUpdate calls of the next fixed step
//                            (possibly in frame N when the wait began before
//                            the fixed stage).
//   WaitForEndOfFrame        end-of-frame stage of frame N (N+1 when the wait
//                            began in or after that stage, or outside a frame).
//   WaitUntil / WaitWhile    predicate tested in the routine stage of every
//                            frame from N+1 on.
//   CustomYieldInstruction   keepWaiting() polled once per frame from N+1 on.
//   AsyncOperation           isDone() polled once per frame from N+1 on (a null
//                            operation counts as done).
//   RoutineHandle            another started routine; polled from N+1 on.
//   Routine (nested)         starts at once and runs to its first wait; when it
//                            ends, the routine awaiting it resumes at once, in
//                            the same stage. An exception escaping the nested
//                            routine is rethrown at the co_await.
// A routine that is a member function of a component (or takes a component as
// its first parameter) belongs to that component, wherever it runs: when that
// component is removed, its frame and the frames it awaits end at once (their
// locals destroyed, none of their code runs again) and the frame awaiting it
// goes on in the next routine stage, its co_await returning normally, as after
// waiting on a stopped routine; if it was the outermost frame, the whole
// routine ends. A removal from inside the routine's own code takes effect at
// its next wait. Awaiting a routine of a removed component runs none of it.
// An exception thrown by a wait test (predicate, keepWaiting, isDone) ends the
// routine as an exception escaping it would.
// Write routines as member functions of a component; a capturing lambda's
// captures would dangle once the lambda object is gone.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/AsyncOperation.h"

namespace engine {

// A wait condition object: the routine waits while keepWaiting() is true.
class Component;

class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool keepWaiting() = 0;
};

struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

namespace detail {
struct RoutineRecord;
struct RoutineAccess;

enum class WaitKind : unsigned char {
    None, NextFrame, Seconds, Realtime, FixedUpdate, EndOfFrame, Until, While, Custom, Operation,
    ChildGone, // the awaited frame's component was removed: resume at the next routine stage
    Other
};

struct Wait {
    WaitKind kind = WaitKind::None;
    bool holds = false;           // a predicate, condition, operation or routine is held
    unsigned long long stamp = 0; // frame or stage epoch at which the wait began
    double until = 0;             // resume time for the timed waits
    float seconds = 0;
    std::function<bool()> predicate;
    CustomYieldInstruction* custom = nullptr;
    std::shared_ptr<void> keepAlive; // owns a shared wait object for the wait's length
    std::shared_ptr<AsyncOperation> operation;
    std::weak_ptr<RoutineRecord> other;

    // Takes over another wait (this one ended, holding nothing); only the
    // members in use are moved.
    void Assign(Wait&& w) {
        kind = w.kind;
        stamp = w.stamp;
        until = w.until;
        seconds = w.seconds;
        custom = w.custom;
        if (w.predicate) predicate = std::move(w.predicate), holds = true;
        if (w.keepAlive) keepAlive = std::move(w.keepAlive), holds = true;
        if (w.operation) operation = std::move(w.operation), holds = true;
        if (!w.other.expired()) other = std::move(w.other), holds = true;
    }
    // Ends the wait, releasing what it holds.
    void Clear() {
        kind = WaitKind::None;
        custom = nullptr;
        if (!holds) return;
        holds = false;
        predicate = nullptr;
        keepAlive.reset();
        operation.reset();
        other.reset();
    }
};

// Records the wait on the routine's record (implemented by the scheduler).
void BeginWait(RoutineRecord* record, Wait&& wait);
// The same for the waits that are only a kind and a number of seconds
// (next frame, end of frame, fixed step, scaled and real seconds): nothing
// to move, which is most waits of most routines.
void BeginSimpleWait(RoutineRecord* record, WaitKind kind, float seconds);

// The component a routine's first parameter (a member function's object)
// is, or null.
inline Component* ComponentOf(Component* c) { return c; }
inline Component* ComponentOf(const Component* c) { return const_cast<Component*>(c); }
inline Component* ComponentOf(const volatile void*) { return nullptr; }
} // namespace detail

class Routine;

// A started routine; empty once it has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void reset() { record_.reset(); }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return !a.record_.owner_before(b.record_) && !b.record_.owner_before(a.record_);
    }

private:
    friend class Component;
    friend struct detail::RoutineAccess;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRecord> record) : record_(std::move(record)) {}
    std::weak_ptr<detail::RoutineRecord> record_;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        detail::Wait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h);
        void await_resume() const noexcept {}
    };

    struct SimpleWaitAwaiter {
        detail::WaitKind kind;
        float seconds;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h) const;
        void await_resume() const noexcept {}
    };

    // Owns the nested routine's frame while the parent awaits it.
    struct ChildAwaiter {
        Handle child;
        explicit ChildAwaiter(Handle h) noexcept : child(h) {}
        ChildAwaiter(ChildAwaiter&& o) noexcept : child(std::exchange(o.child, {})) {}
        ChildAwaiter& operator=(ChildAwaiter&&) = delete;
        ~ChildAwaiter() {
            if (child) child.destroy();
        }
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineRecord* record = nullptr;
        Handle parent;
        ChildAwaiter* awaiter = nullptr; // in the parent's frame, while it awaits this one
        std::exception_ptr exception;
        Component* self = nullptr; // the component the routine belongs to, if any
        bool counted = false;      // counted in self's frames running elsewhere

        promise_type() noexcept = default;
        // A member function of a component (its object comes first), or a
        // function taking a component first.
        // (Overload resolution on the address, not a constraint on the type:
        // g++ 12 gives the object of a member function an odd reference type
        // that type traits do not see through.)
        template <class First, class... Args>
        explicit promise_type(First&& first, Args&&...) noexcept
            : self(detail::ComponentOf(std::addressof(first))) {}
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        ~promise_type();

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        SimpleWaitAwaiter await_transform(NextFrame) const noexcept { return {detail::WaitKind::NextFrame, 0}; }
        SimpleWaitAwaiter await_transform(WaitForEndOfFrame) const noexcept {
            return {detail::WaitKind::EndOfFrame, 0};
        }
        SimpleWaitAwaiter await_transform(WaitForFixedUpdate) const noexcept {
            return {detail::WaitKind::FixedUpdate, 0};
        }
        SimpleWaitAwaiter await_transform(WaitForSeconds w) const noexcept {
            return {detail::WaitKind::Seconds, w.seconds};
        }
        SimpleWaitAwaiter await_transform(WaitForSecondsRealtime w) const noexcept {
            return {detail::WaitKind::Realtime, w.seconds};
        }
        WaitAwaiter await_transform(WaitUntil w) const {
            detail::Wait wait = MakeWait(detail::WaitKind::Until);
            wait.predicate = std::move(w.predicate);
            return {std::move(wait)};
        }
        WaitAwaiter await_transform(WaitWhile w) const {
            detail::Wait wait = MakeWait(detail::WaitKind::While);
            wait.predicate = std::move(w.predicate);
            return {std::move(wait)};
        }
        // The caller keeps a condition given by reference or raw pointer alive.
        WaitAwaiter await_transform(CustomYieldInstruction& c) const {
            detail::Wait wait = MakeWait(detail::WaitKind::Custom);
            wait.custom = &c;
            return {std::move(wait)};
        }
        WaitAwaiter await_transform(CustomYieldInstruction* c) const {
            if (!c) return {MakeWait(detail::WaitKind::NextFrame)};
            return await_transform(*c);
        }
        template <class T>
            requires std::is_base_of_v<CustomYieldInstruction, T>
        WaitAwaiter await_transform(const std::shared_ptr<T>& c) const {
            if (!c) return {MakeWait(detail::WaitKind::NextFrame)};
            detail::Wait wait = MakeWait(detail::WaitKind::Custom);
            wait.custom = c.get();
            wait.keepAlive = c;
            return {std::move(wait)};
        }
        template <class T>
            requires(std::is_base_of_v<AsyncOperation, T> && !std::is_base_of_v<CustomYieldInstruction, T>)
        WaitAwaiter await_transform(const std::shared_ptr<T>& op) const {
            detail::Wait wait = MakeWait(detail::WaitKind::Operation);
            wait.operation = op;
            return {std::move(wait)};
        }
        WaitAwaiter await_transform(const RoutineHandle& other) const;
        ChildAwaiter await_transform(Routine&& child) const noexcept;

    private:
        static detail::Wait MakeWait(detail::WaitKind kind) {
            detail::Wait w;
            w.kind = kind;
            return w;
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (h_) h_.destroy();
            h_ = std::exchange(other.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    // False for a default-made or moved-from routine.
    bool valid() const { return static_cast<bool>(h_); }

private:
    friend struct detail::RoutineAccess;
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

inline Routine::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) const noexcept {
    return ChildAwaiter(std::exchange(child.h_, {}));
}

namespace detail {
// The scheduler's access to the coroutine handles.
struct RoutineAccess {
    static Routine::Handle Release(Routine& r) { return std::exchange(r.h_, {}); }
    static Component* Self(const Routine& r) { return r.h_.promise().self; }
    static RoutineHandle MakeHandle(std::weak_ptr<RoutineRecord> rec) { return RoutineHandle(std::move(rec)); }
    static const std::weak_ptr<RoutineRecord>& Record(const RoutineHandle& h) { return h.record_; }
};
} // namespace detail

} // namespace engine

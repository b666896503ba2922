/*
 * Connects coroutine suspension to the world's bookkeeping. A routine and the child routines it
 * awaits share one record, whose leaf is the innermost frame: if A awaits B and B awaits C, leaf
 * moves to B, then C, and steps back as each ends. A timed or other wait is stored in that record,
 * stamped with its start and counted by kind.
 */
#include "engine/Routine.h"

#include "engine/Engine.h"
#include "engine/World.h"

namespace engine {

namespace detail {
namespace {
// When the wait began, and for the timed waits when it ends.
inline void Stamp(const World& w, Wait& wait) {
    switch (wait.kind) {
    case WaitKind::Seconds:
        // A 2 second wait begun at time 10 ends at 12.
        wait.until = w.Now() + wait.seconds;
        wait.stamp = static_cast<unsigned long long>(w.frameCount);
        break;
    case WaitKind::Realtime:
        wait.until = w.Realtime() + wait.seconds;
        wait.stamp = static_cast<unsigned long long>(w.frameCount);
        break;
    case WaitKind::FixedUpdate:
        wait.stamp = w.fixedEpoch;
        break;
    case WaitKind::EndOfFrame:
        wait.stamp = w.endEpoch;
        break;
    default:
        wait.stamp = static_cast<unsigned long long>(w.frameCount);
        break;
    }
}
} // namespace

void BeginWait(RoutineRecord* record, Wait&& wait) {
    if (!record) return;
    World& w = *record->world;
    record->wait.Assign(std::move(wait));
    // Stamp reads the kind and seconds, so the wait must be in the record first.
    Stamp(w, record->wait);
    w.waiting[static_cast<int>(record->wait.kind)]++;
}

void BeginSimpleWait(RoutineRecord* record, WaitKind kind, float seconds) {
    if (!record) return;
    World& w = *record->world;
    Wait& wait = record->wait;
    wait.kind = kind;
    wait.seconds = seconds;
    Stamp(w, wait);
    w.waiting[static_cast<int>(kind)]++;
}
} // namespace detail

bool RoutineHandle::IsRunning() const {
    auto rec = record_.lock();
    return rec && !rec->ending;
}

void Routine::WaitAwaiter::await_suspend(Handle h) { detail::BeginWait(h.promise().record, std::move(wait)); }
void Routine::SimpleWaitAwaiter::await_suspend(Handle h) const {
    detail::BeginSimpleWait(h.promise().record, kind, seconds);
}

Routine::promise_type::~promise_type() {
    if (counted) detail::World::ForgetFrame(*self);
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    // Returning the parent resumes it at once, with the child's body never run.
    promise_type& p = child.promise();
    // A routine of a removed component ends before it begins.
    if (p.self && detail::World::Gone(*p.self)) return parent;
    p.parent = parent;
    p.awaiter = this;
    // The child needs the record before it runs, because its own waits are written there.
    p.record = parent.promise().record;
    if (p.record) {
        p.record->leaf = child;
        detail::World::NoteFrame(p, *p.record);
    }
    return child;
}

void Routine::ChildAwaiter::await_resume() {
    // An exception that ended the child continues in the parent, at its co_await.
    if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        // Leaf must point to the parent before it resumes, since it may wait or start another
        // child straight away.
        if (p.record) p.record->leaf = p.parent;
        return p.parent;
    }
    // Only the outermost routine finishes the record; the no-op handle then returns control to
    // whoever resumed the routine.
    if (p.record) p.record->finished = true;
    return std::noop_coroutine();
}

Routine::WaitAwaiter Routine::promise_type::await_transform(const RoutineHandle& other) const {
    detail::Wait wait = MakeWait(detail::WaitKind::Other);
    wait.other = detail::RoutineAccess::Record(other);
    return {std::move(wait)};
}

} // namespace engine

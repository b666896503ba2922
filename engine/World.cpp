/*
 * Runs the game loop and owns its objects, components, scenes, routines and timed calls. Frame
 * advances the times, then walks the lists in a fixed order, from fixed steps and Start to
 * end-of-frame waits and destruction. Game code called on the way may add or remove entries, so
 * loops go by index, removal blanks a slot, and removed things keep their memory until Compact
 * ends the frame. Clone, InstantiateTemplate and BuildScene work between BeginBuild and EndBuild,
 * which holds Awake back until the outermost build is done.
 */
#include "engine/World.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine::detail {

namespace {
// Rounding slack for comparisons of accumulated times (a microsecond).
constexpr double kTimeSlack = 1e-6;
// How far ahead the per-frame loops ask for the memory of the next entries.
constexpr std::size_t kPrefetchAhead = 8;
// More fixed steps than this in one frame are dropped rather than run.
constexpr int kMaxFixedSteps = 1000;

// The values index the three tables below as well as stageLists and stageSlot_, so their order
// must match in each of them.
enum Stage { kFixedStage = 0, kUpdateStage = 1, kLateStage = 2 };
// Attach tests a component's lifecycle mask against these bits and puts it only on the lists of
// the stages it takes part in.
constexpr unsigned char kStageBits[3] = {kFixedUpdate, kUpdate, kLateUpdate};
constexpr const char* kStageNames[3] = {"FixedUpdate", "Update", "LateUpdate"};
constexpr void (Component::*kStageCalls[3])() = {&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};

// Turns a type's mangled name into readable text for the log, and falls back to the raw name when
// demangling fails.
std::string Demangle(const char* name) {
    int status = 0;
    char* text = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && text ? text : name;
    // __cxa_demangle returns a malloc'ed buffer that the caller must free; on failure the pointer
    // is null, which free accepts.
    std::free(text);
    return result;
}

} // namespace

// Rethrows the stored exception to get at its message. The pointer must not be null, since
// rethrowing a null exception_ptr is undefined.
std::string WhatOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

World& TheWorld() { return Engine::Instance().world(); }

// Reads the object's name through the component, so the component's memory must still be there.
// For a removed one that holds until ReleaseDead.
std::string DescribeComponent(const Component& c) {
    return Demangle(typeid(c).name()) + " on \"" + c.gameObject().name() + "\"";
}

// Runs one lifecycle callback and turns an exception into a log entry, so one failing component
// does not stop the loop that called it. The component is read again after the call, which works
// even if the callback removed it, because its memory is kept until the end of the frame.
void CallSafely(Component& c, void (Component::*call)(), const char* what) {
    try {
        (c.*call)();
    } catch (...) {
        Log::Error(std::string(what) + " of " + DescribeComponent(c) + " failed: " + WhatOf(std::current_exception()));
    }
}

// An unnamed scene with build index -1 exists from the start and is active, so objects made before
// a scene is loaded have a root list to go into.
World::World(std::unique_ptr<Clock> c) : clock(std::move(c)) {
    startReal = lastReal = clock->Now();
    scenes.push_back(SceneData{nextSceneHandle++, "", -1, {}, false});
    activeScene = scenes.back().handle;
}

World::~World() {
    // Silent teardown: routine frames first (their locals may refer to
    // components), then the objects; no lifecycle callbacks run.
    for (auto& rec : routines) {
        if (!rec) continue;
        // A destructor of a routine's local may call Stop or End on this record; with ending set
        // both return at once, and the frame is not destroyed twice.
        rec->ending = true;
        if (rec->root) std::exchange(rec->root, {}).destroy();
    }
    routines.clear();
    timed.clear();
    // Everything is marked dead before anything is freed, so a destructor that checks the liveness
    // of another object sees it as gone, whatever the order of destruction.
    for (auto& go : objects) {
        go->liveness()->alive = false;
        for (auto& c : go->components_) c->liveness()->alive = false;
    }
    objects.clear();
    deadObjects.clear();
    deadComponents.clear();
}

// ---------------------------------------------------------------- frame

void World::Frame() {
    // The loops below share scratch lists and slot numbers that a nested frame would compact under
    // them, hence the refusal.
    if (inFrame) throw std::logic_error("Engine::Frame called from inside a frame");
    inFrame = true;
    // Resets the flags on an exception as well. Without it one exception leaving the frame would
    // make later calls fail as nested, and inFixed could stay set.
    struct Guard {
        World& w;
        ~Guard() {
            w.inFrame = false;
            w.inFixed = false;
        }
    } guard{*this};

    // 1. Clock.
    const double now = clock->Now();
    // The time step is cut to maximumDeltaTime, and because lastReal moves on regardless, the
    // excess is lost and not carried over. With a maximum of 0.1 and a pause of 3 seconds,
    // unscaledDelta is 0.1; at a timeScale of 0.5 delta is then 0.05.
    double step = now - lastReal;
    lastReal = now;
    // A clock that went backwards counts as no time passed.
    if (step < 0) step = 0;
    unscaledDelta = static_cast<float>(std::min(step, static_cast<double>(Engine::maximumDeltaTime())));
    delta = unscaledDelta * timeScale;
    time += delta;
    unscaledTime += unscaledDelta;
    ++frameCount;

    // 2. Input: pollers, then asynchronous loads.
    pollers.Invoke();
    // Work runs before the fixed steps and RunStarts, so components it adds can get Start and
    // Update in this same frame.
    RunAsyncWork();
    // 3. Fixed steps.
    RunFixedSteps();
    // 4. Start and Update.
    RunStarts();
    RunUpdates<kUpdateStage>();
    // 5. Routines.
    RunRoutines();
    // 6. Timed calls.
    RunTimedCalls();
    // 7. Late update.
    RunUpdates<kLateStage>();
    // 8. End of frame.
    ++endEpoch;
    // The epoch was raised just before, so waits stamped earlier are due, while one stamped with
    // the new value during this pass is left for the next frame.
    RunWaits(WaitKind::EndOfFrame, endEpoch);
    // 9. Destruction.
    RunDestroys();
    // Comes last because it frees memory and renumbers slots, which the loops above rely on
    // staying put.
    Compact();
}

// Polls the queued operations once. A work function returns true when it is done and is then
// dropped; otherwise it goes back to its place for the next frame.
void World::RunAsyncWork() {
    // Work queued by another operation during this pass lies beyond this count and is first polled
    // next frame.
    const std::size_t count = asyncWork.size();
    bool anyFinished = false;
    for (std::size_t i = 0; i < count; ++i) {
        // Taken out while it runs: it may queue more work and move the list.
        std::function<bool()> work = std::move(asyncWork[i]);
        // Stays true when the work throws, so a failing operation is reported once and dropped
        // instead of being retried each frame.
        bool finished = true;
        try {
            finished = work();
        } catch (...) {
            Log::Error("Asynchronous operation failed: " + WhatOf(std::current_exception()));
        }
        if (finished)
            anyFinished = true;
        else
            asyncWork[i] = std::move(work);
    }
    if (anyFinished) std::erase_if(asyncWork, [](const std::function<bool()>& f) { return !f; });
}

// Advances fixedTime in steps of fixedDelta until the next step would pass the frame's time; the
// remainder carries over. With a step of 0.02, fixedTime 0 and time 0.05, it runs at 0.02 and
// 0.04, and the last 0.01 waits for a later frame. A short frame may run no step at all.
void World::RunFixedSteps() {
    const float fixedDelta = Engine::fixedDeltaTime();
    int steps = 0;
    while (fixedTime + fixedDelta <= time + kTimeSlack) {
        if (++steps > kMaxFixedSteps) {
            fixedTime = time; // too far behind: skip what cannot be caught up
            break;
        }
        fixedTime += fixedDelta;
        inFixed = true;
        RunUpdates<kFixedStage>();
        ++fixedEpoch;
        // Routines waiting for a fixed step resume after the FixedUpdate calls of that step, and
        // once per step, not once per frame.
        RunWaits(WaitKind::FixedUpdate, fixedEpoch);
        inFixed = false;
    }
}

// Delivers Start once to components that are awake, enabled and active. Those not yet ready keep
// their slot and are tried again in later frames. Components attached by a Start lie beyond the
// count and wait for the next frame.
void World::RunStarts() {
    const std::size_t count = pendingStart.size();
    bool any = false;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = pendingStart[i];
        if (!c) {
            any = true; // a removed component's slot
            continue;
        }
        if (c->destroying_ || !c->awoken_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
        if (Doomed(*c)) continue; // removed at the end of this frame without starting
        // The slot and flags are settled before the call. If Start removes the component, Release
        // then finds pendingStart_ false and leaves the list alone; if it throws, it still counts
        // as started.
        pendingStart[i] = nullptr;
        any = true;
        c->pendingStart_ = false;
        c->started_ = true;
        // Must follow the change of started_, so that the refreshed state takes it into account.
        Refresh(*c);
        CallSafely(*c, &Component::Start, "Start");
    }
    if (any) {
        std::erase(pendingStart, nullptr);
        // Release finds an entry by startSlot_, so the slots have to follow the entries that moved
        // up.
        for (std::size_t i = 0; i < pendingStart.size(); ++i) pendingStart[i]->startSlot_ = i;
    }
}

// True when the component, its object or an object above it was passed to DestroyLater without a
// delay. The flag on an ancestor is enough, because RemoveObject takes the whole subtree with it.
bool World::Doomed(const Component& c) {
    if (c.doomed_) return true;
    for (const Transform* t = &c.gameObject_->transform_; t; t = t->parent_)
        if (t->gameObject().doomed_) return true;
    return false;
}

template <int stage>
void World::RunUpdates() {
    // By index up to the count at the start: the list may grow (and move)
    // meanwhile. The calls are direct virtual calls in one try block per
    // stage: a call that throws is reported and the loop goes on after it.
    constexpr void (Component::*call)() = kStageCalls[stage];
    std::vector<Component*>& list = stageLists[stage];
    const std::size_t count = list.size();
    std::size_t i = 0;
    Component* current = nullptr;
    // The outer loop re-enters the try block after an exception; i lives outside it so that the
    // pass continues behind the component that threw. With a throw at index 3, the next call is at
    // index 4.
    while (i < count) {
        try {
            for (; i < count; ++i) {
                // Components lie apart in memory: ask early for the header
                // (flags and virtual table pointer) of one a few places on.
                if (i + kPrefetchAhead < count) __builtin_prefetch(list[i + kPrefetchAhead]);
                current = list[i];
                // Release blanks the slots of removed components, and updatable_ is cleared as
                // soon as a removal starts, so a component removed earlier in the same pass is
                // skipped.
                if (current && current->updatable_) (current->*call)();
            }
        } catch (...) {
            // The component's memory stays until the end of the frame, even
            // if the call removed it.
            Log::Error(std::string(kStageNames[stage]) + " of " + DescribeComponent(*current) +
                       " failed: " + WhatOf(std::current_exception()));
            ++i;
        }
    }
}

// Resumes routines whose wait is over, at most once per visit. Routines started during the pass
// already ran to their first wait in Start and lie beyond the count, so they are first looked at
// next frame.
void World::RunRoutines() {
    const std::size_t count = routines.size();
    const auto frame = static_cast<unsigned long long>(frameCount);
    for (std::size_t i = 0; i < count; ++i) {
        // The records lie apart in memory: ask for the next ones early, and
        // for the frame a close one will resume.
        if (i + kPrefetchAhead < count) __builtin_prefetch(routines[i + kPrefetchAhead].get());
        if (i + kPrefetchAhead / 2 < count)
            if (const RoutineRecord* next = routines[i + kPrefetchAhead / 2].get())
                __builtin_prefetch(next->leaf.address());
        RoutineRecord* rec = routines[i].get();
        // A running routine is further up the call stack and must not be resumed again; ending and
        // stopped ones are being taken down.
        if (!rec || rec->running || rec->ending || rec->stopped) continue;
        // The plain waits are decided here; the others by Ready.
        const Wait& w = rec->wait;
        // A wait stamped with frame 7 is passed over in frame 7 and may end from frame 8 on.
        if (frame <= w.stamp) continue;
        bool ready;
        switch (w.kind) {
        case WaitKind::NextFrame:
        case WaitKind::ChildGone:
            ready = true;
            break;
        case WaitKind::Seconds:
            ready = time + kTimeSlack >= w.until;
            break;
        // Ready may run game code and may end the routine. It returns false in that case, so the
        // record is not touched afterwards.
        default:
            ready = Ready(*rec);
            break;
        }
        if (ready) Resume(*rec);
    }
}

// Resumes the waits of one kind that were stamped before the given epoch. In pass 5 a wait stamped
// 4 goes on, and one stamped 5 stays until pass 6, so a routine that waits again at once does not
// loop within a pass.
void World::RunWaits(WaitKind kind, unsigned long long epoch) {
    // The count per kind spares the walk over the routines when nobody waits for this.
    if (waiting[static_cast<int>(kind)] == 0) return;
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRecord* rec = routines[i].get();
        if (!rec || rec->running || rec->ending || rec->stopped) continue;
        if (rec->wait.kind == kind && rec->wait.stamp < epoch) Resume(*rec);
    }
}

// Collects the due calls first, then runs them by due time, with the order of scheduling breaking
// ties. The indices stay valid while methods run, because timed only grows meanwhile: Cancel
// merely marks entries, and the erasing happens at the end.
void World::RunTimedCalls() {
    const unsigned long long seqLimit = timedSeq;
    const double now = time;
    dueScratch.clear();
    for (std::size_t i = 0; i < timed.size(); ++i) {
        const TimedCall& t = timed[i];
        if (!t.cancelled && t.seq <= seqLimit && t.due <= now + kTimeSlack) dueScratch.push_back(i);
    }
    std::sort(dueScratch.begin(), dueScratch.end(), [this](std::size_t a, std::size_t b) {
        return timed[a].due != timed[b].due ? timed[a].due < timed[b].due : timed[a].seq < timed[b].seq;
    });
    for (std::size_t index : dueScratch) {
        TimedCall& t = timed[index];
        // An earlier call of this pass may have cancelled this one or removed its owner.
        if (t.cancelled) continue;
        Component* owner = t.owner;
        const std::size_t method = t.method;
        // A repeating call moves on from its due time, not from now, so it does not drift. It runs
        // once per frame even when behind: due at 1.0 with rate 0.5 and now 2.1, it runs once and
        // is next due at 1.5, which the following frame picks up.
        if (t.rate > 0) {
            t.due += t.rate;
        } else {
            // A single call is marked done before it runs. A cancel from inside the method then
            // skips it and does not lower invokeCount_ a second time.
            t.cancelled = true;
            timedCancelled = true;
            --owner->invokeCount_;
        }
        // `t` may move while the method runs (it may schedule more calls).
        try {
            owner->methods_[method].call(*owner);
        } catch (...) {
            Log::Error("Timed call " + owner->methods_[method].name + " of " + DescribeComponent(*owner) +
                       " failed: " + WhatOf(std::current_exception()));
        }
    }
    if (timedCancelled) {
        std::erase_if(timed, [](const TimedCall& t) { return t.cancelled; });
        timedCancelled = false;
    }
}

// Carries out the requests made by DestroyLater whose time has come; the others stay queued.
void World::RunDestroys() {
    const double now = time;
    // OnDestroy may destroy more; those due now are handled in this loop too.
    for (std::size_t i = 0; i < pendingDestroy.size(); ++i) {
        // Copied because callbacks may add requests and move the list.
        PendingDestroy p = pendingDestroy[i];
        // The target pointer is used only while the liveness record says alive. A target asked for
        // twice, or already removed along with its parent, is skipped here.
        if (!p.life->alive) continue;
        if (p.due > now + kTimeSlack) continue;
        // Marks the request as handled for the cleanup below. Real due times are not negative, as
        // DestroyLater adds a delay of at least zero to the current time.
        pendingDestroy[i].due = -1;
        if (p.isObject)
            RemoveObject(*static_cast<GameObject*>(p.target));
        else
            RemoveComponent(*static_cast<Component*>(p.target));
    }
    std::erase_if(pendingDestroy, [](const PendingDestroy& p) { return !p.life->alive || p.due < 0; });
}

// Closes the gaps left by removals and renumbers the stored slots. An entry whose slot did not
// match would not be found by Release, or would make End blank another routine.
void World::Compact() {
    // Goes first, since destructors may remove more and leave new holes for the steps below.
    ReleaseDead();
    if (componentsHoles) {
        std::erase(components, nullptr);
        for (std::size_t i = 0; i < components.size(); ++i) components[i]->slot_ = i;
        for (int stage = 0; stage < 3; ++stage) {
            std::vector<Component*>& list = stageLists[stage];
            std::erase(list, nullptr);
            for (std::size_t i = 0; i < list.size(); ++i) list[i]->stageSlot_[stage] = i;
        }
        componentsHoles = false;
    }
    if (routineHoles) {
        std::erase(routines, nullptr);
        for (std::size_t i = 0; i < routines.size(); ++i) routines[i]->slot = i;
        routineHoles = false;
    }
}

// Frees what RemoveComponent and RemoveObject set aside. Until this runs, pointers held by loops
// and callbacks to removed objects and components still point to existing memory.
void World::ReleaseDead() {
    // A destructor may remove more objects (a helper it owns), which adds to
    // the lists: take them out before releasing, until nothing is left.
    while (!deadComponents.empty() || !deadObjects.empty()) {
        std::vector<std::unique_ptr<Component>> components = std::move(deadComponents);
        std::vector<std::unique_ptr<GameObject>> gameObjects = std::move(deadObjects);
        deadComponents.clear();
        deadObjects.clear();
        components.clear();
        gameObjects.clear();
    }
}

// ---------------------------------------------------------------- objects

GameObject* World::NewObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    // RemoveObject uses this index to take the object out without a search.
    go->worldIndex_ = objects.size();
    objects.push_back(std::move(owned));
    if (parent) {
        // A child starts with its parent's activity and has no scene handle of its own set here;
        // SceneOf finds the scene through the root.
        go->transform_.parent_ = parent;
        parent->children_.push_back(&go->transform_);
        go->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
    } else {
        // Roots go to the scene under construction, if there is one, so a builder's objects do not
        // end up in whichever scene is active. Zero means none is being built.
        go->sceneHandle_ = buildingScene ? buildingScene : activeScene;
        if (SceneData* s = FindScene(go->sceneHandle_)) s->roots.push_back(go);
    }
    return go;
}

// Hands the component over to the object and enters it in the world's lists, with its slots noted
// for removal. On an inactive object it stays asleep until RefreshActive wakes it.
void World::Attach(GameObject& go, std::unique_ptr<Component> owned, CloneFn cloner, unsigned char lifecycle) {
    if (!go.alive()) throw std::logic_error("AddComponent on a destroyed object");
    Component* c = owned.get();
    c->gameObject_ = &go;
    c->cloner_ = cloner;
    c->lifecycle_ = lifecycle;
    go.components_.push_back(std::move(owned));
    c->slot_ = components.size();
    components.push_back(c);
    for (int stage = 0; stage < 3; ++stage) {
        if (!(lifecycle & kStageBits[stage])) continue;
        c->stageSlot_[stage] = stageLists[stage].size();
        stageLists[stage].push_back(c);
    }
    c->pendingStart_ = true;
    c->startSlot_ = pendingStart.size();
    pendingStart.push_back(c);
    // Waking comes after the bookkeeping, because Awake may remove the component again and Release
    // looks it up by the slots set above.
    if (buildDepth > 0)
        pendingAwake.push_back(c);
    else if (go.activeInHierarchy_ && !go.destroying_)
        Wake(*c);
}

void World::EndBuild() {
    // Builds nest, for instance when a scene builder instantiates a template; just the outermost
    // one wakes the components.
    if (--buildDepth > 0) return;
    // Objects of a finished build wake in creation order.
    std::vector<Component*> waking;
    // Taken out first, so that a build opened from an Awake fills an empty list and not the one
    // being walked.
    waking.swap(pendingAwake);
    for (Component* c : waking)
        if (c && !c->awoken_ && !c->destroying_ && c->gameObject_->activeInHierarchy_) Wake(*c);
}

// Delivers Awake once, then OnEnable if the component is still enabled and active. The state is
// tested after Awake, since Awake may disable the component, in which case OnEnable is left out.
void World::Wake(Component& c) {
    if (c.awoken_) return;
    if (buildDepth > 0) { // woken when the build finishes
        if (std::find(pendingAwake.begin(), pendingAwake.end(), &c) == pendingAwake.end()) pendingAwake.push_back(&c);
        return;
    }
    c.awoken_ = true;
    CallSafely(c, &Component::Awake, "Awake");
    if (!c.destroying_ && c.enabled_ && c.gameObject_->activeInHierarchy_) Enable(c);
}

// With Disable, keeps OnEnable and OnDisable strictly alternating: the flag tells which was
// delivered last. It is set before the call, so a callback that toggles the component again sees
// the current state.
void World::Enable(Component& c) {
    if (c.enableDelivered_) return;
    c.enableDelivered_ = true;
    CallSafely(c, &Component::OnEnable, "OnEnable");
}

void World::Disable(Component& c) {
    if (!c.enableDelivered_) return;
    c.enableDelivered_ = false;
    CallSafely(c, &Component::OnDisable, "OnDisable");
}

// Before Awake just the flag changes, and Wake looks at it later. Disabling a component sends
// OnDisable but leaves its routines running; those are stopped when the object is deactivated.
void World::SetEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    Refresh(c);
    if (!c.awoken_ || c.destroying_) return;
    if (enabled && c.gameObject_->activeInHierarchy_)
        Enable(c);
    else if (!enabled)
        Disable(c);
}

void World::SetActive(GameObject& go, bool active) {
    if (go.activeSelf_ == active) return;
    go.activeSelf_ = active;
    RefreshActive(go);
}

// Recomputes the activity of a subtree and lists the objects that changed, parents first, without
// running callbacks. If a child is switched off itself, switching on its parent changes nothing
// for it, and its subtree is not entered.
void World::CollectActivation(GameObject& go, bool parentActive, std::vector<GameObject*>& changed) {
    const bool now = go.activeSelf_ && parentActive;
    if (now == go.activeInHierarchy_) return; // the subtree below follows unchanged
    go.activeInHierarchy_ = now;
    for (auto& c : go.components_) Refresh(*c);
    changed.push_back(&go);
    for (Transform* child : go.transform_.children_) CollectActivation(child->gameObject(), now, changed);
}

// The flags of the whole subtree are set before the first callback runs, so callbacks see the
// final hierarchy and not one that is half updated.
void World::RefreshActive(GameObject& go) {
    const Transform* parent = go.transform_.parent_;
    const bool parentActive = !parent || parent->gameObject().activeInHierarchy_;
    std::vector<GameObject*> changed;
    CollectActivation(go, parentActive, changed);
    std::vector<Component*> told;
    for (GameObject* o : changed) {
        // Callbacks may change the hierarchy again; each object is told only
        // what still holds for it.
        if (!o->alive() || o->destroying_) continue;
        SnapshotComponents(*o, told);
        for (Component* each : told) {
            Component& c = *each;
            if (c.destroying_) continue;
            if (o->activeInHierarchy_) {
                if (!c.awoken_)
                    Wake(c);
                else if (c.enabled_)
                    Enable(c);
            } else {
                Deactivated(c);
            }
        }
    }
}

void World::SnapshotComponents(const GameObject& go, std::vector<Component*>& out) {
    // Callbacks may remove components from the object's list while it is
    // walked; removed ones keep their memory until the end of the frame.
    out.clear();
    for (const auto& c : go.components_) out.push_back(c.get());
}

// For a component whose object became inactive: unlike SetEnabled, this ends the routines it owns
// too.
void World::Deactivated(Component& c) {
    Disable(c);
    if (c.routineCount_ > 0) StopAll(c, nullptr);
}

// Expects the new parent to be set already; a null oldParent means the object was a root. Updates
// the root lists and then the activity, which may differ under the new parent.
void World::OnReparented(GameObject& go, Transform* oldParent) {
    // Root membership of the scenes.
    if (!oldParent) {
        if (SceneData* s = FindScene(go.sceneHandle_)) std::erase(s->roots, &go);
    }
    if (!go.transform_.parent_) {
        int handle = go.sceneHandle_;
        // A former child may hold an outdated handle of its own, so the scene is read from the
        // root of the tree it left.
        if (oldParent) handle = SceneOf(oldParent->gameObject());
        if (!FindScene(handle)) handle = activeScene;
        go.sceneHandle_ = handle;
        if (SceneData* s = FindScene(handle)) s->roots.push_back(&go);
    }
    RefreshActive(go);
}

// Only a root's handle counts, so the walk goes to the top first.
int World::SceneOf(const GameObject& go) const {
    const Transform* t = &go.transform_;
    while (t->parent_) t = t->parent_;
    return t->gameObject().sceneHandle_;
}

// Moves the whole tree, by way of its root, into the persistent scene, which single-mode loads
// leave alone.
void World::KeepOnLoad(GameObject& go) {
    Transform* t = &go.transform_;
    while (t->parent_) t = t->parent_;
    GameObject& root = t->gameObject();
    // May add a scene and so move the scenes list; scene pointers are therefore looked up after
    // this call.
    const int persistent = PersistentScene();
    if (root.sceneHandle_ != persistent) {
        if (SceneData* s = FindScene(root.sceneHandle_)) std::erase(s->roots, &root);
        root.sceneHandle_ = persistent;
        FindScene(persistent)->roots.push_back(&root);
    }
}

// Queues a removal for RunDestroys. A null or dead target is ignored, and a negative delay counts
// as zero. Without a delay the target is also marked doomed, which keeps RunStarts from starting
// it in the meantime.
void World::DestroyLater(Object* target, bool isObject, float delay) {
    if (!target || !target->alive()) return;
    if (delay <= 0) {
        if (isObject)
            static_cast<GameObject*>(target)->doomed_ = true;
        else
            static_cast<Component*>(target)->doomed_ = true;
    }
    pendingDestroy.push_back({target, isObject, target->liveness(), Now() + std::max(0.0f, delay)});
}

// Cuts the last ties of a component to the world: routines, timed calls and list entries. Runs no
// lifecycle callback and frees nothing; the callers have sent the callbacks and keep the memory.
void World::Release(Component& c) {
    c.destroying_ = true;
    c.updatable_ = false;
    if (c.routineCount_ > 0) StopAll(c, nullptr);
    // Routines owned by others may be inside a frame that belongs to this component; those frames
    // go, while the outer routine can carry on.
    if (c.framesElsewhere_ > 0) CutFramesOf(c);
    if (c.invokeCount_ > 0) Cancel(c, nullptr);
    if (c.slot_ < components.size() && components[c.slot_] == &c) {
        components[c.slot_] = nullptr;
        componentsHoles = true;
    }
    // Slots are blanked, not erased, as RunUpdates may be walking the list by index. The hole flag
    // set above makes Compact close these gaps too.
    for (int stage = 0; stage < 3; ++stage) {
        std::vector<Component*>& list = stageLists[stage];
        if (c.stageSlot_[stage] < list.size() && list[c.stageSlot_[stage]] == &c) list[c.stageSlot_[stage]] = nullptr;
    }
    if (c.pendingStart_) {
        if (c.startSlot_ < pendingStart.size() && pendingStart[c.startSlot_] == &c) pendingStart[c.startSlot_] = nullptr;
        c.pendingStart_ = false;
    }
    // While a build is open, an unwoken component may still be queued for Awake; blanking the
    // entry keeps EndBuild from waking it.
    if (!c.awoken_) std::replace(pendingAwake.begin(), pendingAwake.end(), &c, static_cast<Component*>(nullptr));
    c.liveness()->alive = false;
}

// Order matters: OnDisable, then routines and timed calls, then OnDestroy, then Release. Setting
// destroying_ first makes a second removal from inside a callback return at once.
void World::RemoveComponent(Component& c) {
    if (c.destroying_ || !c.alive()) return;
    c.destroying_ = true;
    c.updatable_ = false;
    Disable(c);
    if (c.routineCount_ > 0) StopAll(c, nullptr);
    if (c.invokeCount_ > 0) Cancel(c, nullptr);
    if (c.awoken_) CallSafely(c, &Component::OnDestroy, "OnDestroy");
    Release(c);
    auto& list = c.gameObject_->components_;
    // Searched only now, since the callbacks may have changed the object's list. Ownership moves
    // to the dead list, so callers up the stack can still read the component.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &c) {
            deadComponents.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

// Removes an object with its subtree, children first. The components get OnDisable together before
// the first OnDestroy of this object, and OnDestroy goes just to those that were awoken.
void World::RemoveObject(GameObject& go) {
    if (go.destroying_ || !go.alive()) return;
    go.destroying_ = true;
    // A copy, because the removal of a child erases it from children_.
    const std::vector<Transform*> children = go.transform_.children_;
    for (Transform* child : children) RemoveObject(child->gameObject());

    std::vector<Component*> told;
    SnapshotComponents(go, told);
    for (Component* each : told) {
        Component& c = *each;
        if (c.destroying_) continue;
        Disable(c);
        if (c.routineCount_ > 0) StopAll(c, nullptr);
    }
    // Components added meanwhile are told too.
    SnapshotComponents(go, told);
    for (Component* each : told) {
        Component& c = *each;
        if (c.destroying_) continue;
        c.destroying_ = true;
        c.updatable_ = false;
        if (c.awoken_) CallSafely(c, &Component::OnDestroy, "OnDestroy");
    }
    // Children or components added by the callbacks go with the object.
    while (!go.transform_.children_.empty()) {
        GameObject& child = go.transform_.children_.back()->gameObject();
        // This child is already being removed further up the call stack, and RemoveObject would
        // return without unhanging it, leaving this loop without an end. It is detached here and
        // finishes its own removal later.
        if (child.destroying_) {
            go.transform_.children_.pop_back();
            child.transform_.parent_ = nullptr;
        } else {
            RemoveObject(child);
        }
    }
    for (auto& c : go.components_) Release(*c);

    if (Transform* parent = go.transform_.parent_) {
        std::erase(parent->children_, &go.transform_);
        go.transform_.parent_ = nullptr;
    } else if (SceneData* s = FindScene(go.sceneHandle_)) {
        std::erase(s->roots, &go);
    }
    go.liveness()->alive = false;

    // The last object fills the gap. Removing index 1 from A, B, C, D leaves A, D, C, and D's
    // index becomes 1. The index is read after the callbacks, which may have moved this object.
    const std::size_t index = go.worldIndex_;
    deadObjects.push_back(std::move(objects[index]));
    if (index + 1 != objects.size()) {
        objects[index] = std::move(objects.back());
        objects[index]->worldIndex_ = index;
    }
    objects.pop_back();
}

namespace {
// A copy hung under a removed object would keep a pointer to freed memory.
void RequireLiveParent(const Transform* parent, const char* what) {
    if (parent && !parent->gameObject().alive())
        throw std::invalid_argument(std::string(what) + ": the parent is destroyed");
}
} // namespace

namespace {
// Parents are given as indices, which also fit the list of copies in Clone, where node n becomes
// copy n.
struct CopyNode {
    const GameObject* source;
    std::size_t parent; // index of the parent's node; the root's is unused
};

// Parents before children, depth first in sibling order (the order the copies
// are made in, so they wake in it).
void CollectTree(const GameObject& go, std::size_t parent, std::vector<CopyNode>& out) {
    // For A with children B and C, and D under B, the result is A, B (parent 0), D (parent 1), C
    // (parent 0).
    out.push_back({&go, parent});
    const std::size_t self = out.size() - 1;
    for (const Transform* t : go.transform().children()) CollectTree(t->gameObject(), self, out);
}
} // namespace

// Copies an object with its subtree under the given parent, or as a root when that is null. No
// Awake runs until the whole copy stands.
GameObject* World::Clone(const GameObject& original, Transform* parent) {
    RequireLiveParent(parent, "Instantiate");
    // The source tree is taken as it is before anything is made: the parent may
    // be the original or lie under it, and the copy must not copy itself.
    std::vector<CopyNode> tree;
    CollectTree(original, 0, tree);
    // Refuse before making anything when some component cannot be copied.
    for (const CopyNode& node : tree)
        for (const auto& c : node.source->components_)
            if (!c->destroying_ && !c->cloner_)
                throw std::logic_error("Instantiate: " + DescribeComponent(*c) + " cannot be copied");
    BeginBuild();
    std::vector<GameObject*> made;
    made.reserve(tree.size());
    try {
        for (const CopyNode& node : tree) {
            const GameObject& src = *node.source;
            Transform* under = made.empty() ? parent : &made[node.parent]->transform_;
            GameObject* go = NewObject(made.empty() ? src.name_ + "(Clone)" : src.name_, under);
            made.push_back(go);
            go->tag_ = src.tag_;
            go->layer_ = src.layer_;
            go->activeSelf_ = src.activeSelf_;
            // Worked out anew, because NewObject took over the parent's activity without knowing
            // the copy's own switch. Being set before Attach, no change is reported for it.
            go->activeInHierarchy_ = src.activeSelf_ && (!under || under->gameObject().activeInHierarchy_);
            go->transform_.localPosition_ = src.transform_.localPosition_;
            go->transform_.localRotation_ = src.transform_.localRotation_;
            go->transform_.localScale_ = src.transform_.localScale_;
            for (const auto& c : src.components_) {
                if (c->destroying_) continue;
                Attach(*go, c->cloner_(*c), c->cloner_, c->lifecycle_);
            }
        }
    } catch (...) {
        // Removed while the build still holds it: no component of the failed
        // copy ever wakes.
        if (!made.empty()) RemoveObject(*made.front());
        // The removal has blanked this copy's entries in pendingAwake, so what wakes here belongs
        // to other work of the same build.
        EndBuild();
        throw;
    }
    EndBuild();
    return made.front();
}

GameObject* World::InstantiateTemplate(const ObjectTemplate& t, Transform* parent) {
    RequireLiveParent(parent, "Instantiate");
    BeginBuild();
    GameObject* go = NewObject(t.name() + "(Clone)", parent);
    try {
        if (t.builder()) t.builder()(*go);
    } catch (...) {
        EndBuild();
        RemoveObject(*go);
        throw;
    }
    EndBuild();
    return go;
}

// ---------------------------------------------------------------- scenes

SceneData* World::FindScene(int handle) {
    for (auto& s : scenes)
        if (s.handle == handle) return &s;
    return nullptr;
}

const SceneData* World::FindScene(int handle) const {
    for (const auto& s : scenes)
        if (s.handle == handle) return &s;
    return nullptr;
}

// The persistent scene is made on first use; later calls find the same one by its flag.
int World::PersistentScene() {
    for (const auto& s : scenes)
        if (s.persistent) return s.handle;
    scenes.push_back(SceneData{nextSceneHandle++, "DontDestroyOnLoad", -1, {}, true});
    return scenes.back().handle;
}

// With several entries of one name the first registered wins.
const SceneEntry* World::FindEntry(const std::string& name) const {
    for (const auto& e : registry)
        if (e.name == name) return &e;
    return nullptr;
}

const SceneEntry* World::FindEntry(int buildIndex) const {
    for (const auto& e : registry)
        if (e.buildIndex == buildIndex) return &e;
    return nullptr;
}

Scene World::MakeScene(int handle) { return Scene(handle); }

// Removes the scene's objects, drops the scene, picks another active one and then tells the
// listeners. The number of passes is bounded, so callbacks that keep making new roots cannot hold
// up the unload forever.
void World::UnloadScene(int handle) {
    // Callbacks of removed objects may make new ones in the same scene.
    for (int pass = 0; pass < 8; ++pass) {
        SceneData* s = FindScene(handle);
        if (!s || s->roots.empty()) break;
        // A copy, since RemoveObject takes the roots off the scene's own list. A root that an
        // earlier callback already removed is still in memory and is skipped by RemoveObject.
        const std::vector<GameObject*> roots = s->roots;
        for (GameObject* go : roots) RemoveObject(*go);
    }
    Scene unloaded = MakeScene(handle);
    std::erase_if(scenes, [handle](const SceneData& s) { return s.handle == handle; });
    if (activeScene == handle) {
        // The first remaining scene that is not persistent takes over; with none left it stays 0,
        // and BuildScene makes the next scene active.
        activeScene = 0;
        for (const auto& s : scenes)
            if (!s.persistent) {
                activeScene = s.handle;
                break;
            }
    }
    try {
        SceneManager::sceneUnloaded.Invoke(unloaded);
    } catch (...) {
        Log::Error("sceneUnloaded handler failed: " + WhatOf(std::current_exception()));
    }
}

// In single mode the other scenes are unloaded before the new one is added. A builder that throws
// is reported, and the scene stays with what was made so far.
Scene World::BuildScene(const SceneEntry& entry, LoadSceneMode mode) {
    const SceneEntry copy = entry; // the registry may change while building
    if (mode == LoadSceneMode::Single) {
        // Handles are gathered first, because UnloadScene erases from the list being walked.
        std::vector<int> old;
        for (const auto& s : scenes)
            if (!s.persistent) old.push_back(s.handle);
        for (int handle : old) UnloadScene(handle);
    }
    scenes.push_back(SceneData{nextSceneHandle++, copy.name, copy.buildIndex, {}, false});
    const int handle = scenes.back().handle;
    if (mode == LoadSceneMode::Single || activeScene == 0) activeScene = handle;
    Scene scene = MakeScene(handle);
    // Kept so that a builder which builds another scene gets its own scene back afterwards.
    const int outerBuilding = buildingScene;
    buildingScene = handle;
    BeginBuild();
    try {
        if (copy.builder) copy.builder(scene);
    } catch (...) {
        Log::Error("Building scene " + copy.name + " failed: " + WhatOf(std::current_exception()));
    }
    // Put back before EndBuild, so objects made by the Awake calls go to the active scene and not
    // to this one by default. The sceneLoaded handlers run after those calls, unless an outer
    // build still holds them back.
    buildingScene = outerBuilding;
    EndBuild();
    try {
        SceneManager::sceneLoaded.Invoke(scene, mode);
    } catch (...) {
        Log::Error("sceneLoaded handler failed: " + WhatOf(std::current_exception()));
    }
    return scene;
}

// ---------------------------------------------------------------- routines

RoutineHandle World::Start(Component& owner, Routine routine, std::string name) {
    if (!routine.valid()) return {};
    // The owner, or the component the routine belongs to, is gone.
    const Component* refused = nullptr;
    if (Gone(owner) || !owner.gameObject_->activeInHierarchy_)
        refused = &owner;
    else if (const Component* self = RoutineAccess::Self(routine); self && Gone(*self))
        refused = self;
    if (refused) {
        Log::Error("Routine couldn't be started because \"" + refused->gameObject().name() +
                   "\" is inactive or destroyed");
        return {};
    }
    auto rec = std::make_shared<RoutineRecord>();
    rec->world = this;
    rec->owner = &owner;
    rec->name = std::move(name);
    // The root is the outermost frame and the leaf the one to resume; they are the same until the
    // routine awaits another.
    rec->root = rec->leaf = RoutineAccess::Release(routine);
    rec->root.promise().record = rec.get();
    NoteFrame(rec->root.promise(), *rec);
    rec->slot = routines.size();
    routines.push_back(rec);
    ++owner.routineCount_;
    RoutineHandle handle = RoutineAccess::MakeHandle(rec);
    Resume(*rec);
    return handle;
}

// Runs the routine to its next wait. While running is set, Stop and CutFramesOf leave just a note,
// because a coroutine must not be destroyed while it executes; the notes are acted on here. End
// may free the record, so nothing reads it afterwards.
void World::Resume(RoutineRecord& rec) {
    EndWait(rec);
    rec.running = true;
    rec.leaf.resume();
    rec.running = false;
    if (rec.finished) {
        End(rec, rec.root.promise().exception);
    } else if (rec.stopped) {
        End(rec, nullptr);
    } else if (rec.cutPending) {
        CutGone(rec);
    }
}

// Takes frames of removed components out of a suspended routine. If A awaits B, B awaits C, and
// B's component is gone, the walk from the leaf finds B, and A becomes the leaf. If A is the root
// and is gone as well, the routine ends. Returns true if something was cut, so the caller must not
// resume on the old wait.
bool World::CutGone(RoutineRecord& rec) {
    rec.cutPending = false;
    bool cut = false;
    while (!rec.ending) {
        // The outermost frame of a removed component.
        Routine::Handle top;
        // The walk goes outward and overwrites top, so the last match is the outermost one.
        for (Routine::Handle h = rec.leaf; h; h = h.promise().parent)
            if (h.promise().self && Gone(*h.promise().self)) top = h;
        if (!top) break;
        cut = true;
        if (top == rec.root) {
            End(rec, nullptr);
            return true;
        }
        Routine::promise_type& p = top.promise();
        p.awaiter->child = {}; // the parent's co_await returns normally
        EndWait(rec);
        rec.leaf = p.parent;
        // Destructors of the frames' locals may stop the routine or remove
        // more components; both wait until they are done.
        rec.running = true;
        top.destroy();
        rec.running = false;
        if (rec.stopped) {
            End(rec, nullptr);
            return true;
        }
        // Whatever the destructors asked for is covered by the next turn of the loop, which
        // searches the frames again.
        rec.cutPending = false;
    }
    if (cut && !rec.ending) {
        // With stamp 0 the parent goes on at the next visit of RunRoutines, which may come in the
        // same frame.
        rec.wait.kind = WaitKind::ChildGone;
        rec.wait.stamp = 0;
        ++waiting[static_cast<int>(WaitKind::ChildGone)];
    }
    return cut;
}

// A cut can end routines and blank their slots, hence the walk by index; it stops early once no
// frame of the component is left elsewhere.
void World::CutFramesOf(Component& c) {
    for (std::size_t i = 0; i < routines.size() && c.framesElsewhere_ > 0; ++i) {
        RoutineRecord* rec = routines[i].get();
        if (!rec || rec->ending) continue;
        if (rec->running)
            rec->cutPending = true; // at its next wait
        else
            CutGone(*rec);
    }
}

// Tells whether a wait is over. False may also mean that the routine has ended or been cut here,
// so the caller must not use the record after it.
bool World::Ready(RoutineRecord& rec) {
    Wait& w = rec.wait;
    if (static_cast<unsigned long long>(frameCount) <= w.stamp) return false;
    switch (w.kind) {
    case WaitKind::NextFrame:
        return true;
    case WaitKind::Seconds:
        return time + kTimeSlack >= w.until;
    case WaitKind::Realtime:
        return Realtime() + kTimeSlack >= w.until;
    case WaitKind::Other:
        return w.other.expired();
    case WaitKind::ChildGone:
        return true;
    case WaitKind::Until:
    case WaitKind::While:
    case WaitKind::Custom:
    case WaitKind::Operation:
        break;
    // These are resumed by RunWaits at their own point of the frame.
    case WaitKind::FixedUpdate:
    case WaitKind::EndOfFrame:
    case WaitKind::None:
        return false;
    }
    // Game code runs here (a predicate, keepWaiting, isDone): an exception
    // ends the routine as one escaping it would. While it runs, the routine
    // counts as running, so that stopping it (or destroying its owner) waits
    // until the test is over.
    bool ready = false;
    std::exception_ptr error;
    rec.running = true;
    try {
        // A missing operation, custom object or predicate counts as ready. Until is over when the
        // predicate gives true, as true == true; While is over when it gives false, as false ==
        // false.
        if (w.kind == WaitKind::Operation)
            ready = !w.operation || w.operation->isDone();
        else if (w.kind == WaitKind::Custom)
            ready = !w.custom || !w.custom->keepWaiting();
        else if (!w.predicate)
            ready = true;
        else
            ready = w.predicate() == (w.kind == WaitKind::Until);
    } catch (...) {
        error = std::current_exception();
    }
    rec.running = false;
    if (error || rec.stopped) {
        End(rec, error);
        return false;
    }
    if (rec.cutPending && CutGone(rec)) return false;
    return ready;
}

// A running routine is only marked; Resume, Ready or CutGone ends it once control is back.
void World::Stop(RoutineRecord& rec) {
    if (rec.ending) return;
    rec.stopped = true;
    if (!rec.running) End(rec, nullptr);
}

// Runs once per record, guarded by ending. The slot and the owner's count are settled before the
// error handler and the frame's destructors run, since both are foreign code that may start or
// stop routines.
void World::End(RoutineRecord& rec, std::exception_ptr error) {
    if (rec.ending) return;
    rec.ending = true;
    // Keep the record alive until the end of this call: the slot below may
    // hold its last owner.
    std::shared_ptr<RoutineRecord> keep = routines[rec.slot];
    routines[rec.slot] = nullptr;
    routineHoles = true;
    if (rec.owner) --rec.owner->routineCount_;
    if (error) ReportRoutineException(rec, error);
    EndWait(rec);
    if (rec.root) std::exchange(rec.root, {}).destroy();
}

// A null name stops the owner's routines whatever they are called. One that is running now is
// merely marked and keeps its count, so the loop may go to the end of the list.
void World::StopAll(Component& owner, const std::string* name) {
    for (std::size_t i = 0; i < routines.size() && owner.routineCount_ > 0; ++i) {
        RoutineRecord* rec = routines[i].get();
        if (rec && rec->owner == &owner && (!name || rec->name == *name)) Stop(*rec);
    }
}

void World::ReportRoutineException(const RoutineRecord& rec, std::exception_ptr error) {
    Log::Error("Routine " + (rec.name.empty() ? std::string() : rec.name + " ") + "of " +
               DescribeComponent(*rec.owner) + " ended by an exception: " + WhatOf(error));
    try {
        Engine::Instance().OnRoutineException.Invoke(error);
    } catch (...) {
        Log::Error("OnRoutineException handler failed: " + WhatOf(std::current_exception()));
    }
}

// ---------------------------------------------------------------- timed calls

void World::Schedule(Component& owner, const std::string& name, float delay, float rate) {
    // A component under removal takes no new calls, so OnDestroy cannot leave one behind.
    if (!owner.alive() || owner.destroying_) return;
    // The name is resolved to an index now and the call later goes by that index. The size serves
    // as "not found", and when names repeat the last entry wins.
    std::size_t method = owner.methods_.size();
    for (std::size_t i = 0; i < owner.methods_.size(); ++i)
        if (owner.methods_[i].name == name) method = i;
    if (method == owner.methods_.size()) {
        Log::Error("Trying to Invoke method: " + DescribeComponent(owner) + "." + name + " couldn't be called.");
        return;
    }
    // A negative delay counts as zero, and a rate of zero or less means a single call. The rising
    // sequence number orders calls due at the same time.
    timed.push_back(TimedCall{&owner, name, method, Now() + std::max(0.0f, delay), rate, ++timedSeq, false});
    ++owner.invokeCount_;
}

// Marks calls without erasing them, because RunTimedCalls may be holding indices into the list. A
// null name cancels the calls of the owner under whatever name.
void World::Cancel(Component& owner, const std::string* name) {
    for (auto& t : timed) {
        if (t.cancelled || t.owner != &owner || (name && t.name != *name)) continue;
        t.cancelled = true;
        timedCancelled = true;
        --owner.invokeCount_;
    }
}

// Inside its own method a single call no longer counts, as it was marked before running, while a
// repeating one still does.
bool World::Invoking(const Component& owner, const std::string* name) const {
    if (owner.invokeCount_ == 0) return false;
    for (const auto& t : timed)
        if (!t.cancelled && t.owner == &owner && (!name || t.name == *name)) return true;
    return false;
}

} // namespace engine::detail

/*
 * Checks in which frame a component's routine goes on after a wait, and how it ends when it is
 * stopped, throws or loses its owner. The tests start routines on small components, run frames
 * through the fixture's pump, then compare frame numbers or log lines; the fixture's errors list
 * shows what the engine reported. StartCoroutine runs the body at once up to its first wait, so
 * fields read before that wait must be set before the call. Handles a body uses later may be
 * stored once the call has returned.
 */
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "tests/engine/CoreFixture.h"

using namespace engine;

namespace {

enum class Kind { Next, Seconds, Realtime, EndOfFrame, Fixed, Until, Custom, Operation };

// Lets go at its third poll. The table expects frame 3 for it, which holds only with one poll per
// frame and none at the start.
struct Done : CustomYieldInstruction {
    int polls = 0;
    bool keepWaiting() override { return ++polls < 3; }
};

struct Finished : AsyncOperation {
    bool done = false;
    bool isDone() const override { return done; }
};

// Records the frame in which its routine got past the wait.
class Waiter : public Component {
public:
    Kind kind = Kind::Next;
    float seconds = 0;
    // -1 means not resumed yet; frame counts start at 0, so it cannot be mistaken for a real
    // frame.
    int resumedAt = -1;
    Routine Run() {
        switch (kind) {
        case Kind::Next: co_await NextFrame(); break;
        case Kind::Seconds: co_await WaitForSeconds(seconds); break;
        case Kind::Realtime: co_await WaitForSecondsRealtime(seconds); break;
        case Kind::EndOfFrame: co_await WaitForEndOfFrame(); break;
        case Kind::Fixed: co_await WaitForFixedUpdate(); break;
        case Kind::Until: co_await WaitUntil([] { return true; }); break;
        case Kind::Custom: co_await std::make_shared<Done>(); break;
        case Kind::Operation: {
            auto op = std::make_shared<Finished>();
            // Already done before it is awaited, yet the table expects the routine to go on in
            // frame 1, not at once.
            op->done = true;
            co_await op;
            break;
        }
        }
        resumedAt = Time::frameCount();
    }
};

struct WaitCase {
    const char* name;
    Kind kind;
    float seconds;
    // Real seconds handed to the pump for each frame, before time scale and clamping.
    double delta;
    float timeScale;
    int expectedFrame; // -1: still waiting after 60 frames
};

class WaitTable : public CoreTest, public ::testing::WithParamInterface<WaitCase> {};

} // namespace

// Started outside any frame (frame 0, time 0).
TEST_P(WaitTable, ResumesInTheExpectedFrame) {
    const WaitCase& c = GetParam();
    eng().SetTimeScale(c.timeScale);
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->kind = c.kind;
    w->seconds = c.seconds;
    w->StartCoroutine(w->Run());
    ASSERT_EQ(w->resumedAt, -1) << "no wait completes before a frame has run";
    // Stops at the first frame in which the routine got on; a wait that never ends leaves -1 after
    // 60 frames.
    for (int i = 0; i < 60 && w->resumedAt < 0; ++i) pump.Frame(c.delta);
    EXPECT_EQ(w->resumedAt, c.expectedFrame);
}

// Scaled waits add up delta times scale: 0.3 s needs 3 frames of 0.1, 6 at half speed (0.05 each),
// 2 at double speed (0.2 each), and never ends at scale 0. A frame of 1.0 s is clamped for scaled
// time, so a 1 s wait takes 3 such frames, while the realtime wait takes the full second and ends
// in frame 1. A fixed wait needs a fixed step to run: a frame of 0.01 s is too short for one, the
// second brings it, and at scale 0 none comes.
INSTANTIATE_TEST_SUITE_P(
    Waits, WaitTable,
    ::testing::Values(WaitCase{"next", Kind::Next, 0, 0.1, 1, 1},
                      WaitCase{"next_paused", Kind::Next, 0, 0.1, 0, 1},
                      WaitCase{"seconds", Kind::Seconds, 0.3f, 0.1, 1, 3},
                      WaitCase{"seconds_zero", Kind::Seconds, 0, 0.1, 1, 1},
                      WaitCase{"seconds_half_speed", Kind::Seconds, 0.3f, 0.1, 0.5f, 6},
                      WaitCase{"seconds_double_speed", Kind::Seconds, 0.3f, 0.1, 2, 2},
                      WaitCase{"seconds_paused", Kind::Seconds, 0.3f, 0.1, 0, -1},
                      WaitCase{"seconds_clamped_delta", Kind::Seconds, 1, 1.0, 1, 3},
                      WaitCase{"realtime_paused", Kind::Realtime, 0.3f, 0.1, 0, 3},
                      WaitCase{"realtime_unclamped", Kind::Realtime, 1, 1.0, 1, 1},
                      WaitCase{"end_of_frame", Kind::EndOfFrame, 0, 0.1, 1, 1},
                      WaitCase{"fixed_short_frames", Kind::Fixed, 0, 0.01, 1, 2},
                      WaitCase{"fixed_paused", Kind::Fixed, 0, 0.1, 0, -1},
                      WaitCase{"until", Kind::Until, 0, 0.1, 1, 1},
                      WaitCase{"custom_polled_per_frame", Kind::Custom, 0, 0.1, 1, 3},
                      WaitCase{"operation_done", Kind::Operation, 0, 0.1, 1, 1}),
    [](const ::testing::TestParamInfo<WaitCase>& info) { return info.param.name; });

namespace {
// Starts its routine from Update of the first frame.
class LateStarter : public Component {
public:
    Kind kind = Kind::Next;
    float seconds = 0;
    int resumedAt = -1;
    bool started = false;
    void Update() override {
        // Update runs in each frame; without the flag a new routine would start every time and
        // overwrite resumedAt.
        if (started) return;
        started = true;
        StartCoroutine(Run());
    }
    Routine Run() {
        if (kind == Kind::Next) co_await NextFrame();
        if (kind == Kind::EndOfFrame) co_await WaitForEndOfFrame();
        if (kind == Kind::Seconds) co_await WaitForSeconds(seconds);
        resumedAt = Time::frameCount();
    }
};
} // namespace

// Counts the starting frame as 1. A next-frame wait goes on in 2, an end-of-frame wait still in 1.
// The starting frame's own delta does not count towards a timed wait: 0.2 s gets 0.1 in frame 2
// and 0.1 in frame 3, hence 3.
TEST_F(CoreTest, WaitsBegunInsideAFrameCountFromThatFrame) {
    struct Case {
        Kind kind;
        float seconds;
        int expected;
    };
    for (const Case c : {Case{Kind::Next, 0, 2}, Case{Kind::EndOfFrame, 0, 1}, Case{Kind::Seconds, 0.2f, 3}}) {
        auto* s = GameObject::Create("s")->AddComponent<LateStarter>();
        s->kind = c.kind;
        s->seconds = c.seconds;
        // The engine's frame count runs on across the cases, so each measures from the frame its
        // starter first updates in.
        const int first = eng().frameCount() + 1;
        for (int i = 0; i < 10 && s->resumedAt < 0; ++i) pump.Frame(0.1);
        EXPECT_EQ(s->resumedAt - first + 1, c.expected) << static_cast<int>(c.kind);
        DestroyImmediate(&s->gameObject());
    }
}

namespace {
class Steps : public Component {
public:
    std::vector<std::string> log;
    RoutineHandle self;
    bool throwInChild = false;

    Routine Child() {
        log.push_back("child begins");
        co_await NextFrame();
        if (throwInChild) throw std::runtime_error("child broke");
        log.push_back("child ends " + std::to_string(Time::frameCount()));
    }
    // Awaits Child directly, without StartCoroutine, so the child's end or exception comes back to
    // this routine at the co_await.
    Routine Parent() {
        log.push_back("parent begins");
        try {
            co_await Child();
        } catch (const std::runtime_error& e) {
            log.push_back(std::string("caught ") + e.what());
        }
        log.push_back("parent resumes " + std::to_string(Time::frameCount()));
        co_await NextFrame();
        log.push_back("parent ends");
    }
    Routine StopsItself() {
        // Lives in the coroutine's frame, so its destructor logs the moment that frame is freed,
        // whether the body ended or was cut off at a wait.
        struct Guard {
            std::vector<std::string>* log;
            ~Guard() { log->push_back("frame destroyed"); }
        } guard{&log};
        co_await NextFrame();
        // The body is running at this point, so its frame cannot be freed yet; the stop takes
        // effect when it reaches the next wait. The test must have stored self before the first
        // frame.
        StopCoroutine(self);
        log.push_back("still runs to the next wait");
        co_await NextFrame();
        log.push_back("never");
    }
    Routine DestroysOwner() {
        co_await NextFrame();
        DestroyImmediate(&gameObject());
        // log belongs to the component just destroyed, so this line depends on the component's
        // memory lasting until the routine reaches its next wait.
        log.push_back("after destroy");
        co_await NextFrame();
        log.push_back("never");
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("broken step");
    }
    Routine Forever() {
        // Writes to the component's log when the frame is freed, so routine frames must go before
        // the memory of the component that owns them.
        struct Guard {
            std::vector<std::string>* log;
            ~Guard() { log->push_back("frame destroyed"); }
        } guard{&log};
        while (true) co_await NextFrame();
    }
};
} // namespace

TEST_F(CoreTest, StartRunsAtOnceToTheFirstWait) {
    auto* s = GameObject::Create("s")->AddComponent<Steps>();
    s->StartCoroutine(s->Parent());
    EXPECT_EQ(s->log, (std::vector<std::string>{"parent begins", "child begins"}));
}

TEST_F(CoreTest, NestedRoutineResumesItsParentAtOnceWhenItEnds) {
    auto* s = GameObject::Create("s")->AddComponent<Steps>();
    RoutineHandle h = s->StartCoroutine(s->Parent());
    // Frame 1 ends the child and resumes the parent within the same frame, so nesting costs no
    // extra frame; frame 2 ends the parent.
    pump.Frames(2);
    EXPECT_EQ(s->log, (std::vector<std::string>{"parent begins", "child begins", "child ends 1", "parent resumes 1",
                                                "parent ends"}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(CoreTest, ExceptionOfANestedRoutineReachesTheParent) {
    auto* s = GameObject::Create("s")->AddComponent<Steps>();
    s->throwInChild = true;
    s->StartCoroutine(s->Parent());
    pump.Frames(2);
    EXPECT_EQ(s->log, (std::vector<std::string>{"parent begins", "child begins", "caught child broke",
                                                "parent resumes 1", "parent ends"}));
    // The parent caught the exception, so nothing escaped its routine and there is nothing to
    // report.
    EXPECT_TRUE(errors.empty());
}

TEST_F(CoreTest, EscapingExceptionEndsTheRoutineAndIsReported) {
    auto* s = GameObject::Create("s")->AddComponent<Steps>();
    std::vector<std::string> reported;
    // An exception that escapes a routine goes two ways: to this event as an exception_ptr, and as
    // text to the errors list. The pump does not throw it, and the second routine keeps running.
    eng().OnRoutineException.Add([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            reported.push_back(ex.what());
        }
    });
    RoutineHandle broken = s->StartCoroutine(s->Throws());
    RoutineHandle other = s->StartCoroutine(s->Forever());
    pump.Frames(2);
    EXPECT_FALSE(broken.IsRunning());
    EXPECT_TRUE(other.IsRunning());
    EXPECT_EQ(reported, std::vector<std::string>{"broken step"});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken step"), std::string::npos);
}

TEST_F(CoreTest, RoutineStoppingItselfEndsAtItsNextWait) {
    auto* s = GameObject::Create("s")->AddComponent<Steps>();
    s->self = s->StartCoroutine(s->StopsItself());
    pump.Frames(3);
    // The exact list also shows that the frame was freed once and that nothing after the second
    // wait ran.
    EXPECT_EQ(s->log, (std::vector<std::string>{"still runs to the next wait", "frame destroyed"}));
    EXPECT_FALSE(s->self.IsRunning());
}

TEST_F(CoreTest, RoutineDestroyingItsOwnerIsSafe) {
    auto* go = GameObject::Create("s");
    auto* s = go->AddComponent<Steps>();
    // The component is gone after the first frame, so the checks go through a Ref, which reads as
    // null by then; s itself must not be used any more.
    Ref<Steps> ref = s;
    s->StartCoroutine(s->DestroysOwner());
    pump.Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
    pump.Frames(2); // the stopped frame is gone; nothing runs after the destroy's wait
    EXPECT_EQ(GameObject::Find("s"), nullptr);
}

TEST_F(CoreTest, OwnerDestroyedMidWaitEndsItsRoutines) {
    auto* go = GameObject::Create("s");
    auto* s = go->AddComponent<Steps>();
    s->StartCoroutine(s->Forever());
    RoutineHandle h = s->StartCoroutine(s->Forever());
    pump.Frame();
    // Called between frames, so the object lives on until the end of the next one.
    Destroy(go);
    EXPECT_TRUE(h.IsRunning()) << "a deferred destroy takes effect at the end of the frame";
    pump.Frame();
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(CoreTest, DeactivatingTheObjectStopsRoutinesDisablingTheComponentDoesNot) {
    auto* s = GameObject::Create("s")->AddComponent<Steps>();
    RoutineHandle h = s->StartCoroutine(s->Forever());
    // Disabling only the component leaves its routines alone; deactivating the whole object ends
    // them inside the SetActive call, with no frame needed.
    s->SetEnabled(false);
    pump.Frame();
    EXPECT_TRUE(h.IsRunning());
    s->gameObject().SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(s->log, std::vector<std::string>{"frame destroyed"});
    // Refused with an empty handle and one error, not with an exception.
    EXPECT_FALSE(s->StartCoroutine(s->Forever())) << "inactive objects cannot start routines";
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(CoreTest, SingleSceneLoadEndsRoutinesOfRemovedObjectsOnly) {
    SceneManager::Register("A", 0, [](Scene) {});
    SceneManager::Register("B", 1, [](Scene) {});
    SceneManager::LoadScene("A");
    auto* local = GameObject::Create("local")->AddComponent<Steps>();
    auto* kept = GameObject::Create("kept")->AddComponent<Steps>();
    // Moves the object out of the reach of a single scene load, so its routine goes on under scene
    // B while that of the local object ends within LoadScene.
    DontDestroyOnLoad(&kept->gameObject());
    RoutineHandle a = local->StartCoroutine(local->Forever());
    RoutineHandle b = kept->StartCoroutine(kept->Forever());
    pump.Frame();
    SceneManager::LoadScene("B");
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    pump.Frame();
    EXPECT_TRUE(b.IsRunning());
}

namespace {
class Named : public Component {
public:
    int runs = 0;
    // A name only works with StartCoroutine once it is tied to a member function, so this is done
    // in the constructor, before anyone can ask for it.
    Named() { RegisterRoutine("Loop", &Named::Loop); }
    Routine Loop() {
        while (true) {
            ++runs;
            co_await NextFrame();
        }
    }
};
} // namespace

TEST_F(CoreTest, RoutinesByNameStartAndStopByName) {
    auto* n = GameObject::Create("n")->AddComponent<Named>();
    RoutineHandle first = n->StartCoroutine("Loop");
    RoutineHandle second = n->StartCoroutine("Loop");
    // Two starts of one name give two separate routines, each run to its first wait: 2 runs at
    // once, 4 after a frame. Stopping by name ends both.
    EXPECT_EQ(n->runs, 2);
    pump.Frame();
    EXPECT_EQ(n->runs, 4);
    n->StopCoroutine("Loop");
    EXPECT_FALSE(first.IsRunning());
    EXPECT_FALSE(second.IsRunning());
    EXPECT_FALSE(n->StartCoroutine("Missing"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Missing"), std::string::npos);
}

namespace {
class Awaiter : public Component {
public:
    RoutineHandle other;
    int resumedAt = -1;
    Routine WaitForOther() {
        // Waits on the handle of a routine started elsewhere, which runs on its own and may belong
        // to another object.
        co_await other;
        resumedAt = Time::frameCount();
    }
};
} // namespace

TEST_F(CoreTest, WaitingOnAnotherStartedRoutine) {
    auto* s = GameObject::Create("s")->AddComponent<Steps>();
    auto* a = GameObject::Create("a")->AddComponent<Awaiter>();
    a->other = s->StartCoroutine(s->Forever());
    a->StartCoroutine(a->WaitForOther());
    pump.Frames(2);
    EXPECT_EQ(a->resumedAt, -1);
    s->StopAllCoroutines();
    pump.Frame();
    // Stopping the other routine counts as its end for whoever waits on it; the waiter notices in
    // the next frame, the third.
    EXPECT_EQ(a->resumedAt, 3);
}

namespace {
// Kept outside the component, since one of the two cases destroys the component before the count
// is read.
int stepsAfterStop = 0;

class SelfStopper : public Component {
public:
    RoutineHandle handle;
    bool destroyOwner = false;
    Routine Run() {
        // Returns true although the routine has just been ended, so whoever calls the test must
        // look at the routine again before resuming it; going by the result alone would run a
        // stopped body.
        co_await WaitUntil([this] {
            // Ends the routine (or its owner) from inside its own wait test.
            if (destroyOwner)
                DestroyImmediate(&gameObject());
            else
                StopCoroutine(handle);
            return true;
        });
        ++stepsAfterStop;
    }
};
} // namespace

TEST_F(CoreTest, StoppingARoutineFromInsideItsWaitTestIsSafe) {
    for (bool destroyOwner : {false, true}) {
        stepsAfterStop = 0;
        auto* s = GameObject::Create("s")->AddComponent<SelfStopper>();
        Ref<SelfStopper> ref = s;
        s->destroyOwner = destroyOwner;
        s->handle = s->StartCoroutine(s->Run());
        // Copied out because s may be gone after the frame; the handle must still answer then.
        const RoutineHandle handle = s->handle;
        pump.Frame();
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(stepsAfterStop, 0);
        EXPECT_EQ(static_cast<bool>(ref), !destroyOwner);
        DestroyImmediate(ref.get());
    }
}

namespace {
// A routine of a scene object that loads the next scene itself, at once or
// through an operation it awaits: its owner goes with the old scene.
class SceneChanger : public Component {
public:
    bool async = false;
    // Points to the test's own vector: the component goes with its scene, and the log has to be
    // read after that.
    std::vector<std::string>* log = nullptr;
    Routine Run() {
        struct Guard {
            std::vector<std::string>* log;
            ~Guard() { log->push_back("frame destroyed"); }
        } guard{log};
        co_await NextFrame();
        if (async) {
            // The load removes the owner while the routine hangs in this wait, so the body does
            // not go on from here. In the other branch the body is running during the load and
            // gets as far as its next wait.
            co_await SceneManager::LoadSceneAsync("B");
        } else {
            SceneManager::LoadScene("B");
            log->push_back("runs on to its next wait");
            co_await NextFrame();
        }
        log->push_back("never");
    }
};
} // namespace

TEST_F(CoreTest, RoutineChangingTheSceneUnderItsOwnerEndsSafely) {
    SceneManager::Register("A", 0, [](Scene) {});
    SceneManager::Register("B", 1, [](Scene) { GameObject::Create("b"); });
    for (bool async : {false, true}) {
        // In the second round this also replaces scene B of the first, so each round starts from
        // A.
        SceneManager::LoadScene("A");
        std::vector<std::string> log;
        auto* c = GameObject::Create("changer")->AddComponent<SceneChanger>();
        Ref<SceneChanger> ref = c;
        c->async = async;
        c->log = &log;
        RoutineHandle h = c->StartCoroutine(c->Run());
        // One frame passes the first wait; the others leave time for the async load and for
        // freeing the routine.
        pump.Frames(6);
        EXPECT_FALSE(ref);
        EXPECT_FALSE(h.IsRunning());
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
        EXPECT_NE(GameObject::Find("b"), nullptr);
        const std::vector<std::string> expected =
            async ? std::vector<std::string>{"frame destroyed"}
                  : std::vector<std::string>{"runs on to its next wait", "frame destroyed"};
        EXPECT_EQ(log, expected) << (async ? "async" : "at once");
    }
    EXPECT_TRUE(errors.empty());
}

namespace {
// A routine that throws from its wait test, of each kind of tested wait.
struct BrokenCondition : CustomYieldInstruction {
    bool keepWaiting() override { throw std::runtime_error("condition broke"); }
};
struct BrokenOperation : AsyncOperation {
    bool isDone() const override { throw std::runtime_error("operation broke"); }
};

class BrokenWaiter : public Component {
public:
    int kind = 0; // 0 predicate, 1 condition object, 2 operation
    bool passed = false;
    Routine Run() {
        // The return type has to be spelled out: a lambda that only throws would be deduced as
        // returning void, which cannot serve as a predicate.
        if (kind == 0) co_await WaitUntil([]() -> bool { throw std::runtime_error("predicate broke"); });
        if (kind == 1) co_await std::make_shared<BrokenCondition>();
        if (kind == 2) co_await std::static_pointer_cast<AsyncOperation>(std::make_shared<BrokenOperation>());
        passed = true;
    }
};

// Shows whether a frame got as far as its late update after a wait test threw.
class LateCounter : public Component {
public:
    int lateUpdates = 0;
    void LateUpdate() override { ++lateUpdates; }
};
} // namespace

TEST_F(CoreTest, AWaitTestThatThrowsEndsItsRoutineAndTheFrameGoesOn) {
    const char* messages[] = {"predicate broke", "condition broke", "operation broke"};
    for (int kind = 0; kind < 3; ++kind) {
        errors.clear();
        int reported = 0;
        const EventToken token = eng().OnRoutineException.Add([&](std::exception_ptr) { ++reported; });
        auto* w = GameObject::Create("w")->AddComponent<BrokenWaiter>();
        auto* late = GameObject::Create("late")->AddComponent<LateCounter>();
        Ref<GameObject> doomed = GameObject::Create("doomed");
        w->kind = kind;
        RoutineHandle h = w->StartCoroutine(w->Run());
        // Deferred until the end of the coming frame, so it only happens if that frame gets past
        // the throwing test to its destruction stage.
        Destroy(doomed.get());
        EXPECT_NO_THROW(pump.Frame()) << messages[kind];
        EXPECT_FALSE(h.IsRunning());
        EXPECT_FALSE(w->passed);
        EXPECT_EQ(late->lateUpdates, 1) << "late update ran in that frame";
        EXPECT_FALSE(doomed) << "the destruction stage ran in that frame";
        ASSERT_EQ(errors.size(), 1u) << messages[kind];
        EXPECT_NE(errors[0].find(messages[kind]), std::string::npos);
        EXPECT_EQ(reported, 1);
        EXPECT_NO_THROW(pump.Frame());
        EXPECT_EQ(late->lateUpdates, 2);
        // The handler refers to this round's reported; left in place, it would be called in the
        // next round with a dead reference.
        eng().OnRoutineException.Remove(token);
        DestroyImmediate(&w->gameObject());
        DestroyImmediate(&late->gameObject());
    }
}

namespace {
// Starts a routine from its own OnDestroy.
class StartsWhenGone : public Component {
public:
    // Static, because the test reads both after the component has been destroyed.
    static inline int bodyRuns = 0;
    static inline bool handed = false;
    Routine Body() {
        ++bodyRuns;
        co_await NextFrame();
        ++bodyRuns;
    }
    // StartCoroutine would normally run Body at once to its first wait; for an owner being
    // destroyed it must give an empty handle and not even begin the body.
    void OnDestroy() override { handed = static_cast<bool>(StartCoroutine(Body())); }
};
} // namespace

TEST_F(CoreTest, ARoutineStartedInItsOwnersOnDestroyNeverRuns) {
    struct Case {
        const char* name;
        bool wholeObject;
        bool immediate;
    };
    for (const Case c : {Case{"object, deferred", true, false}, Case{"object, at once", true, true},
                         Case{"component, deferred", false, false}, Case{"component, at once", false, true}}) {
        errors.clear();
        StartsWhenGone::bodyRuns = 0;
        // Set to true first, so that reading false proves OnDestroy ran and its start was refused.
        StartsWhenGone::handed = true;
        auto* go = GameObject::Create("leaving");
        auto* s = go->AddComponent<StartsWhenGone>();
        if (c.wholeObject && c.immediate) DestroyImmediate(go);
        if (c.wholeObject && !c.immediate) Destroy(go);
        if (!c.wholeObject && c.immediate) DestroyImmediate(s);
        if (!c.wholeObject && !c.immediate) Destroy(s);
        pump.Frames(2);
        EXPECT_EQ(StartsWhenGone::bodyRuns, 0) << c.name;
        EXPECT_FALSE(StartsWhenGone::handed) << c.name;
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_NE(errors[0].find("\"leaving\""), std::string::npos) << errors[0];
        // In these cases only the component went; its object is still there and would carry over
        // into the next round.
        if (!c.wholeObject) DestroyImmediate(go);
    }
}

namespace {
// A popup whose routine a screen awaits; its wait test reads the popup.
class Popup : public Component {
public:
    std::vector<std::string>* log = nullptr;
    bool answered = false;
    bool closeItself = false;
    Routine ShowAndWait() {
        // Reaches the log through the popup, so the popup's memory must outlast the routine's
        // frame even when the popup itself is being removed.
        struct Guard {
            Popup* popup;
            ~Guard() { popup->log->push_back("popup frame destroyed"); }
        } guard{this};
        co_await WaitUntil([this] { return answered; });
        if (closeItself) {
            // The routine removes its own owner while running, so it ends at the wait that
            // follows, not at this call.
            DestroyImmediate(&gameObject());
            co_await NextFrame();
            log->push_back("never");
        }
        log->push_back("popup answered");
    }
};

class Screen : public Component {
public:
    std::vector<std::string> log;
    // A Ref, so that Run can tell after its wait whether the popup still exists.
    Ref<Popup> popup;
    Routine Run() {
        co_await popup->ShowAndWait();
        log.push_back(std::string(popup ? "after popup " : "popup gone ") + std::to_string(Time::frameCount()));
        co_await NextFrame();
        log.push_back("screen ends " + std::to_string(Time::frameCount()));
    }
};

enum class PopupEnd { Answered, RemovedAtOnce, RemovedAtFrameEnd, ComponentRemoved, ClosesItself };

struct PopupCase {
    const char* name;
    PopupEnd end;
    int resumedIn; // frame in which the screen's routine goes on
};

class AwaitedPopup : public CoreTest, public ::testing::WithParamInterface<PopupCase> {};
} // namespace

// The screen starts awaiting the popup outside a frame; after frame 1 the
// popup answers or goes.
TEST_P(AwaitedPopup, TheAwaitingRoutineGoesOnWhenThePopupGoes) {
    const PopupCase& c = GetParam();
    auto* screen = GameObject::Create("screen")->AddComponent<Screen>();
    auto* popupObject = GameObject::Create("popup");
    auto* popup = popupObject->AddComponent<Popup>();
    // Both write to the screen's log, since the screen outlives the popup, and one list shows the
    // order of their steps.
    popup->log = &screen->log;
    screen->popup = popup;
    RoutineHandle h = screen->StartCoroutine(screen->Run());
    // Frame 1 leaves the popup unanswered, so each ending below meets a screen that is already
    // waiting.
    pump.Frame();
    switch (c.end) {
    case PopupEnd::Answered: popup->answered = true; break;
    case PopupEnd::RemovedAtOnce: DestroyImmediate(popupObject); break;
    case PopupEnd::RemovedAtFrameEnd: Destroy(popupObject); break;
    case PopupEnd::ComponentRemoved: DestroyImmediate(popup); break;
    case PopupEnd::ClosesItself:
        popup->answered = true;
        popup->closeItself = true;
        break;
    }
    pump.Frames(4);
    const std::string on = std::to_string(c.resumedIn);
    const std::string next = std::to_string(c.resumedIn + 1);
    // The popup's frame is freed before the screen goes on in each case, also when the popup ends
    // normally.
    const std::vector<std::string> expected =
        c.end == PopupEnd::Answered
            ? std::vector<std::string>{"popup answered", "popup frame destroyed", "after popup " + on,
                                       "screen ends " + next}
            : std::vector<std::string>{"popup frame destroyed", "popup gone " + on, "screen ends " + next};
    EXPECT_EQ(screen->log, expected);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(errors.empty());
}

// An answer given after frame 1 is seen in frame 2, and the screen goes on in that same frame.
// Removal at once also gives 2. A deferred removal happens at the end of frame 2, so the screen
// follows in 3; a popup closing itself does so during frame 2, with the same result.
INSTANTIATE_TEST_SUITE_P(
    Ends, AwaitedPopup,
    ::testing::Values(PopupCase{"answered", PopupEnd::Answered, 2},
                      PopupCase{"removed_at_once", PopupEnd::RemovedAtOnce, 2},
                      PopupCase{"removed_at_frame_end", PopupEnd::RemovedAtFrameEnd, 3},
                      PopupCase{"component_removed", PopupEnd::ComponentRemoved, 2},
                      PopupCase{"closes_itself", PopupEnd::ClosesItself, 3}),
    [](const ::testing::TestParamInfo<PopupCase>& info) { return info.param.name; });

TEST_F(CoreTest, ARoutineOfAnotherComponentEndsWhenThatComponentGoes) {
    auto* screen = GameObject::Create("screen")->AddComponent<Screen>();
    auto* popup = GameObject::Create("popup")->AddComponent<Popup>();
    popup->log = &screen->log;
    // Started on the screen, but the body is a member of the popup. It must end with the popup
    // although the screen lives on, since its wait test reads the popup.
    RoutineHandle h = screen->StartCoroutine(popup->ShowAndWait());
    auto* a = GameObject::Create("a")->AddComponent<Awaiter>();
    a->other = h;
    a->StartCoroutine(a->WaitForOther());
    pump.Frame();
    EXPECT_TRUE(h.IsRunning());
    DestroyImmediate(&popup->gameObject());
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(screen->log, std::vector<std::string>{"popup frame destroyed"});
    pump.Frames(2);
    EXPECT_EQ(a->resumedAt, 2) << "a routine waiting for it is told as for a stopped routine";
    EXPECT_TRUE(errors.empty());
}

TEST_F(CoreTest, AwaitingARoutineOfARemovedComponentRunsNoneOfIt) {
    auto* screen = GameObject::Create("screen")->AddComponent<Screen>();
    auto* popup = GameObject::Create("popup")->AddComponent<Popup>();
    popup->log = &screen->log;
    DestroyImmediate(&popup->gameObject());
    // Within the call that removed it the popup's memory is still there.
    screen->popup = popup;
    // Holds a plain pointer because a Ref to a removed component reads as null and could not be
    // used to call ShowAndWait.
    struct Raw : Component {
        Popup* popup = nullptr;
        std::vector<std::string>* log = nullptr;
        Routine Run() {
            co_await popup->ShowAndWait();
            log->push_back("goes on at once");
        }
    };
    auto* raw = screen->gameObject().AddComponent<Raw>();
    raw->popup = popup;
    raw->log = &screen->log;
    RoutineHandle h = raw->StartCoroutine(raw->Run());
    // Read before any frame has run. The popup's body never began, so its guard left no line, and
    // awaiting it finished at once instead of leaving the caller waiting.
    EXPECT_EQ(screen->log, std::vector<std::string>{"goes on at once"});
    EXPECT_FALSE(h.IsRunning());
    pump.Frame();
}

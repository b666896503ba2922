#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "tests/engine/CoreFixture.h"

using namespace engine;

namespace {

enum class Kind { Next, Seconds, Realtime, EndOfFrame, Fixed, Until, Custom, Operation };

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
    for (int i = 0; i < 60 && w->resumedAt < 0; ++i) pump.Frame(c.delta);
    EXPECT_EQ(w->resumedAt, c.expectedFrame);
}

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
        struct Guard {
            std::vector<std::string>* log;
            ~Guard() { log->push_back("frame destroyed"); }
        } guard{&log};
        co_await NextFrame();
        StopCoroutine(self);
        log.push_back("still runs to the next wait");
        co_await NextFrame();
        log.push_back("never");
    }
    Routine DestroysOwner() {
        co_await NextFrame();
        DestroyImmediate(&gameObject());
        log.push_back("after destroy");
        co_await NextFrame();
        log.push_back("never");
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("broken step");
    }
    Routine Forever() {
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
    EXPECT_TRUE(errors.empty());
}

TEST_F(CoreTest, EscapingExceptionEndsTheRoutineAndIsReported) {
    auto* s = GameObject::Create("s")->AddComponent<Steps>();
    std::vector<std::string> reported;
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
    EXPECT_EQ(s->log, (std::vector<std::string>{"still runs to the next wait", "frame destroyed"}));
    EXPECT_FALSE(s->self.IsRunning());
}

TEST_F(CoreTest, RoutineDestroyingItsOwnerIsSafe) {
    auto* go = GameObject::Create("s");
    auto* s = go->AddComponent<Steps>();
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
    Destroy(go);
    EXPECT_TRUE(h.IsRunning()) << "a deferred destroy takes effect at the end of the frame";
    pump.Frame();
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(CoreTest, DeactivatingTheObjectStopsRoutinesDisablingTheComponentDoesNot) {
    auto* s = GameObject::Create("s")->AddComponent<Steps>();
    RoutineHandle h = s->StartCoroutine(s->Forever());
    s->SetEnabled(false);
    pump.Frame();
    EXPECT_TRUE(h.IsRunning());
    s->gameObject().SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(s->log, std::vector<std::string>{"frame destroyed"});
    EXPECT_FALSE(s->StartCoroutine(s->Forever())) << "inactive objects cannot start routines";
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(CoreTest, SingleSceneLoadEndsRoutinesOfRemovedObjectsOnly) {
    SceneManager::Register("A", 0, [](Scene) {});
    SceneManager::Register("B", 1, [](Scene) {});
    SceneManager::LoadScene("A");
    auto* local = GameObject::Create("local")->AddComponent<Steps>();
    auto* kept = GameObject::Create("kept")->AddComponent<Steps>();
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
    EXPECT_EQ(a->resumedAt, 3);
}

namespace {
int stepsAfterStop = 0;

class SelfStopper : public Component {
public:
    RoutineHandle handle;
    bool destroyOwner = false;
    Routine Run() {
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
    std::vector<std::string>* log = nullptr;
    Routine Run() {
        struct Guard {
            std::vector<std::string>* log;
            ~Guard() { log->push_back("frame destroyed"); }
        } guard{log};
        co_await NextFrame();
        if (async) {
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
        SceneManager::LoadScene("A");
        std::vector<std::string> log;
        auto* c = GameObject::Create("changer")->AddComponent<SceneChanger>();
        Ref<SceneChanger> ref = c;
        c->async = async;
        c->log = &log;
        RoutineHandle h = c->StartCoroutine(c->Run());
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

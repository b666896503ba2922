/*
 * Checks calls scheduled by method name with Invoke and InvokeRepeating. Caller registers its
 * methods under string names and logs every run as letter@frame, so one list shows both the order
 * and the frame of the calls. The tests schedule first, then pump frames of a fixed length, since
 * due times are measured in scaled game time. Counters that must outlive a destroyed component are
 * kept outside the instance.
 */
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "tests/engine/CoreFixture.h"

using namespace engine;

namespace {
// Lives outside Caller so that it can still be read after the component has been destroyed.
int callsOfA = 0;

class Caller : public Component {
public:
    std::vector<std::string> calls;
    Caller() {
        RegisterMethod("A", &Caller::A);
        RegisterMethod("B", &Caller::B);
        RegisterMethod("C", &Caller::C);
        RegisterMethod("Tick", &Caller::Tick);
    }
    void A() {
        ++callsOfA;
        calls.push_back("A@" + std::to_string(Time::frameCount()));
        if (cancelCFromA) CancelInvoke("C");
        // A zero delay asked for while timed calls are running is not served in the same stage; it
        // runs in the next frame.
        if (scheduleFromA) Invoke("B", 0);
    }
    void B() { calls.push_back("B@" + std::to_string(Time::frameCount())); }
    void C() { calls.push_back("C@" + std::to_string(Time::frameCount())); }
    void Tick() { calls.push_back("T@" + std::to_string(Time::frameCount())); }
    bool cancelCFromA = false;
    bool scheduleFromA = false;
};
} // namespace

TEST_F(CoreTest, TimedCallsRunByDueTimeThenSchedulingOrder) {
    auto* c = GameObject::Create("c")->AddComponent<Caller>();
    c->Invoke("B", 0.2f);
    c->Invoke("C", 0.1f);
    c->Invoke("A", 0.1f);
    pump.Frames(2, 0.1);
    // C and A are both due at 0.1 and run in scheduling order. B was scheduled first but is due at
    // 0.2, hence frame 2.
    EXPECT_EQ(c->calls, (std::vector<std::string>{"C@1", "A@1", "B@2"}));
    EXPECT_FALSE(c->IsInvoking());
}

TEST_F(CoreTest, CancelAndScheduleDuringTheTimedCallStage) {
    auto* c = GameObject::Create("c")->AddComponent<Caller>();
    c->cancelCFromA = true;
    c->scheduleFromA = true;
    c->Invoke("A", 0.1f);
    c->Invoke("C", 0.1f);
    pump.Frame(0.1);
    EXPECT_EQ(c->calls, std::vector<std::string>{"A@1"}) << "C cancelled before its turn; B waits for the next stage";
    EXPECT_TRUE(c->IsInvoking("B"));
    pump.Frame(0.1);
    EXPECT_EQ(c->calls, (std::vector<std::string>{"A@1", "B@2"}));
}

TEST_F(CoreTest, RepeatingCallsFollowScaledTimeUntilCancelled) {
    auto* c = GameObject::Create("c")->AddComponent<Caller>();
    c->InvokeRepeating("Tick", 0.1f, 0.2f);
    pump.Frames(5, 0.1);
    // Due times are 0.1, 0.3 and 0.5, which frames of 0.1 s reach in frames 1, 3 and 5.
    EXPECT_EQ(c->calls, (std::vector<std::string>{"T@1", "T@3", "T@5"}));
    // Frames go on but scaled time stands still, so the next call stays pending without coming
    // due.
    eng().SetTimeScale(0);
    pump.Frames(5, 0.1);
    EXPECT_EQ(c->calls.size(), 3u);
    eng().SetTimeScale(1);
    EXPECT_TRUE(c->IsInvoking("Tick"));
    c->CancelInvoke("Tick");
    EXPECT_FALSE(c->IsInvoking("Tick"));
    pump.Frames(5, 0.1);
    EXPECT_EQ(c->calls.size(), 3u);
}

TEST_F(CoreTest, TimedCallsRefuseUnknownNamesAndDieWithTheirOwner) {
    auto* c = GameObject::Create("c")->AddComponent<Caller>();
    c->Invoke("Nope", 0);
    EXPECT_FALSE(c->IsInvoking());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Nope"), std::string::npos);
    // The zero rate is what gets refused here: a zero delay with a positive rate is accepted in
    // the schedule cases below.
    c->InvokeRepeating("Tick", 0, 0);
    EXPECT_FALSE(c->IsInvoking());
    EXPECT_EQ(errors.size(), 2u);

    c->Invoke("A", 0.1f);
    c->gameObject().SetActive(false);
    pump.Frame(0.1);
    EXPECT_EQ(c->calls, std::vector<std::string>{"A@1"}) << "deactivation does not cancel timed calls";
    // A has already run once above, so the count restarts before the call that must never happen.
    callsOfA = 0;
    c->Invoke("A", 0.1f);
    // From here c points to a destroyed component, so the result is read from callsOfA instead of
    // c->calls.
    DestroyImmediate(&c->gameObject());
    pump.Frames(3, 0.1);
    EXPECT_EQ(callsOfA, 0);
}

namespace {
class SelfDestroyer : public Component {
public:
    SelfDestroyer() { RegisterMethod("Boom", &SelfDestroyer::Boom); }
    void Boom() {
        ++booms;
        DestroyImmediate(&gameObject());
    }
    static inline int booms = 0;
};
} // namespace

TEST_F(CoreTest, ATimedCallRemovingItsOwnerEndsItsOtherCallsOnly) {
    SelfDestroyer::booms = 0;
    auto* s = GameObject::Create("s")->AddComponent<SelfDestroyer>();
    auto* c = GameObject::Create("c")->AddComponent<Caller>();
    // Both Boom calls are due in frame 1. Whichever runs first destroys the owner, and the other
    // must be dropped within that same stage, while B of another object still runs.
    s->InvokeRepeating("Boom", 0.1f, 0.1f);
    s->Invoke("Boom", 0.1f);
    c->Invoke("B", 0.1f);
    pump.Frames(3, 0.1);
    EXPECT_EQ(SelfDestroyer::booms, 1);
    EXPECT_EQ(c->calls, std::vector<std::string>{"B@1"});
    EXPECT_EQ(GameObject::Find("s"), nullptr);
}

namespace {
struct RepeatCase {
    const char* name;
    float delay;
    float rate;
    double frame;
    int frames;
    std::vector<std::string> calls;
};
class RepeatingSchedule : public CoreTest, public ::testing::WithParamInterface<RepeatCase> {};
} // namespace

// The schedule follows delay + n * rate, not the frame a call happened to
// run in, and a call runs at most once per frame.
TEST_P(RepeatingSchedule, CallsInTheExpectedFrames) {
    const RepeatCase& c = GetParam();
    auto* caller = GameObject::Create("c")->AddComponent<Caller>();
    caller->InvokeRepeating("Tick", c.delay, c.rate);
    pump.Frames(c.frames, c.frame);
    EXPECT_EQ(caller->calls, c.calls);
}

// In the second case calls are due at 0.3, 0.6, 0.9, 1.2, 1.5 and 1.8. Frames end at multiples of
// 0.25, so frame 2 (0.5) takes the first, frame 6 (1.5) the fifth, and frame 7 (1.75) comes too
// early for the sixth. In the third case several calls fall due within a frame, yet one runs.
INSTANTIATE_TEST_SUITE_P(
    Rates, RepeatingSchedule,
    ::testing::Values(RepeatCase{"rate_divides_the_step", 0.1f, 0.2f, 0.1, 5, {"T@1", "T@3", "T@5"}},
                      RepeatCase{"rate_does_not_divide_the_step", 0.3f, 0.3f, 0.25, 7,
                                 {"T@2", "T@3", "T@4", "T@5", "T@6"}},
                      RepeatCase{"rate_below_the_step", 0, 0.1f, 0.25, 4, {"T@1", "T@2", "T@3", "T@4"}}),
    [](const ::testing::TestParamInfo<RepeatCase>& info) { return info.param.name; });

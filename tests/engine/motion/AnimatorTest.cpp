/*
 * Checks how an Animator advances clips, fires their events and changes state. A small controller
 * with three states is built afresh for each test and stepped either directly through Step or by
 * the frame loop. Within one step the current clip advances and fires the events it passes, and
 * after that the transitions are tested. Events are collected along two routes, a receiver
 * component on the same object and the onAnimationEvent listeners, and both must agree.
 */
#include "engine/motion/Animator.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/CaseName.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "tests/engine/CoreFixture.h"

using namespace engine;

namespace {

// Receives the events the way the game's event observers do.
class Receiver : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> got;
    void ReceiveAnimationEvent(const AnimationEvent& e) override { got.push_back(e.stringParameter); }
};

std::shared_ptr<AnimatorController> Controller() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Rod_Action", AnimatorParameterType::Int}, {"Hit", AnimatorParameterType::Trigger}};
    // A clip gives its name, length in seconds, whether it loops, and events at times in seconds.
    // The idle events at 0 and 0.5 tell a new loop from a half-finished one, and cast_end sits
    // exactly on the clip's end.
    c->clips = {
        {"idle", 1.0f, true, {{0.0f, "OnAnimationEvent", "idle_start"}, {0.5f, "OnAnimationEvent", "idle_half"}}},
        {"cast", 0.8f, false, {{0.4f, "OnAnimationEvent", "release"}, {0.8f, "OnAnimationEvent", "cast_end"}}},
        {"hit", 0.5f, false, {}},
    };
    c->states = {{"idle", "idle"}, {"cast", "cast"}, {"hit", "hit"}};
    // An empty source state lets the hit transition start from whatever state is current. The last
    // two have no conditions and leave on exit time, where 1.0 means one full pass of the clip.
    c->transitions = {
        {"", "hit", {{AnimatorCondition::Mode::If, "Hit"}}},
        {"idle", "cast", {{AnimatorCondition::Mode::Equals, "Rod_Action", 1}}},
        {"cast", "idle", {}, true, 1.0f},
        {"hit", "idle", {}, true, 1.0f},
    };
    return c;
}

struct EventCase {
    const char* name;
    // Seconds per step; a value below zero is a marker and advances no time.
    std::vector<float> steps;
    std::vector<std::string> events;
    std::string state;
};

class AnimatorEvents : public CoreTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnimatorEvents, FireAsTimePasses) {
    const EventCase& c = GetParam();
    GameObject* go = GameObject::Create("rod");
    auto* receiver = go->AddComponent<Receiver>();
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(Controller());
    std::vector<std::string> viaEvent;
    animator->onAnimationEvent.AddListener([&](const AnimationEvent& e) { viaEvent.push_back(e.stringParameter); });
    // Take the full cast case: 0.1 fires idle_start, the marker sets the parameter, and the next
    // 0.1 moves idle on before cast is entered at its start. Then 0.5 passes release at 0.4, and
    // another 0.5 passes cast_end at 0.8 and returns to idle. No second idle_start appears, so
    // time left over in a step fires no events of the state just entered.
    for (float dt : c.steps) {
        if (dt < 0) {
            animator->SetInteger("Rod_Action", 1);
            continue;
        }
        animator->Step(dt);
    }
    EXPECT_EQ(receiver->got, c.events) << c.name;
    EXPECT_EQ(viaEvent, c.events) << c.name;
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, c.state) << c.name;
}

// A negative step sets Rod_Action = 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorEvents,
    ::testing::Values(
        EventCase{"first step fires the event at 0", {0.1f}, {"idle_start"}, "idle"},
        EventCase{"an event at its exact time fires once", {0.5f, 0.1f}, {"idle_start", "idle_half"}, "idle"},
        EventCase{"a loop fires its events again",
                  {0.6f, 0.6f},
                  {"idle_start", "idle_half", "idle_start"},
                  "idle"},
        EventCase{"a long frame passes several loops", {2.2f}, {"idle_start", "idle_half", "idle_start", "idle_half", "idle_start"}, "idle"},
        EventCase{"parameter starts the cast; its events run; its end goes back",
                  {0.1f, -1.0f, 0.1f, 0.5f, 0.5f},
                  {"idle_start", "release", "cast_end"},
                  "idle"},
        EventCase{"events of the frame run before its transition",
                  {0.4f, -1.0f, 0.2f},
                  {"idle_start", "idle_half"},
                  "cast"},
        EventCase{"a state left fires no more of its events", {0.4f, -1.0f, 0.05f, 0.3f}, {"idle_start"}, "cast"}),
    CaseName());

class AnimatorState : public CoreTest {};

TEST_F(AnimatorState, TriggersAreUsedUpAndPlayJumps) {
    GameObject* go = GameObject::Create("fish");
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(Controller());
    animator->SetTrigger("Hit");
    animator->Step(0.01f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("hit"));
    // A trigger can be read like a bool, and it drops back to false once a transition has consumed
    // it.
    EXPECT_FALSE(animator->GetBool("Hit")) << "the transition used the trigger";
    // The hit clip lasts 0.5 s, so 0.6 s passes its exit time.
    animator->Step(0.6f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("idle"));

    // The start is given as a fraction of the clip: 0.5 is 0.4 s into the 0.8 s cast.
    animator->Play("cast", -1, 0.5f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-6f);
    // An unknown state name leaves the current state as it was.
    animator->Play("no_such_state");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("cast"));
    EXPECT_FLOAT_EQ(animator->ClipLength("cast"), 0.8f);
    EXPECT_FLOAT_EQ(animator->ClipLength("missing"), 0.0f);
}

TEST_F(AnimatorState, RunsOnTheFrameLoopAfterTheUpdates) {
    GameObject* go = GameObject::Create("rod");
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(Controller());
    animator->SetInteger("Rod_Action", 1);
    pump.Frame(0.1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("cast"));
    eng().SetTimeScale(0.0f);
    // Play restarts cast from 0, so any progress in the ten frames below would show in
    // normalizedTime.
    animator->Play("cast");
    pump.Frames(10, 0.1);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f) << "scaled time stopped";
}

} // namespace

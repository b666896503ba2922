// Wait conditions and the two step machines, driven frame by frame.
#include "framework/MicroFsm.h"
#include "framework/StepTaskFsmBase.h"
#include "framework/WaitForTask.h"
#include "framework/WaitForTimer.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "testing/FramePump.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Skerry::WaitForTask;
using Skerry::WaitForTimer;

namespace {

// Runs one wait in a routine and records when it ended.
class Waiter : public engine::Component {
public:
    std::shared_ptr<engine::CustomYieldInstruction> condition;
    bool done = false;
    int resumedAtFrame = -1;
    // Stays suspended for as long as the condition keeps waiting, so done turns true only once the
    // condition has released it.
    engine::Routine Wait() {
        co_await condition;
        done = true;
        resumedAtFrame = engine::Time::frameCount();
    }
};

class AwaitablesTest : public ::testing::Test {
protected:
    Waiter* StartWaiting(std::shared_ptr<engine::CustomYieldInstruction> c) {
        auto* w = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
        // The condition must be in place before the routine starts, because Wait reads it as soon
        // as it runs.
        w->condition = std::move(c);
        w->StartCoroutine(w->Wait());
        return w;
    }
    testing::FramePump pump;
};

TEST_F(AwaitablesTest, TaskReleasesItsWaiterInTheFrameAfterFinish) {
    // Passing true makes a task that is already waiting; one made with false, as in the typed test
    // below, does not hold its waiter.
    auto task = std::make_shared<WaitForTask<>>(true);
    Waiter* w = StartWaiting(task);
    pump.Frames(3);
    EXPECT_FALSE(w->done);
    task->Finish();
    pump.Frame();
    EXPECT_TRUE(w->done);
    // Wait sets a finished task waiting again, so the same object can be used for another round.
    task->Wait();
    EXPECT_TRUE(task->keepWaiting());
}

TEST_F(AwaitablesTest, FinishedTaskNeverKeepsWaiting) {
    Waiter* w = StartWaiting(WaitForTask<>::FinishedTask());
    pump.Frame();
    EXPECT_TRUE(w->done);
    EXPECT_FALSE(WaitForTask<>::FinishedTask()->keepWaiting());
}

TEST_F(AwaitablesTest, TypedTaskKeepsAndResetsItsValue) {
    WaitForTask<int> t(true);
    EXPECT_TRUE(t.keepWaiting());
    // Storing a value does not end the wait. Only Finish does, and without an argument it keeps
    // the value stored before, here 1.
    t.SetReturnValue(1);
    EXPECT_TRUE(t.keepWaiting());
    t.Finish();
    EXPECT_FALSE(t.keepWaiting());
    EXPECT_EQ(t.ReturnValue, 1);
    // Waiting again also puts the value back to its type's default: 0 for an int, null for a
    // shared pointer.
    t.Wait();
    EXPECT_EQ(t.ReturnValue, 0);
    t.Finish(7);
    EXPECT_EQ(t.ReturnValue, 7);
    WaitForTask<std::shared_ptr<std::string>> r(false);
    EXPECT_FALSE(r.keepWaiting());
    EXPECT_EQ(r.ReturnValue, nullptr);
}

TEST_F(AwaitablesTest, TimerCountsUnscaledTimeThroughAPause) {
    std::vector<float> seen;
    // The last argument chooses unscaled time. At 0.1 s a frame the timer passes 0.45 s on the
    // fifth poll, so the callback runs five times and the waiter is still held after four.
    auto timer = std::make_shared<WaitForTimer>(0.45f, [&](float e) { seen.push_back(e); }, true);
    engine::Time::SetTimeScale(0);
    Waiter* w = StartWaiting(timer);
    pump.Frames(4, 0.1); // polled once per frame: 0.1 .. 0.4
    EXPECT_FALSE(w->done);
    pump.Frame(0.1);
    EXPECT_TRUE(w->done);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_GE(seen.back(), 0.45f); // the last call has at least the duration
}

TEST_F(AwaitablesTest, ScaledTimerWaitsWhileTimeStands) {
    int calls = 0;
    auto timer = std::make_shared<WaitForTimer>(0.5f, [&](float) { ++calls; }, false);
    engine::Time::SetTimeScale(0);
    Waiter* w = StartWaiting(timer);
    pump.Frames(60, 0.1);
    EXPECT_FALSE(w->done);
    // The callback runs on each poll even though the scaled time does not advance.
    EXPECT_EQ(calls, 60);
    engine::Time::SetTimeScale(1);
    // Six frames make 0.6 s against the 0.5 s needed, which leaves a frame to spare for rounding.
    pump.Frames(6, 0.1);
    EXPECT_TRUE(w->done);
}

// A machine with two states of its own beside the base's Idle: Opening moves on to Open by itself,
// while Open runs until it is told to stop. The log and openFrames let the tests see which state
// routine really ran.
class Door : public Skerry::StepTaskFsmBase {
public:
    std::vector<std::string> log;
    Door() {
        AddState("Opening", &Door::Opening);
        AddState("Open", &Door::Open);
    }
    engine::Routine Opening() {
        log.push_back("Opening");
        co_await engine::NextFrame();
        ChangeState(&Door::Open);
    }
    engine::Routine Open() {
        log.push_back("Open");
        // A looping state has to look at IsExecuteState itself. Changing the state clears the
        // flag, which lets the loop end and the closing line be logged.
        while (IsExecuteState) {
            ++openFrames;
            co_await engine::NextFrame();
        }
        log.push_back("Open ends");
    }
    int openFrames = 0;
};

TEST_F(AwaitablesTest, StepMachineRunsStatesUntilTheyChange) {
    Door* door = engine::GameObject::Create("door")->AddComponent<Door>();
    EXPECT_EQ(door->GetCurrentState(), "Idle");
    pump.Frames(3);
    EXPECT_TRUE(door->log.empty()); // idling
    door->ChangeState("Opening");
    pump.Frames(5);
    EXPECT_EQ(door->log, (std::vector<std::string>{"Opening", "Open"}));
    EXPECT_EQ(door->GetCurrentState(), "Open");
    EXPECT_TRUE(door->IsExecuteState);
    door->ChangeState("Idle");
    pump.Frames(2);
    EXPECT_EQ(door->log.back(), "Open ends");
    EXPECT_EQ(door->GetCurrentState(), "Idle");
}

TEST_F(AwaitablesTest, StepMachineEnabledAgainRunsOnlyItsNewIdle) {
    // Disabled and enabled again while a state still runs: the machine
    // starts over from Idle and the earlier state does not run beside it.
    Door* door = engine::GameObject::Create("door")->AddComponent<Door>();
    pump.Frame();
    door->ChangeState("Open");
    pump.Frames(3);
    ASSERT_EQ(door->GetCurrentState(), "Open");
    door->SetEnabled(false);
    door->SetEnabled(true);
    // Read after the machine was switched off and on. If the old Open routine were still running
    // beside the new Idle, the count would rise during the next three frames.
    const int before = door->openFrames;
    pump.Frames(3);
    EXPECT_EQ(door->GetCurrentState(), "Idle");
    EXPECT_EQ(door->openFrames, before);
    door->ChangeState("Open");
    pump.Frames(3);
    EXPECT_EQ(door->GetCurrentState(), "Open");
    EXPECT_GT(door->openFrames, before);
}

TEST_F(AwaitablesTest, UnknownStateIsRefusedWithItsTextAndChangesNothing) {
    Door* door = engine::GameObject::Create("door")->AddComponent<Door>();
    pump.Frame();
    try {
        door->ChangeState("Closed");
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "Closed가 존재하지 않습니다.");
    }
    EXPECT_EQ(door->GetCurrentState(), "Idle");
    // The refused name must not have told the running Idle to stop.
    EXPECT_TRUE(door->IsExecuteState);
    pump.Frames(3);
    EXPECT_EQ(door->GetCurrentState(), "Idle");
}

TEST_F(AwaitablesTest, MicroMachineStepsOncePerUpdate) {
    Skerry::MicroFsm fsm;
    std::vector<int> steps;
    fsm.RegisterState("count", [&steps]() -> Skerry::MicroFsm::StepRoutine {
        for (int i = 0; i < 3; ++i) {
            steps.push_back(i);
            co_yield i;
        }
    });
    fsm.Update(); // no state yet: nothing
    // Both refusals leave the machine as it was: the first "count" stays registered and is the one
    // that runs below.
    EXPECT_THROW(fsm.RegisterState("count", {}), std::invalid_argument);
    EXPECT_THROW(fsm.ChangeState("none"), std::out_of_range);
    fsm.ChangeState("count");
    EXPECT_EQ(fsm.CurrentStateName, "count");
    // ChangeState only prepares the routine; its body first runs in the next Update.
    EXPECT_TRUE(steps.empty());
    fsm.Update();
    fsm.Update();
    EXPECT_EQ(steps, (std::vector<int>{0, 1}));
    // The first of these three updates adds 2, the second runs off the end of the loop, and the
    // third finds nothing left to run.
    fsm.Update();
    fsm.Update();
    fsm.Update(); // ended: stays ended
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2}));
    fsm.ChangeState("count"); // a new routine from the factory
    fsm.Update();
    EXPECT_EQ(steps.back(), 0);
}

TEST_F(AwaitablesTest, MicroMachineStateMayChangeTheStateFromInsideItsStep) {
    // The running state names the next one and goes on to its own next
    // yield; the next Update starts the new state.
    Skerry::MicroFsm fsm;
    std::vector<std::string> log;
    fsm.RegisterState("first", [&fsm, &log]() -> Skerry::MicroFsm::StepRoutine {
        // This local lives in the routine's frame and is read after both ChangeState calls. The
        // machine must therefore keep the running routine alive until its step ends, or the read
        // would touch freed memory.
        const std::string mine = "first";
        fsm.ChangeState("second");
        fsm.ChangeState("second"); // twice in one step: the last one counts
        log.push_back(mine + " goes on");
        co_yield 0;
        log.push_back("first resumed");
    });
    fsm.RegisterState("second", [&log]() -> Skerry::MicroFsm::StepRoutine {
        log.push_back("second");
        co_yield 0;
        throw std::runtime_error("second failed");
    });
    fsm.ChangeState("first");
    fsm.Update();
    EXPECT_EQ(fsm.CurrentStateName, "second");
    EXPECT_EQ(log, (std::vector<std::string>{"first goes on"}));
    fsm.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"first goes on", "second"}));
    // The second step of "second" throws, and the exception comes out of Update to the caller.
    EXPECT_THROW(fsm.Update(), std::runtime_error);
    fsm.Update(); // an ended state stays ended
    // Neither "second" ran again nor "first" resumed; either would have added a third line.
    EXPECT_EQ(log.size(), 2u);
}

} // namespace

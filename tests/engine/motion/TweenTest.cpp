/*
 * Checks tweens and sequences by handing Tweens::Update frames of chosen length, then comparing
 * the animated floats and a log of callback labels with worked-out results. No real time passes: a
 * fixture resets the engine around each test and numbers the frames, and tables of cases built on
 * it cover timing, callback order and killing. Tweens write to locals of the test through
 * references, so frames must be driven only while those locals live. The easing curves are checked
 * on their own, without the fixture.
 */
#include "engine/motion/Tween.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/CaseName.h"

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// Drives the tween manager by whole frames of a fixed step, as the frame loop does.
class TweenClock : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(std::make_unique<VirtualClock>()); }
    void TearDown() override { Engine::Reset(); }

    // The first argument is scaled time and the second is real time, so a timeScale of 0 stops the
    // tweens that follow scaled time and leaves the others running. The frame number must rise
    // with each call, because a tween made during a frame is held back by it.
    void Frame(float dt, float timeScale = 1.0f) { Tweens::Update(dt * timeScale, dt, ++frame_); }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // Starts a frame (so that tweens made now belong to it) without advancing.
    void BeginFrame() { Tweens::Update(0.0f, 0.0f, ++frame_); }

    // Both lambdas hold v by reference, so v must outlive the tween. The start value is not passed
    // in: the tween reads it through the getter when it starts, which the delay and sequence tests
    // rely on.
    std::shared_ptr<Tweener> Value(float& v, float end, float duration) {
        return Tweens::ToFloat([&v] { return v; }, [&v](float x) { v = x; }, end, duration);
    }
    // Records each callback of a tween under a label.
    void Record(const std::shared_ptr<Tweener>& t, const std::string& name, const float* value = nullptr) {
        // The value is read through the pointer when the callback runs, so the log shows what had
        // been written by then. Without a pointer the label stands alone. std::to_string prints
        // six decimals, hence entries such as "a.update=0.600000". The pointed-to float must live
        // as long as the tween.
        t->OnStart([this, name] { log_.push_back(name + ".start"); })
            ->OnUpdate([this, name, value] {
                log_.push_back(name + ".update" + (value ? "=" + std::to_string(*value) : std::string()));
            })
            ->OnComplete([this, name] { log_.push_back(name + ".complete"); })
            ->OnKill([this, name] { log_.push_back(name + ".kill"); });
    }

    // Frame and BeginFrame raise this before using it, so the first frame is number 1.
    std::int64_t frame_ = 0;
    std::vector<std::string> log_;
};

// A tween from 0 to 10 is run for the given number of equal steps. A loops value of -1 means
// endless, and complete tells whether the tween should have finished by then.
struct TimingCase {
    const char* name;
    float delay;
    float duration;
    int loops;
    LoopType loopType;
    float step;
    int frames;
    float expected;
    bool complete;
};

class TweenTiming : public TweenClock, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TweenTiming, ValueAfterFrames) {
    const TimingCase& c = GetParam();
    float v = 0.0f;
    auto t = Value(v, 10.0f, c.duration)->SetEase(Ease::Linear)->SetDelay(c.delay)->SetLoops(c.loops, c.loopType);
    // Keeps a finished tween from being killed, so that IsComplete can still be asked after the
    // last frame.
    t->SetAutoKill(false);
    Frames(c.frames, c.step);
    EXPECT_NEAR(v, c.expected, 1e-3f) << c.name;
    EXPECT_EQ(t->IsComplete(), c.complete) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TweenTiming,
    ::testing::Values(
        TimingCase{"half way", 0.0f, 1.0f, 1, LoopType::Restart, 0.25f, 2, 5.0f, false},
        TimingCase{"overshooting frame lands on the end", 0.0f, 1.0f, 1, LoopType::Restart, 0.4f, 3, 10.0f, true},
        TimingCase{"delay not over: nothing applied", 0.5f, 1.0f, 1, LoopType::Restart, 0.25f, 1, 0.0f, false},
        TimingCase{"delay remainder counts", 0.5f, 1.0f, 1, LoopType::Restart, 0.3f, 2, 1.0f, false},
        TimingCase{"restart loop", 0.0f, 1.0f, 3, LoopType::Restart, 0.25f, 5, 2.5f, false},
        TimingCase{"yoyo second loop runs back", 0.0f, 1.0f, 2, LoopType::Yoyo, 0.25f, 5, 7.5f, false},
        TimingCase{"yoyo ends at the start", 0.0f, 1.0f, 2, LoopType::Yoyo, 0.5f, 4, 0.0f, true},
        TimingCase{"incremental moves on", 0.0f, 1.0f, 3, LoopType::Incremental, 0.5f, 3, 15.0f, false},
        TimingCase{"endless loops never complete", 0.0f, 1.0f, -1, LoopType::Restart, 0.25f, 41, 2.5f, false},
        TimingCase{"zero duration ends at once", 0.0f, 0.0f, 1, LoopType::Restart, 0.1f, 1, 10.0f, true}),
    CaseName());

TEST_F(TweenClock, EndOrderIsValueUpdateCompleteKill) {
    float v = 0.0f;
    auto t = Value(v, 1.0f, 0.5f)->SetEase(Ease::Linear);
    Record(t, "a", &v);
    // The first frame reaches 0.3 / 0.5 = 0.6 of the way. The second would reach 1.2 and is held
    // at the end value, which is written before the last update callback runs.
    Frames(2, 0.3f);
    std::vector<std::string> expected = {"a.start", "a.update=0.600000", "a.update=1.000000", "a.complete",
                                         "a.kill"};
    EXPECT_EQ(log_, expected);
    // The shared pointer keeps the object readable after the manager has let go of it, so its
    // state can still be asked.
    EXPECT_FALSE(t->IsActive());
}

// A callback of game code that throws is logged and ends its tween; the other
// tweens still move in that frame.
TEST_F(TweenClock, AThrowingCallbackEndsItsTweenOnly) {
    for (bool inUpdate : {false, true}) {
        std::vector<std::string> errors;
        Log::SetSink([&](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
        // Both passes share one fixture, so the log of the first must not reach the second.
        log_.clear();
        float a = 0.0f, b = 0.0f;
        // The length of 0.75 falls between the two frames of 0.5. A throw in OnUpdate therefore
        // comes in the first frame and one in OnComplete in the second.
        auto broken = Value(a, 1.0f, 0.75f)->SetEase(Ease::Linear);
        auto fail = [] { throw std::runtime_error("bad callback"); };
        if (inUpdate)
            broken->OnUpdate(fail);
        else
            broken->OnComplete(fail);
        broken->OnKill([this] { log_.push_back("a.kill"); });
        Value(b, 1.0f, 1.0f)->SetEase(Ease::Linear);
        Frames(2, 0.5f);
        // The other tween was made after the broken one and still gets both steps, in whichever
        // frame the throw comes.
        EXPECT_NEAR(b, 1.0f, 1e-5f);
        EXPECT_FALSE(broken->IsActive());
        // OnKill still runs, and just once, when the tween ends through an exception.
        EXPECT_EQ(log_, std::vector<std::string>{"a.kill"});
        ASSERT_EQ(errors.size(), 1u) << "ended at the first failure";
        EXPECT_NE(errors[0].find("bad callback"), std::string::npos);
    }
}

TEST_F(TweenClock, TweenMadeDuringAFrameWaitsForTheNext) {
    // This frame passes no time, so the 0.25 expected below comes from the next frame's step
    // alone.
    BeginFrame();
    float v = 0.0f;
    Value(v, 1.0f, 1.0f)->SetEase(Ease::Linear);
    Frame(0.25f);
    EXPECT_NEAR(v, 0.25f, 1e-5f);
}

TEST_F(TweenClock, StartValueIsReadWhenTheDelayEnds) {
    float v = 0.0f;
    Value(v, 10.0f, 1.0f)->SetEase(Ease::Linear)->SetDelay(0.5f);
    Frame(0.25f);
    v = 6.0f; // someone else moves the value during the delay
    // The delay ends in this frame, and the start value is read as 6. Half of the remaining way to
    // 10 then gives 8. A start read when the tween was made would give 5.
    Frame(0.25f);
    Frame(0.5f);
    EXPECT_NEAR(v, 8.0f, 1e-4f);
}

TEST_F(TweenClock, UnscaledTweenRunsWhileTimeIsStopped) {
    float scaled = 0.0f, unscaled = 0.0f;
    Value(scaled, 1.0f, 1.0f)->SetEase(Ease::Linear);
    // SetUpdate(true) makes this tween follow real time. The frames below have a time scale of 0,
    // so it moves by 0.25 twice while the other stays at exactly 0.
    Value(unscaled, 1.0f, 1.0f)->SetEase(Ease::Linear)->SetUpdate(true);
    for (int i = 0; i < 2; ++i) Frame(0.25f, 0.0f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
}

// A sequence with a callback between two tweens: at a frame that passes the
// callback's time, the first tween ends (value, update, complete) before the
// callback, and the second one starts from the value the first one left.
struct SequenceCase {
    // The steps are the lengths of the frames to run, and expected is the whole log in order, so
    // an extra callback fails the case just as a lost one does.
    const char* name;
    std::vector<float> steps;
    std::vector<std::string> expected;
};

class SequenceOrder : public TweenClock, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(SequenceOrder, CallbackBetweenTwoTweens) {
    const SequenceCase& c = GetParam();
    float v = 0.0f;
    auto a = Value(v, 1.0f, 0.5f)->SetEase(Ease::Linear);
    // Made while v is still 0, but it must start from the 1 that the first tween leaves, which
    // makes its range 1 to 3.
    auto b = Value(v, 3.0f, 0.5f)->SetEase(Ease::Linear);
    Record(a, "a", &v);
    Record(b, "b", &v);
    auto s = Tweens::Sequence();
    // The first tween takes 0 to 0.5 seconds, the callback sits at 0.5, and the second tween runs
    // from there to 1.0.
    s->Append(a)->AppendCallback([this, &v] { log_.push_back("cb v=" + std::to_string(v)); })->Append(b);
    s->OnUpdate([this] { log_.push_back("seq.update"); })
        ->OnComplete([this] { log_.push_back("seq.complete"); })
        ->OnKill([this] { log_.push_back("seq.kill"); });
    for (float step : c.steps) Frame(step);
    EXPECT_EQ(log_, c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SequenceOrder,
    ::testing::Values(
        SequenceCase{"frame by frame",
                     {0.25f, 0.25f, 0.25f, 0.25f},
                     {"a.start", "a.update=0.500000", "seq.update", "a.update=1.000000", "a.complete",
                      "cb v=1.000000", "b.start", "b.update=1.000000", "seq.update", "b.update=2.000000",
                      "seq.update", "b.update=3.000000", "b.complete", "seq.update", "seq.complete", "seq.kill"}},
        SequenceCase{"one frame over the callback",
                     {0.4f, 0.3f, 0.3f},
                     {"a.start", "a.update=0.800000", "seq.update", "a.update=1.000000", "a.complete",
                      "cb v=1.000000", "b.start", "b.update=1.800000", "seq.update", "b.update=3.000000",
                      "b.complete", "seq.update", "seq.complete", "seq.kill"}},
        SequenceCase{"everything in one frame",
                     {2.0f},
                     {"a.start", "a.update=1.000000", "a.complete", "cb v=1.000000", "b.start",
                      "b.update=3.000000", "b.complete", "seq.update", "seq.complete", "seq.kill"}}),
    CaseName());

TEST_F(TweenClock, JoinInsertAndIntervalPlaceItems) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    auto s = Tweens::Sequence();
    // Join starts b together with a, at 0. The interval then fills 1 to 2 seconds, and Insert puts
    // c at 0.5 to 1.5, inside the existing length, so the duration stays 2.
    s->Append(Value(a, 1.0f, 1.0f)->SetEase(Ease::Linear))
        ->Join(Value(b, 1.0f, 0.5f)->SetEase(Ease::Linear))
        ->AppendInterval(1.0f)
        ->Insert(0.5f, Value(c, 1.0f, 1.0f)->SetEase(Ease::Linear));
    EXPECT_FLOAT_EQ(s->Duration(), 2.0f);
    Frame(0.75f);
    EXPECT_NEAR(a, 0.75f, 1e-5f);
    EXPECT_NEAR(b, 1.0f, 1e-5f);
    EXPECT_NEAR(c, 0.25f, 1e-5f);
    // At 1.75 seconds all three tweens are over, but the closing interval still counts, so the
    // sequence stays active until 2.
    Frame(1.0f);
    EXPECT_TRUE(s->IsActive());
    Frame(0.25f);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenClock, KilledSequenceEndsItsTweens) {
    float v = 0.0f;
    auto inner = Value(v, 1.0f, 1.0f);
    int innerKills = 0;
    inner->OnKill([&] { ++innerKills; });
    auto s = Tweens::Sequence();
    s->Append(inner);
    // Once appended, the tween belongs to the sequence, and its own Kill has no effect.
    inner->Kill();
    EXPECT_TRUE(inner->IsActive()) << "a tween in a sequence is not killed on its own";
    Frame(0.25f);
    s->Kill();
    EXPECT_FALSE(inner->IsActive());
    // The sequence's kill ends the inner tween without running its OnKill.
    EXPECT_EQ(innerKills, 0);
    Frame(0.25f);
    // No ease was set, so the default applies: 1 - 0.75 * 0.75 = 0.4375 after the first frame. The
    // frame after the kill must not move it.
    EXPECT_NEAR(v, ease::Evaluate(Ease::OutQuad, 0.25f), 1e-5f);
}

TEST_F(TweenClock, RestartLoopOfSequenceRewindsAndRunsCallbacksAgain) {
    float v = 0.0f;
    int calls = 0;
    auto s = Tweens::Sequence();
    s->Append(Value(v, 1.0f, 0.5f)->SetEase(Ease::Linear))->AppendCallback([&] { ++calls; })->SetLoops(2);
    Frame(0.5f);
    EXPECT_EQ(calls, 1);
    Frame(0.25f);
    // Halfway through the second loop v is 0.5 again, so the rewind went back to the start value
    // of 0. A start read afresh at the loop's edge would be 1 and v would not move.
    EXPECT_NEAR(v, 0.5f, 1e-5f);
    Frame(0.25f);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(s->IsActive());
}

// Kill by target in the middle of a tween: the value stays where it is; only
// OnKill runs, unless the kill completes it.
struct KillCase {
    // The complete flag is passed on to Tweens::Kill, and log holds only what runs after the
    // tween's first frame.
    const char* name;
    bool complete;
    float expected;
    std::vector<std::string> log;
};

class KillTarget : public TweenClock, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillTarget, MidTween) {
    const KillCase& c = GetParam();
    float v = 0.0f;
    int target = 0;
    // The address serves as the key that Kill looks for. The second member, a test of whether the
    // target still lives, is left empty here.
    auto t = Value(v, 1.0f, 1.0f)->SetEase(Ease::Linear)->SetTarget({&target, nullptr});
    float other = 0.0f;
    Value(other, 1.0f, 1.0f)->SetEase(Ease::Linear);
    Record(t, "a");
    Frame(0.5f);
    // Drops the start and the first update, so that only the effects of the kill are compared.
    log_.clear();
    // The result is the number of tweens killed. The second tween has no target set and so is not
    // counted.
    EXPECT_EQ(Tweens::Kill(&target, c.complete), 1);
    Frame(0.25f);
    EXPECT_NEAR(v, c.expected, 1e-5f) << c.name;
    EXPECT_EQ(log_, c.log) << c.name;
    EXPECT_FALSE(t->IsActive());
    EXPECT_NEAR(other, 0.75f, 1e-5f) << "a tween of another target goes on";
}

INSTANTIATE_TEST_SUITE_P(Cases, KillTarget,
                         ::testing::Values(KillCase{"stop", false, 0.5f, {"a.kill"}},
                                           KillCase{"complete", true, 1.0f, {"a.update", "a.complete", "a.kill"}}),
                         CaseName());

TEST_F(TweenClock, DestroyedTargetEndsWithoutCallbacks) {
    float v = 0.0f;
    bool alive = true;
    int key = 0;
    // The second member of the target is asked whether the target still exists. It reads the local
    // flag by reference, so the test can end the target's life between frames.
    auto t = Value(v, 1.0f, 1.0f)->SetEase(Ease::Linear)->SetTarget({&key, [&alive] { return alive; }});
    Record(t, "a");
    Frame(0.5f);
    log_.clear();
    alive = false;
    // The dead target is noticed before the value moves: v stays at 0.5 rather than going to 0.75,
    // and not even OnKill runs.
    Frame(0.25f);
    EXPECT_TRUE(log_.empty());
    EXPECT_FALSE(t->IsActive());
    EXPECT_NEAR(v, 0.5f, 1e-5f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenClock, KillInsideOnCompleteRunsOnKillOnce) {
    float v = 0.0f;
    int key = 0, kills = 0;
    auto t = Value(v, 1.0f, 0.1f)->SetTarget({&key, nullptr});
    // The callback kills the tween while it is already ending. The kill at its normal end must not
    // run OnKill a second time.
    t->OnComplete([&] { Tweens::Kill(&key); })->OnKill([&] { ++kills; });
    Frame(0.2f);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenClock, PauseHoldsAndPlayResumes) {
    float v = 0.0f;
    auto t = Value(v, 1.0f, 1.0f)->SetEase(Ease::Linear);
    Frame(0.25f);
    t->Pause();
    // Time spent paused is not made up later: after three frames of 0.25 the tween has moved by
    // two of them, to 0.5.
    Frame(0.25f);
    EXPECT_NEAR(v, 0.25f, 1e-5f);
    t->Play();
    Frame(0.25f);
    EXPECT_NEAR(v, 0.5f, 1e-5f);
}

TEST_F(TweenClock, CompleteAndRestartOfAKeptTween) {
    float v = 0.0f;
    int completes = 0;
    auto t = Value(v, 1.0f, 1.0f)->SetAutoKill(false)->SetDelay(0.5f)->OnComplete([&] { ++completes; });
    // Completing skips the delay and the whole duration, writes the end value at once and runs
    // OnComplete, with no frame driven. Auto-kill is off, so the tween remains for the restart.
    t->Complete();
    EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t->IsActive());
    t->Restart();
    EXPECT_EQ(v, 0.0f) << "restart shows the start value";
    Frame(0.25f);
    EXPECT_EQ(v, 0.0f) << "the delay runs again";
    // Together with the frame before, this makes 1.5 seconds: the delay of 0.5 and the full second
    // of the tween. It completes for the second time.
    Frame(1.25f);
    EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenClock, DelayedCallAndVirtualFloat) {
    int calls = 0;
    std::vector<float> seen;
    Tweens::DelayedCall(0.5f, [&] { ++calls; });
    Tweens::Float(2.0f, 4.0f, 1.0f, [&](float x) { seen.push_back(x); })->SetEase(Ease::Linear);
    Frame(0.25f);
    EXPECT_EQ(calls, 0);
    Frame(0.25f);
    EXPECT_EQ(calls, 1);
    // One value for each frame and none when the tween was made. They are 2.5 and 3, a quarter and
    // a half of the way from 2 to 4.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[1], 3.0f, 1e-5f);
}

TEST(Easing, EndsAndShapes) {
    // Runs over the enum's own table, so a curve added there is checked without a change here.
    // Each must start at 0 and end at 1, even if it leaves that range in between.
    for (const auto& [kind, name] : EnumText<Ease>::entries) {
        EXPECT_NEAR(ease::Evaluate(kind, 0.0f), 0.0f, 1e-5f) << name;
        EXPECT_NEAR(ease::Evaluate(kind, 1.0f), 1.0f, 1e-5f) << name;
    }
    // At the halfway point OutQuad gives 1 - 0.5 * 0.5 = 0.75 and InQuad 0.5 * 0.5 = 0.25, so
    // swapping the two would show.
    EXPECT_NEAR(ease::Evaluate(Ease::OutQuad, 0.5f), 0.75f, 1e-6f);
    EXPECT_NEAR(ease::Evaluate(Ease::InQuad, 0.5f), 0.25f, 1e-6f);
    EXPECT_NEAR(ease::Evaluate(Ease::Unset, 0.5f), 0.75f, 1e-6f) << "the default is OutQuad";
    EXPECT_LT(ease::Evaluate(Ease::InBack, 0.2f), 0.0f) << "back curves overshoot";
}

} // namespace
} // namespace engine

#pragma once
// Tweens: values that move from where they are to an end value over time.
//
// A tween is made by a shortcut (DOFade, DOMove, ... in TweenShortcuts.h) or by
// Tweens::To with a getter and a setter, and is driven by the frame loop
// (Tweens::Update, once per frame). Its life:
//
//   created (playing, not started)
//   -> the first frame after its creation consumes its delay
//   -> start: the start value is read from the target (so a tween that waits
//      behind a delay or inside a sequence starts from where the value is then),
//      OnStart runs
//   -> each frame: the value at the new position is applied, then OnUpdate
//   -> end of a loop: OnStepComplete; Restart loops jump back to the start
//      value, Yoyo loops run backwards, Incremental loops move on by one span
//   -> end of the last loop, in this order: the end value is applied,
//      OnUpdate, OnStepComplete, OnComplete, and then (unless auto-kill was
//      turned off) the tween is killed: OnKill
//
// A tween made during a frame is first advanced by the next frame's time step.
// Tweens run at the input stage of each frame (before the updates), on the
// frame's scaled or unscaled time step.
// Kill(false) stops a tween where it is: only OnKill runs. Kill(true) first
// completes it (end value, OnUpdate, OnStepComplete, OnComplete), then OnKill.
// Complete() sends a tween to its end as if time had run out; tweens with
// endless loops ignore it. A killed tween stays killed: its handle reads
// !IsActive() and every control call on it does nothing.
//
// A tween with a target (every shortcut sets one; Tweens::To may) ends safely
// when the target is destroyed: the next frame kills it without applying
// anything and without running any callback, since those callbacks usually
// belong to the destroyed object. A sequence has no target of its own: one
// whose callbacks reach into an object should be given that object as its
// target (SetTarget(TargetOf(component))), so that it ends with the object.
//
// Sequences (Tweens::Sequence) lay tweens and callbacks out on a time line:
// Append puts a tween at the current end, Join at the start of the item added
// last, Insert at a given time, Prepend before everything; intervals add empty
// time; callbacks run when the sequence's position passes their time (at the
// same time, items run in the order they were added, so a callback appended
// between two tweens runs after the first one's OnComplete and before the
// second one starts). A tween inside a sequence is driven by the sequence: its
// own delay, ease and finite loops count inside its span; its OnStart,
// OnUpdate, OnStepComplete and OnComplete run; its OnKill does not, and it
// cannot be controlled on its own (Kill, Pause, ... on it do nothing).
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/motion/Ease.h"

namespace engine {

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

class Sequence;
class Tween;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;
using TweenCallback = std::function<void()>;

// What a tween animates, for kill-by-target and for the destroyed-target rule.
// `key` identifies the target while it lives; `alive` tells whether it still
// does (an empty `alive` means "always alive").
struct TweenTarget {
    const void* key = nullptr;
    std::function<bool()> alive;
    bool IsAlive() const { return !alive || alive(); }
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- state
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && !paused_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool IsNested() const { return parent_ != nullptr; }
    int Loops() const { return loops_; }
    int CompletedLoops() const { return completedLoops_; }
    float Delay() const { return delay_; }
    // One loop, or all loops (infinity for endless loops); the delay is not included.
    float Duration(bool includeLoops = true) const;
    // Time played since the delay ended, within the current loop or in total.
    float Elapsed(bool includeLoops = true) const;
    const TweenTarget& Target() const { return target_; }
    const std::string& Id() const { return id_; }

    // --- control (no effect on killed or nested tweens)
    void Kill(bool complete = false);
    void Pause();
    void Play();
    void TogglePause();
    void Complete();
    // Back to the start (the delay too when includeDelay), playing. Works on a
    // completed tween whose auto-kill is off.
    void Restart(bool includeDelay = true);

    // Runs this root tween by a frame's time steps (the manager calls it).
    void Advance(float scaledDelta, float unscaledDelta);

protected:
    Tween() = default;

    // Length of one loop.
    virtual float LoopDuration() const = 0;
    // Reads start values; runs once, when the tween first starts.
    virtual void Startup() = 0;
    // Moves within one loop from local time `from` to local time `to`
    // (already mapped for yoyo). `from` below 0 means "from before the start".
    virtual void Evaluate(float from, float to) = 0;
    // Called when a loop ends and the next begins.
    virtual void OnLoopBoundary(LoopType) {}
    // Shows the start values again, without callbacks (only after Startup).
    virtual void Rewind() = 0;
    // After the tween was killed (a sequence ends its tweens with it).
    virtual void OnKilled() {}
    // Back to before the start (start values shown), without callbacks.
    void ResetQuiet();
    // Reads the start values and runs OnStart the first time; false when killed.
    bool StartOnce();
    // One loop's move from local time `from` to `to`; maps yoyo loops.
    void Segment(int loop, float from, float to);

    // Setting helpers for the chainable setters of the subclasses.
    void SetDelayImpl(float seconds) { delay_ = seconds < 0 ? 0 : seconds; }
    void SetLoopsImpl(int loops, LoopType type);
    float EasedProgress(float linear) const;

    // Runs this tween to total play time `t` (after its delay), with callbacks.
    void MoveTo(float t);
    // Nested use: the sequence sets the tween to local time `t` of its span
    // (delay included).
    void GotoInParent(float t);
    // Full span inside a parent: delay plus all loops (endless counts as one).
    float SpanInParent() const;
    void KillInternal(bool runOnKill);

    friend class Sequence;
    friend class Tweens;
    template <class Self> friend class TweenSetters;

    // settings
    float delay_ = 0.0f;
    int loops_ = 1; // -1: endless
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Unset;
    EaseFunction customEase_;
    float overshoot_ = ease::kDefaultOvershoot;
    float period_ = ease::kDefaultPeriod;
    bool inverted_ = false;
    bool ignoreTimeScale_ = false;
    bool autoKill_ = true;
    std::string id_;
    TweenTarget target_;
    TweenCallback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

    // run state
    float delayElapsed_ = 0.0f;
    float playTime_ = 0.0f;
    int completedLoops_ = 0;
    bool started_ = false;
    bool delayDone_ = false;
    bool applied_ = false; // a value has been applied at playTime_
    bool paused_ = false;
    bool complete_ = false;
    bool killed_ = false;
    std::int64_t bornFrame_ = 0; // not advanced in the frame that made it
    Sequence* parent_ = nullptr;
};

// Chainable setters shared by tweeners and sequences; each returns the
// tween's own handle so that a chain can be stored:
//   auto t = DOFade(group, 1, 0.2f)->SetEase(Ease::OutQuad)->OnComplete(f);
template <class Self>
class TweenSetters {
public:
    std::shared_ptr<Self> SetDelay(float seconds) { self().SetDelayImpl(seconds); return handle(); }
    std::shared_ptr<Self> SetLoops(int loops, LoopType type = LoopType::Restart) { self().SetLoopsImpl(loops, type); return handle(); }
    std::shared_ptr<Self> SetEase(Ease e) { self().ease_ = e; self().customEase_ = nullptr; return handle(); }
    // Overshoot for the back curves, amplitude (and period) for the elastic ones.
    std::shared_ptr<Self> SetEase(Ease e, float overshootOrAmplitude, float period = ease::kDefaultPeriod) {
        self().ease_ = e; self().customEase_ = nullptr;
        self().overshoot_ = overshootOrAmplitude; self().period_ = period;
        return handle();
    }
    std::shared_ptr<Self> SetEase(EaseFunction curve) { self().customEase_ = std::move(curve); return handle(); }
    // Plays the tween backwards: progress p shows the value of 1 - p.
    std::shared_ptr<Self> SetInverted(bool inverted = true) { self().inverted_ = inverted; return handle(); }
    // true: the tween runs on unscaled time (it ignores the time scale).
    std::shared_ptr<Self> SetUpdate(bool ignoreTimeScale) { self().ignoreTimeScale_ = ignoreTimeScale; return handle(); }
    std::shared_ptr<Self> SetAutoKill(bool autoKill) { self().autoKill_ = autoKill; return handle(); }
    std::shared_ptr<Self> SetId(std::string id) { self().id_ = std::move(id); return handle(); }
    std::shared_ptr<Self> SetTarget(TweenTarget target) { self().target_ = std::move(target); return handle(); }
    std::shared_ptr<Self> OnStart(TweenCallback f) { self().onStart_ = std::move(f); return handle(); }
    std::shared_ptr<Self> OnUpdate(TweenCallback f) { self().onUpdate_ = std::move(f); return handle(); }
    std::shared_ptr<Self> OnStepComplete(TweenCallback f) { self().onStepComplete_ = std::move(f); return handle(); }
    std::shared_ptr<Self> OnComplete(TweenCallback f) { self().onComplete_ = std::move(f); return handle(); }
    std::shared_ptr<Self> OnKill(TweenCallback f) { self().onKill_ = std::move(f); return handle(); }

protected:
    ~TweenSetters() = default;

private:
    Self& self() { return static_cast<Self&>(*this); }
    std::shared_ptr<Self> handle() { return std::static_pointer_cast<Self>(self().shared_from_this()); }
};

// A tween of one value along a path from its start value to its end value.
class Tweener : public Tween, public TweenSetters<Tweener> {
public:
    // progress: eased progress (0 at the start value, 1 at the end value).
    using Startup_ = std::function<void()>;
    using Apply = std::function<void(float progress)>;
    using LoopShift = std::function<void()>;

    Tweener(float duration, Startup_ startup, Apply apply, LoopShift incremental = nullptr);

protected:
    float LoopDuration() const override { return duration_; }
    void Startup() override;
    void Evaluate(float from, float to) override;
    void OnLoopBoundary(LoopType type) override;
    void Rewind() override;

private:
    float duration_;
    Startup_ startup_;
    Apply apply_;
    LoopShift incremental_;
};

class Sequence : public Tween, public TweenSetters<Sequence> {
public:
    Sequence() = default;

    SequencePtr Append(const TweenPtr& t);
    SequencePtr Join(const TweenPtr& t);
    SequencePtr Insert(float atPosition, const TweenPtr& t);
    SequencePtr Prepend(const TweenPtr& t);
    SequencePtr AppendInterval(float seconds);
    SequencePtr PrependInterval(float seconds);
    SequencePtr AppendCallback(TweenCallback f);
    SequencePtr InsertCallback(float atPosition, TweenCallback f);

protected:
    float LoopDuration() const override { return duration_; }
    void Startup() override {}
    void Evaluate(float from, float to) override;
    void OnLoopBoundary(LoopType type) override;
    void Rewind() override;
    void OnKilled() override;

private:
    struct Item {
        float start = 0.0f;
        TweenPtr tween;         // or
        TweenCallback callback; // at `start`
        float local = -1.0f;    // tween: where the sequence last put it (-1: before it)
    };
    bool Adopt(const TweenPtr& t);
    SequencePtr Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }
    void Place(float start, const TweenPtr& t);

    std::vector<Item> items_;
    float duration_ = 0.0f;
    float lastStart_ = 0.0f;
};

// The manager of all root tweens.
class Tweens {
public:
    // Plain value: getter and setter of any value with + - and * float.
    template <class V>
    static std::shared_ptr<Tweener> To(std::function<V()> getter, std::function<void(const V&)> setter,
                                       V end, float duration, TweenTarget target = {});
    static std::shared_ptr<Tweener> ToFloat(std::function<float()> getter, std::function<void(float)> setter,
                                            float end, float duration, TweenTarget target = {});
    // A value from `from` to `to`, given to `onUpdate` (a virtual tween).
    static std::shared_ptr<Tweener> Float(float from, float to, float duration, std::function<void(float)> onUpdate);
    // A callback after a delay (a virtual tween of that length).
    static std::shared_ptr<Tweener> DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = false);
    static SequencePtr Sequence();

    // Registers a tween built elsewhere (the shortcuts use it).
    static void Add(const TweenPtr& t);

    // Kill every root tween of the target / with the id; returns how many.
    static int Kill(const void* targetKey, bool complete = false);
    static int KillById(const std::string& id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const void* targetKey);
    static int Pause(const void* targetKey);
    static int Play(const void* targetKey);
    static int PauseById(const std::string& id);
    static int PlayById(const std::string& id);
    static int RestartById(const std::string& id, bool includeDelay = true);
    static std::vector<TweenPtr> TweensOfTarget(const void* targetKey, bool playingOnly = false);
    static bool IsTweening(const void* targetKey);
    static int ActiveCount();

    // Once per frame, from the frame loop; `frame` is the frame's number.
    static void Update(float scaledDelta, float unscaledDelta, std::int64_t frame);
    // The number of the frame under way (tweens made in it wait for the next).
    static std::int64_t CurrentFrame();
    // Drops every tween without callbacks (statics reset between tests).
    static void Clear();

private:
    static std::vector<TweenPtr>& Live();
    // Runs `act` on each live root tween that `match` accepts; returns how many.
    template <class Match, class Act>
    static int ForEachRoot(Match&& match, Act&& act);
};

// --- lerp of tween values

template <class V>
V TweenDifference(const V& a, const V& b) {
    return a - b;
}
inline Color TweenDifference(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

template <class V>
V TweenLerp(const V& a, const V& b, float t) {
    return a + TweenDifference(b, a) * t;
}

template <class V>
std::shared_ptr<Tweener> Tweens::To(std::function<V()> getter, std::function<void(const V&)> setter, V end,
                                    float duration, TweenTarget target) {
    struct Path {
        V start{}, end{};
    };
    auto path = std::make_shared<Path>();
    path->end = end;
    auto t = std::make_shared<Tweener>(
        duration, [path, getter] { path->start = getter(); },
        [path, setter](float p) { setter(TweenLerp(path->start, path->end, p)); },
        [path] {
            V span = TweenDifference(path->end, path->start);
            path->start = path->end;
            path->end = path->end + span;
        });
    t->SetTarget(std::move(target));
    Add(t);
    return t;
}

} // namespace engine

RC_ENUM_TEXT(engine::LoopType, {engine::LoopType::Restart, "Restart"}, {engine::LoopType::Yoyo, "Yoyo"},
             {engine::LoopType::Incremental, "Incremental"});

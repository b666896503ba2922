/*
 * Runs tweens and sequences on the frame loop. Adding the first tween hooks Tweens::Update into
 * the engine's frame pollers; each update advances the root tweens, which wait out their delay,
 * start, and then go through MoveTo, where loops are split into segments and callbacks are fired.
 * A Tweener turns a segment into an eased value, while a Sequence passes it on to its nested
 * tweens through GotoInParent. Callbacks may kill or create tweens at almost any point, so the
 * code checks killed_ after running them and removes dead tweens from the shared list only at the
 * end of an update.
 */
#include "engine/motion/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Statics.h"
#include "engine/World.h"

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Runs a callback that may be replaced or cleared while it runs.
void Fire(const TweenCallback& f) {
    if (f) {
        TweenCallback copy = f;
        copy();
    }
}

std::int64_t g_frame = 0;
bool g_driven = false;

// Tweens run at the frame's input stage, before the updates of the frame, on
// the frame's time steps.
void EnsureDriven() {
    // Unlike g_driven, this flag survives a statics reset: the next tween added hooks the poller
    // in again, but the reset itself is not registered twice.
    static bool registered = false;
    if (!registered) {
        registered = true;
        Statics::Register([] {
            Tweens::Clear();
            g_driven = false;
        });
    }
    if (g_driven) return;
    g_driven = true;
    Engine::Instance().AddFramePoller([] {
        Engine& e = Engine::Instance();
        Tweens::Update(e.deltaTime(), e.unscaledDeltaTime(), e.frameCount());
    });
}

} // namespace

// ------------------------------------------------------------------ Tween

float Tween::Duration(bool includeLoops) const {
    float d = LoopDuration();
    if (!includeLoops) return d;
    if (loops_ < 0) return kInf;
    return d * static_cast<float>(loops_);
}

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops) return playTime_;
    float d = LoopDuration();
    if (d <= 0.0f) return 0.0f;
    // After the last loop the subtraction below would give 0: with 3 loops of 2 seconds, 6 - 3 * 2
    // = 0, though the tween stands at 2.
    if (complete_) return d;
    return std::clamp(playTime_ - static_cast<float>(completedLoops_) * d, 0.0f, d);
}

void Tween::SetLoopsImpl(int loops, LoopType type) {
    // Zero loops count as one, and negative counts become -1 for endless. A nested tween cannot be
    // endless, because its parent needs a finite span.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    if (parent_ && loops_ < 0) loops_ = 1;
    loopType_ = type;
}

float Tween::EasedProgress(float linear) const {
    linear = std::clamp(linear, 0.0f, 1.0f);
    // Inversion comes before the ease, so an inverted tween runs the same curve from its far end.
    if (inverted_) linear = 1.0f - linear;
    if (customEase_) return customEase_(linear);
    return ease::Evaluate(ease_, linear, overshoot_, period_);
}

void Tween::Segment(int loop, float from, float to) {
    float d = LoopDuration();
    // Odd yoyo loops are mirrored: in a loop of 2 seconds, a move from 0.5 to 0.8 becomes one from
    // 1.5 to 1.2.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) {
        from = d - from; // -inf (from before the start) maps to +inf
        to = d - to;
    }
    Evaluate(from, to);
}

// Plays every loop between the old position and `t`, then runs the callbacks. With 3 loops of 1
// second, going from 0.5 to 2.25 evaluates 0.5 to 1, a whole second loop, and the third up to
// 0.25; then OnUpdate runs once and OnStepComplete twice.
void Tween::MoveTo(float t) {
    const float d = LoopDuration();
    const float full = loops_ < 0 ? kInf : d * static_cast<float>(loops_);
    t = std::clamp(t, 0.0f, full);
    int steps = 0;
    bool reachedEnd = false;

    if (d <= 0.0f) {
        // Nothing to play: the tween is at its end at once.
        Evaluate(-kInf, 0.0f);
        playTime_ = 0.0f;
        applied_ = true;
        // A tween already complete does not announce its end a second time.
        reachedEnd = !complete_;
        completedLoops_ = loops_ < 0 ? 1 : loops_;
    } else if (t >= playTime_ || !applied_) {
        int loop = completedLoops_;
        // Starting from minus infinity lets a sequence run callbacks placed at time 0, which its
        // test `start > from` would otherwise skip.
        float from = applied_ ? playTime_ - static_cast<float>(loop) * d : -kInf;
        while (true) {
            const float loopEnd = static_cast<float>(loop + 1) * d;
            const bool last = loops_ >= 0 && loop + 1 >= loops_;
            if (t >= loopEnd) {
                Segment(loop, from, d);
                // Evaluating a sequence runs callbacks that may kill it; nothing more may be
                // applied or fired then.
                if (killed_) return;
                if (last) {
                    reachedEnd = true;
                    completedLoops_ = loops_;
                    break;
                }
                ++steps;
                completedLoops_ = loop + 1;
                // Runs between the two loops, so that an incremental tween has moved its start
                // value, or a sequence has rewound its items, before the next segment is
                // evaluated.
                OnLoopBoundary(loopType_);
                ++loop;
                from = -kInf;
                continue;
            }
            Segment(loop, from, t - static_cast<float>(loop) * d);
            break;
        }
        playTime_ = t;
        applied_ = true;
    } else {
        // Backwards: only a sequence playing a yoyo loop moves its tweens back.
        int loop = std::min(static_cast<int>(t / d), loops_ < 0 ? completedLoops_ : loops_ - 1);
        Segment(loop, kInf, t - static_cast<float>(loop) * d);
        completedLoops_ = loop;
        complete_ = false;
        playTime_ = t;
    }
    if (killed_) return;

    Fire(onUpdate_);
    for (int i = 0; i < steps && !killed_; ++i) Fire(onStepComplete_);
    if (killed_ || !reachedEnd) return;
    // Set before the last callbacks so they see a finished tween. A Restart from OnComplete clears
    // it again, which also keeps Advance from auto-killing the tween.
    complete_ = true;
    Fire(onStepComplete_);
    if (killed_) return;
    Fire(onComplete_);
}

bool Tween::StartOnce() {
    // started_ is set first, so a nested call cannot start the tween twice. ResetQuiet leaves it
    // set: a restart reuses the start values read the first time and does not repeat OnStart.
    if (!started_) {
        started_ = true;
        Startup();
        Fire(onStart_);
    }
    return !killed_;
}

void Tween::ResetQuiet() {
    // Before the start no start values have been read, so there is nothing to show again.
    if (started_) Rewind();
    playTime_ = 0.0f;
    completedLoops_ = 0;
    complete_ = false;
    applied_ = false;
    delayElapsed_ = 0.0f;
    delayDone_ = false;
}

float Tween::SpanInParent() const {
    // A delay of 0.5 and 3 loops of 1 second take 3.5 seconds of the parent.
    return delay_ + LoopDuration() * static_cast<float>(loops_ < 0 ? 1 : loops_);
}

void Tween::GotoInParent(float t) {
    if (!target_.IsAlive()) return;
    float playT = t - delay_;
    // Inside the delay a tween shows nothing of its own, unless the parent has moved back over it;
    // then it returns to its start value.
    if (playT < 0.0f) {
        if (started_ && applied_) MoveTo(0.0f);
        return;
    }
    delayDone_ = true;
    StartOnce();
    MoveTo(playT);
}

// Moves a root tween by one frame. Nested tweens are left out, since their sequence positions
// them.
void Tween::Advance(float scaledDelta, float unscaledDelta) {
    if (killed_ || parent_ || paused_ || complete_) return;
    if (!target_.IsAlive()) {
        KillInternal(false);
        return;
    }
    float dt = ignoreTimeScale_ ? unscaledDelta : scaledDelta;
    // A tween without a delay passes through here once too, because this branch is what starts it.
    if (!delayDone_) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay_) return;
        // Time beyond the delay is played at once: with a delay of 0.3 and steps of 0.2, the
        // second step plays 0.1.
        dt = delayElapsed_ - delay_;
        delayElapsed_ = delay_;
        delayDone_ = true;
        if (!StartOnce()) return;
        MoveTo(dt);
    } else {
        MoveTo(playTime_ + dt);
    }
    if (complete_ && autoKill_ && !killed_) KillInternal(true);
}

// The killed flag is set and OnKill is moved out before anything else runs, so a second kill from
// within a callback returns at once. Clearing the callbacks also releases what they captured.
void Tween::KillInternal(bool runOnKill) {
    if (killed_) return;
    killed_ = true;
    TweenCallback onKill = std::move(onKill_);
    onStart_ = onUpdate_ = onStepComplete_ = onComplete_ = onKill_ = nullptr;
    OnKilled();
    if (runOnKill && onKill) onKill();
}

void Tween::Kill(bool complete) {
    if (killed_ || parent_) return;
    if (!target_.IsAlive()) {
        KillInternal(false);
        return;
    }
    // Endless tweens have no end to go to and are killed where they stand. Auto-kill is held off
    // so that the kill below is the one that runs OnKill.
    if (complete && !complete_ && loops_ >= 0) {
        bool autoKill = autoKill_;
        autoKill_ = false;
        Complete();
        autoKill_ = autoKill;
    }
    KillInternal(true);
}

void Tween::Pause() {
    if (!killed_ && !parent_) paused_ = true;
}

void Tween::Play() {
    if (!killed_ && !parent_) paused_ = false;
}

void Tween::TogglePause() {
    if (!killed_ && !parent_) paused_ = !paused_;
}

void Tween::Complete() {
    if (killed_ || parent_ || complete_ || loops_ < 0) return;
    if (!target_.IsAlive()) {
        KillInternal(false);
        return;
    }
    // The delay is skipped, but the tween is still started first, so the end is reached with start
    // values read and OnStart run.
    delayDone_ = true;
    delayElapsed_ = delay_;
    if (!StartOnce()) return;
    MoveTo(Duration(true));
    if (complete_ && autoKill_ && !killed_) KillInternal(true);
}

void Tween::Restart(bool includeDelay) {
    if (killed_ || parent_) return;
    ResetQuiet();
    if (!includeDelay) {
        delayDone_ = true;
        delayElapsed_ = delay_;
    }
    paused_ = false;
}

// ---------------------------------------------------------------- Tweener

Tweener::Tweener(float duration, Startup_ startup, Apply apply, LoopShift incremental)
    : duration_(duration < 0.0f ? 0.0f : duration), startup_(std::move(startup)), apply_(std::move(apply)),
      incremental_(std::move(incremental)) {}

void Tweener::Startup() {
    if (startup_) startup_();
}

// Only the end position matters, as the value depends on nothing in between. A zero duration shows
// the end value at once.
void Tweener::Evaluate(float, float to) {
    float linear = duration_ <= 0.0f ? 1.0f : to / duration_;
    if (apply_) apply_(EasedProgress(linear));
}

void Tweener::OnLoopBoundary(LoopType type) {
    if (type == LoopType::Incremental && incremental_) incremental_();
}

void Tweener::Rewind() {
    if (apply_) apply_(EasedProgress(0.0f));
}

// --------------------------------------------------------------- Sequence

bool Sequence::Adopt(const TweenPtr& t) {
    // A tween can join one sequence, once, and only before that sequence starts, because Evaluate
    // relies on the item list staying fixed. Setting the parent makes the tween's own control
    // calls do nothing, and the next update drops it from the root list.
    if (!t || t->killed_ || t->parent_ || t.get() == this || started_) return false;
    t->parent_ = this;
    if (t->loops_ < 0) t->loops_ = 1;
    t->paused_ = false;
    return true;
}

void Sequence::Place(float start, const TweenPtr& t) {
    Item item;
    item.start = start;
    item.tween = t;
    // upper_bound places an item behind those with the same start, which keeps the list sorted and
    // equal times in the order they were added.
    auto at = std::upper_bound(items_.begin(), items_.end(), start,
                               [](float s, const Item& i) { return s < i.start; });
    items_.insert(at, std::move(item));
    lastStart_ = start;
    duration_ = std::max(duration_, start + t->SpanInParent());
}

SequencePtr Sequence::Append(const TweenPtr& t) {
    if (Adopt(t)) Place(duration_, t);
    return Self();
}

SequencePtr Sequence::Join(const TweenPtr& t) {
    if (Adopt(t)) Place(lastStart_, t);
    return Self();
}

SequencePtr Sequence::Insert(float atPosition, const TweenPtr& t) {
    if (Adopt(t)) Place(std::max(0.0f, atPosition), t);
    return Self();
}

// Shifts everything later by the new tween's full span: items at 0 and 1 move to 2 and 3 when a 2
// second tween goes in front.
SequencePtr Sequence::Prepend(const TweenPtr& t) {
    if (!Adopt(t)) return Self();
    float span = t->SpanInParent();
    for (auto& i : items_) i.start += span;
    duration_ += span;
    Item item;
    item.start = 0.0f;
    item.tween = t;
    items_.insert(items_.begin(), std::move(item));
    lastStart_ = 0.0f;
    return Self();
}

SequencePtr Sequence::AppendInterval(float seconds) {
    // An interval is no item, just a later end. lastStart_ stays, so Join still lines up with the
    // last item added.
    if (!started_ && seconds > 0.0f) duration_ += seconds;
    return Self();
}

SequencePtr Sequence::PrependInterval(float seconds) {
    if (started_ || seconds <= 0.0f) return Self();
    for (auto& i : items_) i.start += seconds;
    duration_ += seconds;
    lastStart_ += seconds;
    return Self();
}

SequencePtr Sequence::AppendCallback(TweenCallback f) {
    return InsertCallback(duration_, std::move(f));
}

SequencePtr Sequence::InsertCallback(float atPosition, TweenCallback f) {
    if (started_ || !f) return Self();
    Item item;
    item.start = std::max(0.0f, atPosition);
    item.callback = std::move(f);
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](float s, const Item& i) { return s < i.start; });
    items_.insert(at, std::move(item));
    // A callback counts as the last item, so a following Join starts at its time.
    lastStart_ = item.start;
    duration_ = std::max(duration_, item.start);
    return Self();
}

// Moves the items to the new position in time order, or in reverse order when going back. Forwards
// a callback runs if it lies in (from, to], backwards in [to, from), so adjoining steps neither
// skip nor repeat it.
void Sequence::Evaluate(float from, float to) {
    // Items may be read while callbacks run; the list does not change once
    // the sequence has started, so indexes stay valid.
    if (to >= from) {
        for (std::size_t n = 0; n < items_.size() && !killed_; ++n) {
            Item& i = items_[n];
            if (i.callback) {
                if (i.start > from && i.start <= to) Fire(i.callback);
                continue;
            }
            if (i.start > to) continue;
            float target = std::min(to - i.start, i.tween->SpanInParent());
            // A tween that has reached its span is left alone. With start 1 and span 2, position
            // 1.5 puts it at 0.5, position 5 at 2, and later positions no longer touch it.
            if (i.local < 0.0f || target > i.local) {
                i.local = target;
                i.tween->GotoInParent(target);
            }
        }
    } else {
        for (std::size_t n = items_.size(); n-- > 0 && !killed_;) {
            Item& i = items_[n];
            if (i.callback) {
                if (i.start >= to && i.start < from) Fire(i.callback);
                continue;
            }
            if (i.local < 0.0f) continue;
            float target = std::clamp(to - i.start, 0.0f, i.tween->SpanInParent());
            if (target < i.local) {
                // The mark -1 means not entered, so a later forward move enters the tween again,
                // even at its time 0.
                i.local = to < i.start ? -1.0f : target;
                i.tween->GotoInParent(target);
            }
        }
    }
}

// The list keeps its items, because Evaluate may be walking it when a callback kills the sequence.
void Sequence::OnKilled() {
    // Its tweens end with it, without their own OnKill.
    for (auto& i : items_) {
        if (i.tween) i.tween->KillInternal(false);
        i.callback = nullptr;
    }
}

void Sequence::OnLoopBoundary(LoopType type) {
    // A yoyo loop plays back from where the items stand, so they must not be rewound.
    if (type != LoopType::Yoyo) Rewind();
}

void Sequence::Rewind() {
    // Goes last to first, so when several tweens move the same value, the start value of the
    // earliest is the one left showing.
    for (std::size_t n = items_.size(); n-- > 0;) {
        Item& i = items_[n];
        if (!i.tween) continue;
        i.tween->ResetQuiet();
        i.local = -1.0f;
    }
}

// ----------------------------------------------------------------- Tweens

std::vector<TweenPtr>& Tweens::Live() {
    static std::vector<TweenPtr> live;
    return live;
}

std::int64_t Tweens::CurrentFrame() {
    return std::max<std::int64_t>(g_frame, Engine::Instance().frameCount());
}

void Tweens::Add(const TweenPtr& t) {
    if (!t) return;
    EnsureDriven();
    // Update skips tweens born in the frame it is running, so a new one first moves with the next
    // frame's step.
    t->bornFrame_ = CurrentFrame();
    Live().push_back(t);
}

std::shared_ptr<Tweener> Tweens::ToFloat(std::function<float()> getter, std::function<void(float)> setter,
                                         float end, float duration, TweenTarget target) {
    return To<float>(std::move(getter), [setter = std::move(setter)](const float& v) { setter(v); }, end,
                     duration, std::move(target));
}

std::shared_ptr<Tweener> Tweens::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    // The getter and setter share this value, so the tween reads `from` as its start.
    auto value = std::make_shared<float>(from);
    return ToFloat([value] { return *value; },
                   [value, onUpdate = std::move(onUpdate)](float v) {
                       *value = v;
                       if (onUpdate) onUpdate(v);
                   },
                   to, duration);
}

std::shared_ptr<Tweener> Tweens::DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
    // Nothing is applied; the wait is the tween's duration and the callback its OnComplete.
    // Killing it with complete set therefore still runs the callback, while a plain kill drops it.
    auto t = std::make_shared<Tweener>(delay, nullptr, nullptr);
    t->SetEase(Ease::Linear)->SetUpdate(ignoreTimeScale)->OnComplete(std::move(callback));
    Add(t);
    return t;
}

SequencePtr Tweens::Sequence() {
    // The qualified name is needed because inside Tweens the function Sequence hides the class.
    auto s = std::make_shared<engine::Sequence>();
    Add(s);
    return s;
}

template <class Match, class Act>
int Tweens::ForEachRoot(Match&& match, Act&& act) {
    // Copy: the actions run callbacks that may make or kill tweens.
    std::vector<TweenPtr> roots;
    for (auto& t : Live())
        if (!t->killed_ && !t->parent_ && match(*t)) roots.push_back(t);
    int count = 0;
    for (auto& t : roots) {
        // An earlier action may have killed this one; it is neither acted on nor counted.
        if (t->killed_) continue;
        act(*t);
        ++count;
    }
    return count;
}

namespace {
auto OfTarget(const void* key) {
    // A null key matches nothing; otherwise it would pick up all tweens without a target.
    return [key](const Tween& t) { return key && t.Target().key == key; };
}
auto WithId(const std::string& id) {
    // Holds the id by reference, so the matcher must not outlive the caller's string.
    return [&id](const Tween& t) { return t.Id() == id; };
}
} // namespace

int Tweens::Kill(const void* key, bool complete) {
    return ForEachRoot(OfTarget(key), [&](Tween& t) { t.Kill(complete); });
}

int Tweens::KillById(const std::string& id, bool complete) {
    return ForEachRoot(WithId(id), [&](Tween& t) { t.Kill(complete); });
}

int Tweens::KillAll(bool complete) {
    return ForEachRoot([](const Tween&) { return true; }, [&](Tween& t) { t.Kill(complete); });
}

int Tweens::Complete(const void* key) {
    // Tweens that Complete would ignore are filtered out first, so they do not enter the count.
    return ForEachRoot([&](const Tween& t) { return OfTarget(key)(t) && !t.complete_ && t.loops_ >= 0; },
                       [](Tween& t) { t.Complete(); });
}

int Tweens::Pause(const void* key) {
    return ForEachRoot([&](const Tween& t) { return OfTarget(key)(t) && !t.paused_; }, [](Tween& t) { t.Pause(); });
}

int Tweens::Play(const void* key) {
    return ForEachRoot([&](const Tween& t) { return OfTarget(key)(t) && t.paused_; }, [](Tween& t) { t.Play(); });
}

int Tweens::PauseById(const std::string& id) {
    return ForEachRoot([&](const Tween& t) { return t.Id() == id && !t.paused_; }, [](Tween& t) { t.Pause(); });
}

int Tweens::PlayById(const std::string& id) {
    return ForEachRoot([&](const Tween& t) { return t.Id() == id && t.paused_; }, [](Tween& t) { t.Play(); });
}

int Tweens::RestartById(const std::string& id, bool includeDelay) {
    return ForEachRoot(WithId(id), [&](Tween& t) { t.Restart(includeDelay); });
}

std::vector<TweenPtr> Tweens::TweensOfTarget(const void* key, bool playingOnly) {
    std::vector<TweenPtr> found;
    if (!key) return found;
    for (auto& t : Live())
        if (!t->killed_ && !t->parent_ && t->target_.key == key && (!playingOnly || t->IsPlaying()))
            found.push_back(t);
    return found;
}

bool Tweens::IsTweening(const void* key) {
    // A tween still waiting out its delay counts as playing; a paused or completed one does not.
    return !TweensOfTarget(key, true).empty();
}

int Tweens::ActiveCount() {
    int n = 0;
    // Killed and newly nested tweens stay in the list until the next update, so its size would be
    // too high.
    for (auto& t : Live())
        if (!t->killed_ && !t->parent_) ++n;
    return n;
}

void Tweens::Update(float scaledDelta, float unscaledDelta, std::int64_t frame) {
    g_frame = frame;
    auto& live = Live();
    // Tweens appended during the pass lie beyond this count and wait. The second bound covers a
    // callback that empties the list through Clear.
    const std::size_t count = live.size();
    for (std::size_t i = 0; i < count && i < live.size(); ++i) {
        TweenPtr t = live[i]; // the list may grow while this one runs
        if (t->bornFrame_ >= frame) continue;
        // A failing callback of game code ends its tween (as an exception ends
        // a routine) and holds back no other tween.
        try {
            t->Advance(scaledDelta, unscaledDelta);
        } catch (...) {
            Log::Error("Tween callback failed: " + detail::WhatOf(std::current_exception()));
            try {
                // OnKill is game code as well and may throw, hence the inner try.
                t->KillInternal(true);
            } catch (...) {
                Log::Error("Tween callback failed: " + detail::WhatOf(std::current_exception()));
            }
        }
    }
    // Removal waits until the loop is over, so that indexes stay valid. A nested tween lives on
    // through its sequence's item.
    std::erase_if(live, [](const TweenPtr& t) { return t->killed_ || t->parent_; });
}

void Tweens::Clear() {
    auto& live = Live();
    for (auto& t : live) t->KillInternal(false);
    live.clear();
    // An old, higher frame number would make CurrentFrame date new tweens too late and hold them
    // back.
    g_frame = 0;
}

} // namespace engine

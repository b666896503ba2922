/*
 * Runs a state machine over a shared controller. SetController, Play and transitions all change
 * state through Enter, which sets the state's name and start time and tells the listeners.
 * LateUpdate drives Step, which moves the time on, fires the events passed and then takes at most
 * one transition. Listeners run in the middle of this and may enter another state or destroy the
 * animator, so Step checks for both before it goes on.
 */
#include "engine/motion/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

const AnimationClip* AnimatorController::FindClip(const std::string& n) const {
    for (const auto& c : clips)
        if (c.name == n) return &c;
    return nullptr;
}

const AnimatorState* AnimatorController::FindState(const std::string& n) const {
    for (const auto& s : states)
        if (s.name == n) return &s;
    return nullptr;
}

// Each declared parameter starts at 0, which reads as false or as a trigger not set. A default
// state that names no state falls back to the first one. With no controller or no states, state_
// stays empty and Step does nothing.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    params_.clear();
    state_.clear();
    time_ = 0.0f;
    if (!controller_) return;
    for (const auto& [name, type] : controller_->parameters) params_[name] = 0.0f;
    const AnimatorState* first = controller_->FindState(controller_->defaultState);
    if (!first && !controller_->states.empty()) first = &controller_->states.front();
    if (first) Enter(*first, 0.0f);
}

void Animator::Rebind() {
    ++rebindCount_;
    std::shared_ptr<const AnimatorController> controller = controller_;
    SetController(std::move(controller));
}

// The layer argument is ignored. Playing the state that is already current restarts it, since
// Enter does not compare names.
void Animator::Play(const std::string& stateName, int, float normalizedTime) {
    const AnimatorState* s = controller_ ? controller_->FindState(stateName) : nullptr;
    if (!s) {
        Log::Warning("Animator.Play: no state named " + stateName + " on " + gameObject().name());
        return;
    }
    Enter(*s, normalizedTime);
}

float Animator::Param(const std::string& name) const {
    auto it = params_.find(name);
    return it == params_.end() ? 0.0f : it->second;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    info.name = state_;
    const AnimatorState* s = controller_ ? controller_->FindState(state_) : nullptr;
    const AnimationClip* clip = s ? controller_->FindClip(s->clip) : nullptr;
    if (clip) {
        info.length = clip->length;
        info.loop = clip->loop;
        info.normalizedTime = clip->length > 0 ? time_ / clip->length : 1.0f;
    } else {
        // A state without a clip reads as fully played, so an exit time of up to 1 lets its
        // transition through at once.
        info.normalizedTime = 1.0f;
    }
    return info;
}

float Animator::ClipLength(const std::string& clipName) const {
    const AnimationClip* c = controller_ ? controller_->FindClip(clipName) : nullptr;
    return c ? c->length : 0.0f;
}

std::vector<AnimationClip> Animator::animationClips() const {
    return controller_ ? controller_->clips : std::vector<AnimationClip>{};
}

// Needs controller_ to be set. A normalized time of 0.5 in a clip of 2 seconds starts at 1 second.
// Listeners are told last, when the name, time and first-step flag already belong to the new
// state.
void Animator::Enter(const AnimatorState& state, float normalizedTime) {
    state_ = state.name;
    const AnimationClip* clip = controller_->FindClip(state.clip);
    time_ = clip ? normalizedTime * clip->length : 0.0f;
    firstStep_ = true;
    onStateEnter.Invoke(state_);
}

// All conditions must hold, so a transition without any holds at once. Bools and triggers are kept
// as 0 or 1, hence the comparison with 0; an unknown parameter reads 0 and so passes IfNot.
bool Animator::Holds(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        const float v = Param(c.parameter);
        bool ok = false;
        switch (c.mode) {
        case AnimatorCondition::Mode::If: ok = v != 0.0f; break;
        case AnimatorCondition::Mode::IfNot: ok = v == 0.0f; break;
        case AnimatorCondition::Mode::Greater: ok = v > c.threshold; break;
        case AnimatorCondition::Mode::Less: ok = v < c.threshold; break;
        case AnimatorCondition::Mode::Equals: ok = v == c.threshold; break;
        case AnimatorCondition::Mode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Fire(const AnimationEvent& e) {
    // A listener may destroy this animator; the Ref shows that before gameObject() is used below.
    Ref<Animator> self = this;
    onAnimationEvent.Invoke(e);
    if (!self) return;
    for (Component* c : gameObject().GetComponents<Component>())
        if (auto* r = dynamic_cast<AnimationEventReceiver*>(c); r && c->enabled()) r->ReceiveAnimationEvent(e);
}

void Animator::LateUpdate() { Step(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void Animator::Step(float dt) {
    if (!controller_ || state_.empty()) return;
    Ref<Animator> self = this;
    const AnimatorState* state = controller_->FindState(state_);
    if (!state) return;
    const AnimationClip* clip = controller_->FindClip(state->clip);
    // Kept as a copy, because state_ itself changes when a listener enters another state.
    const std::string entered = state_;

    // Time and events of the current state.
    if (clip && clip->length > 0) {
        const float from = time_;
        const float to = time_ + dt * speed * state->speed;
        const float len = clip->length;
        // Events in (from, to] of the clip's own time line, each loop's again;
        // an event at 0 also on the state's first step.
        auto fireRange = [&](float a, float b, bool includeStart) {
            for (const auto& e : clip->events) {
                if (!self || state_ != entered) return;
                if ((e.time > a || (includeStart && e.time >= a)) && e.time <= b) Fire(e);
            }
        };
        if (clip->loop) {
            // Each loop's events in turn; events at 0 belong to the start of
            // a loop (also one that the last step ended exactly on).
            float loopStart = std::floor(from / len) * len;
            // With a length of 1, a step from 0.75 to 2.25 gives a = 0.75 and remaining = 2.25,
            // and fires the events in (0.75, 1], then [0, 1], then [0, 0.25].
            float a = from - loopStart;
            float remaining = to - loopStart;
            bool includeStart = firstStep_ || (a == 0.0f && to > from);
            while (self && state_ == entered) {
                // A step that ends exactly on the loop's end stops here; the events at 0 wait for
                // the next step, which starts with a == 0, so they fire once and not twice.
                if (remaining <= len) {
                    fireRange(a, remaining, includeStart);
                    break;
                }
                fireRange(a, len, includeStart);
                remaining -= len;
                a = 0.0f;
                includeStart = true;
            }
        } else {
            fireRange(from, std::min(to, len), firstStep_);
        }
        if (!self) return;
        // Looping time keeps growing, which lets the normalized time count whole loops. If the
        // state changed, Enter has already set time_ for the new one and it must not be
        // overwritten.
        if (state_ == entered) time_ = clip->loop ? to : std::min(to, len);
    }
    if (!self || state_ != entered) return;
    // Reached only when no listener changed the state; a state entered during the events still
    // needs the flag for its own first step.
    firstStep_ = false;

    const float normalized = GetCurrentAnimatorStateInfo().normalizedTime;
    // Resets the triggers before entering, so that a trigger set by an onStateEnter listener is
    // not wiped.
    auto take = [&](const AnimatorTransition& t) {
        for (const auto& c : t.conditions)
            if (const auto it = std::find_if(controller_->parameters.begin(), controller_->parameters.end(),
                                             [&](const auto& p) { return p.first == c.parameter; });
                it != controller_->parameters.end() && it->second == AnimatorParameterType::Trigger)
                params_[c.parameter] = 0.0f;
        if (const AnimatorState* next = controller_->FindState(t.to)) Enter(*next, 0.0f);
    };
    // The current state is skipped as a target; otherwise a bool that stays true would enter it
    // anew on each step.
    for (const auto& t : controller_->transitions)
        if (t.from.empty() && t.to != state_ && Holds(t)) return take(t);
    for (const auto& t : controller_->transitions)
        if (t.from == state_ && Holds(t) && (!t.hasExitTime || normalized >= t.exitTime)) return take(t);
}

} // namespace engine

#pragma once
// Animators. A controller (shared by the animators that use it) holds states,
// each playing one clip, the parameters with their defaults, and transitions
// guarded by conditions on the parameters. Each frame, after the updates
// (LateUpdate), the animator advances its state's time by the scaled frame
// time times its speed, fires the animation events whose times it passed, and
// then takes the first transition whose conditions hold: transitions from any
// state first, then those of the current state (a transition with an exit time
// also waits until the state's normalized time reaches it). Triggers that a
// transition used are reset. A state change is immediate (no blending); a
// state without a transition stays on its last frame (or loops, for a looping
// clip).
//
// Animation events go to onAnimationEvent and to every component on the
// animator's object that implements AnimationEventReceiver.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
};

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    Mode mode = Mode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string from; // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f; // normalized time of the source state
};

struct AnimatorState {
    std::string name;
    std::string clip; // empty: a state of no length
    float speed = 1.0f;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::pair<std::string, AnimatorParameterType>> parameters;
    std::string defaultState; // empty: the first state

    const AnimationClip* FindClip(const std::string& name) const;
    const AnimatorState* FindState(const std::string& name) const;
};

struct AnimatorStateInfo {
    std::string name;
    float length = 0.0f;
    float normalizedTime = 0.0f; // whole loops plus the fraction
    bool loop = false;
    bool IsName(const std::string& n) const { return name == n; }
};

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void ReceiveAnimationEvent(const AnimationEvent& e) = 0;
};

class Animator : public Component {
public:
    float speed = 1.0f;
    bool useUnscaledTime = false;
    UiEvent<const AnimationEvent&> onAnimationEvent;
    UiEvent<const std::string&> onStateEnter;

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Takes a controller: parameters to their defaults, its default state entered.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // Binds again to the object's (new) skeleton: the parameters go back to
    // their defaults and the default state is entered, as a fresh start.
    void Rebind();
    // How often Rebind ran (what a skeleton change can be checked by).
    int rebindCount() const { return rebindCount_; }

    // Enters the named state at once at the given normalized time; an
    // unknown state logs a warning and changes nothing.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0.0f);

    void SetInteger(const std::string& name, int value) { params_[name] = static_cast<float>(value); }
    int GetInteger(const std::string& name) const { return static_cast<int>(Param(name)); }
    void SetFloat(const std::string& name, float value) { params_[name] = value; }
    float GetFloat(const std::string& name) const { return Param(name); }
    void SetBool(const std::string& name, bool value) { params_[name] = value ? 1.0f : 0.0f; }
    bool GetBool(const std::string& name) const { return Param(name) != 0.0f; }
    void SetTrigger(const std::string& name) { params_[name] = 1.0f; }
    void ResetTrigger(const std::string& name) { params_[name] = 0.0f; }

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // Length of the first clip of that name in the controller; 0 when none.
    float ClipLength(const std::string& clipName) const;
    std::vector<AnimationClip> animationClips() const;

    // Advances by dt seconds as a frame would (LateUpdate calls it).
    void Step(float dt);
    void LateUpdate() override;

private:
    float Param(const std::string& name) const;
    bool Holds(const AnimatorTransition& t) const;
    void Enter(const AnimatorState& state, float normalizedTime);
    void Fire(const AnimationEvent& e);

    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, float> params_;
    std::string state_;
    float time_ = 0.0f;
    bool firstStep_ = true; // events at time 0 fire on the first step of a state
    int rebindCount_ = 0;
};

} // namespace engine

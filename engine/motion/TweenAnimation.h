#pragma once
// A tween set up with a scene object (in a template) rather than in code: its
// kind, end value, duration, delay, ease, loops and id are settings; the tween
// is made when the component starts and plays then when autoPlay is set. With
// autoKill off (the usual choice for tweens that play again), it can be
// restarted, paused and played any number of times; an object may carry
// several, told apart by id. A copy of the component (cloning the object, or
// copying the component onto another) carries the settings, not the tween.
//
// The target is the component's own object (its transform, canvas group,
// graphic or rectangle, by kind) unless `target` names another object.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/motion/Tween.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;

class TweenAnimation : public Component {
public:
    enum class Kind { Move, LocalMove, Rotate, LocalRotate, Scale, Fade, Color, AnchorPos, PunchScale, PunchPosition, ShakePosition };

    Kind animationType = Kind::Move;
    Ref<GameObject> target;
    Vector3 endValueV3;   // moves, rotations, scales, anchor position (x, y), punches and shake strength
    float endValueFloat = 0.0f; // fades
    Color endValueColor = Color::white();
    float duration = 1.0f;
    float delay = 0.0f;
    Ease easeType = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::string id;
    bool autoPlay = true;
    bool autoKill = true;
    bool isIndependentUpdate = false; // unscaled time
    int vibrato = 10;
    float elasticity = 1.0f;
    UiEvent<> onComplete;

    TweenAnimation() = default;
    TweenAnimation(const TweenAnimation& other);

    // The tween (made at Start, or by CreateTween); null before.
    const TweenPtr& tween() const { return tween_; }
    void CreateTween();

    void DOPlay();
    void DOPause();
    void DORestart(bool includeDelay = true);
    void DOComplete();
    void DOKill();
    // Restarts every tween animation on this object whose id matches.
    void DORestartById(const std::string& tweenId);
    void DOPlayById(const std::string& tweenId);
    bool IsPlaying() const { return tween_ && tween_->IsPlaying(); }

    void Start() override;
    void OnDestroy() override;

private:
    TweenPtr tween_;
};

} // namespace engine

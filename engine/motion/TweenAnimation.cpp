/*
 * Builds one tween from the component's fields and passes play, pause, restart, complete and kill
 * calls on to it. The tween is made by whichever comes first of Start, DOPlay, DORestart or a
 * direct CreateTween, and tween_ holds it from then on. End value, duration, ease and the like are
 * read only while it is built, so later edits wait for the next CreateTween.
 */
#include "engine/motion/TweenAnimation.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Leaves out tween_ and onComplete, so a copy begins without a tween and with a
// default-constructed event of its own. A new setting must be added to this list by hand, or
// copies take its default.
TweenAnimation::TweenAnimation(const TweenAnimation& other)
    : Component(other), animationType(other.animationType), target(other.target), endValueV3(other.endValueV3),
      endValueFloat(other.endValueFloat), endValueColor(other.endValueColor), duration(other.duration),
      delay(other.delay), easeType(other.easeType), loops(other.loops), loopType(other.loopType), id(other.id),
      autoPlay(other.autoPlay), autoKill(other.autoKill), isIndependentUpdate(other.isIndependentUpdate),
      vibrato(other.vibrato), elasticity(other.elasticity) {}

void TweenAnimation::CreateTween() {
    if (tween_ && tween_->IsActive()) tween_->Kill();
    tween_.reset();
    GameObject& go = target ? *target : gameObject();
    Transform& t = go.transform();
    std::shared_ptr<Tweener> made;
    switch (animationType) {
    case Kind::Move: made = DOMove(t, endValueV3, duration); break;
    case Kind::LocalMove: made = DOLocalMove(t, endValueV3, duration); break;
    case Kind::Rotate: made = DORotate(t, endValueV3, duration); break;
    case Kind::LocalRotate: made = DOLocalRotate(t, endValueV3, duration); break;
    case Kind::Scale: made = DOScale(t, endValueV3, duration); break;
    case Kind::PunchScale: made = DOPunchScale(t, endValueV3, duration, vibrato, elasticity); break;
    case Kind::PunchPosition: made = DOPunchPosition(t, endValueV3, duration, vibrato, elasticity); break;
    case Kind::ShakePosition: made = DOShakePosition(t, duration, endValueV3, vibrato); break;
    case Kind::Fade:
        // A canvas group wins over a graphic when the object has both.
        if (auto* g = go.GetComponent<CanvasGroup>()) made = DOFade(*g, endValueFloat, duration);
        else if (auto* gr = go.GetComponent<Graphic>()) made = DOFade(*gr, endValueFloat, duration);
        break;
    case Kind::Color:
        if (auto* gr = go.GetComponent<Graphic>()) made = DOColor(*gr, endValueColor, duration);
        break;
    case Kind::AnchorPos:
        if (auto* r = go.GetComponent<RectTransform>()) made = DOAnchorPos(*r, {endValueV3.x, endValueV3.y}, duration);
        break;
    }
    if (!made) {
        Log::Warning("TweenAnimation on " + gameObject().name() + ": nothing of its kind to animate");
        return;
    }
    // The callback holds a checked reference instead of this, so a completion that comes after the
    // component is gone does nothing.
    Ref<TweenAnimation> self = this;
    made->SetDelay(delay)
        ->SetEase(easeType)
        ->SetLoops(loops, loopType)
        ->SetAutoKill(autoKill)
        ->SetUpdate(isIndependentUpdate)
        ->SetId(id)
        ->OnComplete([self] {
            if (TweenAnimation* a = self.get()) a->onComplete.Invoke();
        });
    // The shortcut has already handed the tween to Tweens, so it has to be held here until DOPlay.
    if (!autoPlay) made->Pause();
    tween_ = made;
}

void TweenAnimation::Start() {
    if (!tween_) CreateTween();
}

void TweenAnimation::OnDestroy() {
    if (tween_) tween_->Kill();
}

void TweenAnimation::DOPlay() {
    if (!tween_) CreateTween();
    if (tween_) tween_->Play();
}

void TweenAnimation::DOPause() {
    if (tween_) tween_->Pause();
}

void TweenAnimation::DORestart(bool includeDelay) {
    // An inactive tween is replaced by one built from the current settings; an active one restarts
    // with the values it was built with.
    if (!tween_ || !tween_->IsActive()) CreateTween();
    if (tween_) tween_->Restart(includeDelay);
}

void TweenAnimation::DOComplete() {
    if (tween_) tween_->Complete();
}

// Clearing tween_ lets a later DOPlay build a new tween, which it does only for a null pointer.
void TweenAnimation::DOKill() {
    if (tween_) tween_->Kill();
    tween_.reset();
}

// Searches the component's own object, even when target names another, and can match this
// component too.
void TweenAnimation::DORestartById(const std::string& tweenId) {
    for (TweenAnimation* a : gameObject().GetComponents<TweenAnimation>())
        if (a->id == tweenId) a->DORestart();
}

void TweenAnimation::DOPlayById(const std::string& tweenId) {
    for (TweenAnimation* a : gameObject().GetComponents<TweenAnimation>())
        if (a->id == tweenId) a->DOPlay();
}

} // namespace engine

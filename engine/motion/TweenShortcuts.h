#pragma once
// Tweens of scene objects and widgets. Each shortcut's target is the object it
// animates (the transform, the canvas group, the image, ...): DOKill(target)
// and Tweens::Kill(&target) end its tweens, and a tween whose target is
// destroyed ends at the next frame without callbacks (Tween.h).
//
// Punch: the value swings around its start and comes back to it exactly at the
// end: `vibrato` swings, each weaker, the swings against the punch scaled by
// `elasticity` (0 never goes back past the start, 1 as far as forwards).
// Shake: the value jumps between random points within `strength` about its
// start, `vibrato` points per second, less far towards the end when `fadeOut`,
// and is back at the start at the end; `randomness` (degrees, 0 to 180) limits
// how far each jump's direction turns from the opposite of the last one. The
// random points are drawn from the engine's shake generator, whose seed
// tests can set.
// Jump: moves to the end along `numJumps` arcs that rise `jumpPower` over the
// straight line.
// Rotate: Fast takes the shortest way for each angle (never more than 180
// degrees); FastBeyond360 turns by the full difference of the angles.
#include <cstdint>

#include "engine/Math.h"
#include "engine/motion/Tween.h"

namespace engine {

class Transform;
class Component;
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;
class Camera;

enum class RotateMode { Fast = 0, FastBeyond360 = 1 };

using TweenerPtr = std::shared_ptr<Tweener>;

TweenerPtr DOMove(Transform& t, Vector3 end, float duration);
TweenerPtr DOMoveX(Transform& t, float end, float duration);
TweenerPtr DOMoveY(Transform& t, float end, float duration);
TweenerPtr DOMoveZ(Transform& t, float end, float duration);
TweenerPtr DOLocalMove(Transform& t, Vector3 end, float duration);
TweenerPtr DOLocalMoveX(Transform& t, float end, float duration);
TweenerPtr DOLocalMoveY(Transform& t, float end, float duration);
TweenerPtr DOLocalMoveZ(Transform& t, float end, float duration);
TweenerPtr DOScale(Transform& t, Vector3 end, float duration);
TweenerPtr DOScale(Transform& t, float end, float duration);
TweenerPtr DOScaleX(Transform& t, float end, float duration);
TweenerPtr DOScaleY(Transform& t, float end, float duration);
TweenerPtr DOScaleZ(Transform& t, float end, float duration);
TweenerPtr DORotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
TweenerPtr DOLocalRotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
TweenerPtr DOPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
TweenerPtr DOPunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
TweenerPtr DOPunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
TweenerPtr DOShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                           bool fadeOut = true);
TweenerPtr DOShakePosition(Transform& t, float duration, float strength = 1.0f, int vibrato = 10,
                           float randomness = 90.0f, bool fadeOut = true);
TweenerPtr DOShakeScale(Transform& t, float duration, float strength = 1.0f, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true);
TweenerPtr DOShakeRotation(Transform& t, float duration, float strength = 90.0f, int vibrato = 10,
                           float randomness = 90.0f, bool fadeOut = true);
// Turns the object to face a world point (the point is read when the tween starts).
TweenerPtr DOLookAt(Transform& t, Vector3 worldPoint, float duration);
TweenerPtr DOJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration);
TweenerPtr DOLocalJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration);

TweenerPtr DOFade(CanvasGroup& g, float end, float duration);
TweenerPtr DOFade(Graphic& g, float end, float duration);
TweenerPtr DOColor(Graphic& g, Color end, float duration);
TweenerPtr DOFillAmount(Image& i, float end, float duration);
TweenerPtr DOAnchorPos(RectTransform& r, Vector2 end, float duration);
TweenerPtr DOAnchorPosX(RectTransform& r, float end, float duration);
TweenerPtr DOAnchorPosY(RectTransform& r, float end, float duration);
TweenerPtr DOSizeDelta(RectTransform& r, Vector2 end, float duration);
TweenerPtr DOValue(Slider& s, float end, float duration);
TweenerPtr DOFieldOfView(Camera& c, float end, float duration);

// Ends the tweens of the target; returns how many.
int DOKill(Transform& t, bool complete = false);
int DOKill(Component& c, bool complete = false);
int DOComplete(Transform& t);
int DOComplete(Component& c);
int DOPause(Transform& t);
int DOPause(Component& c);
int DOPlay(Transform& t);
int DOPlay(Component& c);

// The target record of an object, for Tweens::To and Sequence::SetTarget.
TweenTarget TargetOf(Transform& t);
TweenTarget TargetOf(Component& c);

// Seed of the shake generator (the same seed gives the same shakes).
void SetShakeSeed(std::uint32_t seed);

} // namespace engine

RC_ENUM_TEXT(engine::RotateMode, {engine::RotateMode::Fast, "Fast"},
             {engine::RotateMode::FastBeyond360, "FastBeyond360"});

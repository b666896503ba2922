/*
 * Makes tweens out of pairs of callbacks: one reads the start value from the object when the tween
 * starts, the other writes a new value for each progress p. Plain values go through ValueTween,
 * punches and shakes through OffsetTween, while rotations, jumps and look-at turns build their
 * Tweener directly because they need more than one start value or a path of their own. Callbacks
 * hold a Ref to the object and skip the write once it is gone. Each tween is filed under the
 * address of the object it animates, and the control functions at the end find it by that address.
 */
#include "engine/motion/TweenShortcuts.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Statics.h"
#include "engine/motion/Camera.h"
#include "engine/motion/LookRotation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

// One generator serves all shakes, so the order in which shakes are created decides which numbers
// each one gets. The fixed seed makes a run repeatable.
std::mt19937& ShakeRandom() {
    static std::mt19937 random(20240611u);
    static bool registered = false;
    if (!registered) {
        registered = true;
        // Registered once, on first use; the callback puts the generator back to its first seed.
        // The lambda needs no capture because random is static.
        Statics::Register([] { random.seed(20240611u); });
    }
    return random;
}

// Pairs the object's address, which serves as the key for kill, pause and play, with a test of
// whether the object still exists.
template <class T>
TweenTarget MakeTarget(T& object) {
    Ref<T> ref(&object);
    return TweenTarget{&object, [ref] { return static_cast<bool>(ref); }};
}

// A tween of one value of a target: get reads it at the start, set writes it.
template <class T, class V, class Get, class Set>
TweenerPtr ValueTween(T& target, Get get, Set set, V end, float duration) {
    Ref<T> ref(&target);
    return Tweens::To<V>([ref, get]() -> V { return get(*ref); },
                         [ref, set](const V& v) {
                             if (T* t = ref.get()) set(*t, v);
                         },
                         end, duration, MakeTarget(target));
}

// A tween along a path of offsets from the start value: value = start + path(p).
template <class T, class Get, class Set, class Path>
TweenerPtr OffsetTween(T& target, Get get, Set set, Path path, float duration) {
    // The start value lives in a shared_ptr because two separate callbacks use it: the first fills
    // it, the second reads it at each step. The written value is absolute (start plus offset), so
    // anything else that moves the same property meanwhile is overwritten.
    Ref<T> ref(&target);
    auto start = std::make_shared<Vector3>();
    auto t = std::make_shared<Tweener>(
        duration, [ref, get, start] { *start = get(*ref); },
        [ref, set, start, path](float p) {
            if (T* obj = ref.get()) set(*obj, *start + path(p));
        });
    t->SetTarget(MakeTarget(target));
    Tweens::Add(t);
    return t;
}

// Brings an angle into -180 to 180. fmod keeps the sign and leaves less than a full turn, so one
// correction is enough: 350 becomes -10, -270 becomes 90, and 540 becomes 180.
float WrapAngle(float a) {
    a = std::fmod(a, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a < -180.0f) a += 360.0f;
    return a;
}

// Works on a copy of v and replaces one component: 0 is x, 1 is y, 2 is z. Any other axis returns
// v unchanged.
Vector3 Component3(Vector3 v, int axis, float x) {
    if (axis == 0) v.x = x;
    if (axis == 1) v.y = x;
    if (axis == 2) v.z = x;
    return v;
}

float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// Getter and setter pairs handed to the templates below, so that world position, local position
// and scale share the same tween code.
auto WorldPos = [](Transform& t) { return t.position(); };
auto SetWorldPos = [](Transform& t, const Vector3& v) { t.SetPosition(v); };
auto LocalPos = [](Transform& t) { return t.localPosition(); };
auto SetLocalPos = [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); };
auto Scale = [](Transform& t) { return t.localScale(); };
auto SetScale = [](Transform& t, const Vector3& v) { t.SetLocalScale(v); };

// Every step reads the whole vector again and replaces just one component. That lets DOMoveX and
// DOMoveY run together on one transform, each keeping what the other wrote.
template <class Get, class Set>
TweenerPtr AxisTween(Transform& t, Get get, Set set, int axis, float end, float duration) {
    return ValueTween<Transform, float>(
        t, [get, axis](Transform& x) { return Axis(get(x), axis); },
        [get, set, axis](Transform& x, float v) { set(x, Component3(get(x), axis, v)); }, end, duration);
}

// The turn is worked out when the tween starts, from the angles the object has then, and each step
// adds a share of it to the start angles.
TweenerPtr RotateTween(Transform& t, Vector3 endEuler, float duration, RotateMode mode, bool local) {
    Ref<Transform> ref(&t);
    struct Path {
        Vector3 start, delta;
    };
    auto path = std::make_shared<Path>();
    auto tw = std::make_shared<Tweener>(
        duration,
        [ref, path, endEuler, mode, local] {
            path->start = local ? ref->localEulerAngles() : ref->eulerAngles();
            Vector3 d = endEuler - path->start;
            // From 350 to 10 the plain difference is -340; wrapped it is 20, so the object turns
            // on through 360 to 370, which is the same facing as 10. FastBeyond360 keeps the -340
            // and turns back the long way.
            if (mode == RotateMode::Fast) d = {WrapAngle(d.x), WrapAngle(d.y), WrapAngle(d.z)};
            path->delta = d;
        },
        [ref, path, local](float p) {
            if (Transform* x = ref.get()) {
                Vector3 e = path->start + path->delta * p;
                if (local) x->SetLocalEulerAngles(e);
                else x->SetEulerAngles(e);
            }
        });
    tw->SetTarget(MakeTarget(t));
    Tweens::Add(tw);
    return tw;
}

// Punch offsets: swings of decreasing size, back at zero at the end.
auto PunchPath(Vector3 punch, int vibrato, float elasticity) {
    // At least one swing, so a vibrato of zero or less still gives a punch.
    const float swings = static_cast<float>(std::max(1, vibrato));
    return [punch, swings, elasticity](float p) {
        // With one swing, p = 0.25 gives a sine of 1 and an offset of 0.75 times the punch; p =
        // 0.75 gives -1, so -0.25 times the punch times elasticity. The factor 1 - p makes the
        // offset zero at p = 1, whatever the sine's rounding.
        float s = std::sin(2.0f * Mathf::PI * swings * p);
        if (s < 0) s *= elasticity;
        return punch * (s * (1.0f - p));
    };
}

// Shake offsets: random points, linearly between them, zero at both ends.
auto ShakePath(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    // There are count - 1 random points between the two zeros. A vibrato of 10 over 0.5 seconds
    // gives count 6, so 5 random points and 7 in all; a zero duration still gets one.
    const int count = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)) + 1);
    auto points = std::make_shared<std::vector<Vector3>>();
    points->push_back(Vector3::zero());
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    const float turn = std::clamp(randomness, 0.0f, 180.0f) * Mathf::Deg2Rad;
    std::uniform_real_distribution<float> angle(-turn, turn);
    float heading = unit(ShakeRandom()) * Mathf::PI;
    for (int k = 1; k < count; ++k) {
        // Adding half a turn sends the next point to the opposite side, and the random angle bends
        // that by up to randomness either way. With 0 the heading just flips back and forth.
        heading += Mathf::PI + angle(ShakeRandom());
        // With count 6 the factor falls from 5/6 at the first random point to 1/6 at the last.
        const float fade = fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(count) : 1.0f;
        const float lift = unit(ShakeRandom());
        // Cosine and sine alone give length 1, so the vector is never zero and can be normalized
        // whatever the lift. Strength then scales each axis by itself, so a zero component keeps
        // that axis still.
        Vector3 dir{std::cos(heading), std::sin(heading), lift};
        points->push_back(Vector3::Scale(dir.normalized(), strength) * fade);
    }
    points->push_back(Vector3::zero());
    return [points](float p) {
        const float pos = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(points->size() - 1);
        // The index stops at the second to last point so that i + 1 exists. With 7 points, p = 0.5
        // gives pos 3, exactly the fourth point; p = 1 gives pos 6 but i = 5, and the fraction of
        // 1 lands on the final zero.
        const std::size_t i = std::min(static_cast<std::size_t>(pos), points->size() - 2);
        return Vector3::LerpUnclamped((*points)[i], (*points)[i + 1], pos - static_cast<float>(i));
    };
}

// Adds a row of parabolas to the y of a straight path; y is that of the space the getter and
// setter use, world or local.
template <class Get, class Set>
TweenerPtr JumpTween(Transform& t, Get get, Set set, Vector3 end, float power, int jumps, float duration) {
    Ref<Transform> ref(&t);
    auto start = std::make_shared<Vector3>();
    const float n = static_cast<float>(std::max(1, jumps));
    auto tw = std::make_shared<Tweener>(
        duration, [ref, get, start] { *start = get(*ref); },
        [ref, set, start, end, power, n](float p) {
            if (Transform* x = ref.get()) {
                // q is the progress within the current arc. With two jumps, p = 0.25 gives q =
                // 0.5, the top of the first arc.
                float q = p * n - std::floor(p * n);
                // From the end on there is no arc, so an ease that goes past 1 only overshoots
                // along the straight line.
                if (p >= 1.0f) q = 0.0f;
                Vector3 v = Vector3::LerpUnclamped(*start, end, p);
                // 4q(1 - q) is 0 at both ends of an arc and 1 in the middle, so the top is exactly
                // power above the line.
                v.y += power * 4.0f * q * (1.0f - q);
                set(*x, v);
            }
        });
    tw->SetTarget(MakeTarget(t));
    Tweens::Add(tw);
    return tw;
}

} // namespace

TweenTarget TargetOf(Transform& t) { return MakeTarget(t); }
TweenTarget TargetOf(Component& c) { return MakeTarget(c); }

// Affects only shakes created afterwards, since existing ones already hold their points.
void SetShakeSeed(std::uint32_t seed) { ShakeRandom().seed(seed); }

TweenerPtr DOMove(Transform& t, Vector3 end, float d) { return ValueTween<Transform, Vector3>(t, WorldPos, SetWorldPos, end, d); }
TweenerPtr DOMoveX(Transform& t, float end, float d) { return AxisTween(t, WorldPos, SetWorldPos, 0, end, d); }
TweenerPtr DOMoveY(Transform& t, float end, float d) { return AxisTween(t, WorldPos, SetWorldPos, 1, end, d); }
TweenerPtr DOMoveZ(Transform& t, float end, float d) { return AxisTween(t, WorldPos, SetWorldPos, 2, end, d); }
TweenerPtr DOLocalMove(Transform& t, Vector3 end, float d) { return ValueTween<Transform, Vector3>(t, LocalPos, SetLocalPos, end, d); }
TweenerPtr DOLocalMoveX(Transform& t, float end, float d) { return AxisTween(t, LocalPos, SetLocalPos, 0, end, d); }
TweenerPtr DOLocalMoveY(Transform& t, float end, float d) { return AxisTween(t, LocalPos, SetLocalPos, 1, end, d); }
TweenerPtr DOLocalMoveZ(Transform& t, float end, float d) { return AxisTween(t, LocalPos, SetLocalPos, 2, end, d); }
TweenerPtr DOScale(Transform& t, Vector3 end, float d) { return ValueTween<Transform, Vector3>(t, Scale, SetScale, end, d); }
TweenerPtr DOScale(Transform& t, float end, float d) { return DOScale(t, Vector3{end, end, end}, d); }
TweenerPtr DOScaleX(Transform& t, float end, float d) { return AxisTween(t, Scale, SetScale, 0, end, d); }
TweenerPtr DOScaleY(Transform& t, float end, float d) { return AxisTween(t, Scale, SetScale, 1, end, d); }
TweenerPtr DOScaleZ(Transform& t, float end, float d) { return AxisTween(t, Scale, SetScale, 2, end, d); }
TweenerPtr DORotate(Transform& t, Vector3 e, float d, RotateMode m) { return RotateTween(t, e, d, m, false); }
TweenerPtr DOLocalRotate(Transform& t, Vector3 e, float d, RotateMode m) { return RotateTween(t, e, d, m, true); }

// Works on the local position, so the object still follows its parent during the punch.
TweenerPtr DOPunchPosition(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    return OffsetTween(t, LocalPos, SetLocalPos, PunchPath(punch, vibrato, elasticity), d);
}
TweenerPtr DOPunchScale(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    return OffsetTween(t, Scale, SetScale, PunchPath(punch, vibrato, elasticity), d);
}
// The punch is in degrees, added to the local Euler angles without wrapping.
TweenerPtr DOPunchRotation(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    return OffsetTween(
        t, [](Transform& x) { return x.localEulerAngles(); },
        [](Transform& x, const Vector3& v) { x.SetLocalEulerAngles(v); }, PunchPath(punch, vibrato, elasticity), d);
}
// The duration is used twice: for the number of points and for the length of the tween.
TweenerPtr DOShakePosition(Transform& t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return OffsetTween(t, LocalPos, SetLocalPos, ShakePath(d, strength, vibrato, randomness, fadeOut), d);
}
TweenerPtr DOShakePosition(Transform& t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return DOShakePosition(t, d, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}
TweenerPtr DOShakeScale(Transform& t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return OffsetTween(t, Scale, SetScale,
                       ShakePath(d, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut), d);
}
TweenerPtr DOShakeRotation(Transform& t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return OffsetTween(
        t, [](Transform& x) { return x.localEulerAngles(); },
        [](Transform& x, const Vector3& v) { x.SetLocalEulerAngles(v); },
        ShakePath(d, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut), d);
}
// Both rotations are fixed when the tween starts, from the object's position at that moment; if
// the object moves during the turn, the aim is not corrected.
TweenerPtr DOLookAt(Transform& t, Vector3 point, float d) {
    Ref<Transform> ref(&t);
    struct Turn {
        Quaternion from, to;
    };
    auto turn = std::make_shared<Turn>();
    auto tw = std::make_shared<Tweener>(
        d,
        [ref, turn, point] {
            turn->from = ref->rotation();
            turn->to = LookRotation(point - ref->position());
        },
        [ref, turn](float p) {
            if (Transform* x = ref.get()) x->SetRotation(Quaternion::Slerp(turn->from, turn->to, p));
        });
    tw->SetTarget(MakeTarget(t));
    Tweens::Add(tw);
    return tw;
}

TweenerPtr DOJump(Transform& t, Vector3 end, float power, int jumps, float d) {
    return JumpTween(t, WorldPos, SetWorldPos, end, power, jumps, d);
}
TweenerPtr DOLocalJump(Transform& t, Vector3 end, float power, int jumps, float d) {
    return JumpTween(t, LocalPos, SetLocalPos, end, power, jumps, d);
}

TweenerPtr DOFade(CanvasGroup& g, float end, float d) {
    return ValueTween<CanvasGroup, float>(
        g, [](CanvasGroup& x) { return x.alpha; }, [](CanvasGroup& x, float v) { x.alpha = v; }, end, d);
}
// Writes alpha alone and leaves the other channels to whoever else sets them, whereas DOColor
// writes the whole color, alpha included. Run together on one graphic, the two would both write
// alpha.
TweenerPtr DOFade(Graphic& g, float end, float d) {
    return ValueTween<Graphic, float>(
        g, [](Graphic& x) { return x.color.a; }, [](Graphic& x, float v) { x.color.a = v; }, end, d);
}
TweenerPtr DOColor(Graphic& g, Color end, float d) {
    return ValueTween<Graphic, Color>(
        g, [](Graphic& x) { return x.color; }, [](Graphic& x, const Color& v) { x.color = v; }, end, d);
}
TweenerPtr DOFillAmount(Image& i, float end, float d) {
    return ValueTween<Image, float>(
        i, [](Image& x) { return x.fillAmount(); }, [](Image& x, float v) { x.SetFillAmount(v); }, end, d);
}
TweenerPtr DOAnchorPos(RectTransform& r, Vector2 end, float d) {
    return ValueTween<RectTransform, Vector2>(
        r, [](RectTransform& x) { return x.anchoredPosition; },
        [](RectTransform& x, const Vector2& v) { x.anchoredPosition = v; }, end, d);
}
// Writes x only, so it can run beside DOAnchorPosY; DOAnchorPos sets both at each step.
TweenerPtr DOAnchorPosX(RectTransform& r, float end, float d) {
    return ValueTween<RectTransform, float>(
        r, [](RectTransform& x) { return x.anchoredPosition.x; },
        [](RectTransform& x, float v) { x.anchoredPosition.x = v; }, end, d);
}
TweenerPtr DOAnchorPosY(RectTransform& r, float end, float d) {
    return ValueTween<RectTransform, float>(
        r, [](RectTransform& x) { return x.anchoredPosition.y; },
        [](RectTransform& x, float v) { x.anchoredPosition.y = v; }, end, d);
}
TweenerPtr DOSizeDelta(RectTransform& r, Vector2 end, float d) {
    return ValueTween<RectTransform, Vector2>(
        r, [](RectTransform& x) { return x.sizeDelta; },
        [](RectTransform& x, const Vector2& v) { x.sizeDelta = v; }, end, d);
}
// Goes through SetValue at every step, so the slider handles each value in between as it would any
// other set value.
TweenerPtr DOValue(Slider& s, float end, float d) {
    return ValueTween<Slider, float>(
        s, [](Slider& x) { return x.value(); }, [](Slider& x, float v) { x.SetValue(v); }, end, d);
}
TweenerPtr DOFieldOfView(Camera& c, float end, float d) {
    return ValueTween<Camera, float>(
        c, [](Camera& x) { return x.fieldOfView; }, [](Camera& x, float v) { x.fieldOfView = v; }, end, d);
}

// These act on the tweens filed under this very object. A fade is filed under its graphic or
// canvas group, so killing the tweens of the transform leaves it running.
int DOKill(Transform& t, bool complete) { return Tweens::Kill(&t, complete); }
int DOKill(Component& c, bool complete) { return Tweens::Kill(&c, complete); }
int DOComplete(Transform& t) { return Tweens::Complete(&t); }
int DOComplete(Component& c) { return Tweens::Complete(&c); }
int DOPause(Transform& t) { return Tweens::Pause(&t); }
int DOPause(Component& c) { return Tweens::Pause(&c); }
int DOPlay(Transform& t) { return Tweens::Play(&t); }
int DOPlay(Component& c) { return Tweens::Play(&c); }

} // namespace engine

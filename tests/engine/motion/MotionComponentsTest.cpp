// Tweens of scene objects on the frame loop, input edges, touch gestures,
// particle effects and the camera rig.
#include <gtest/gtest.h>

#include "tests/engine/ui/CaseName.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/motion/Camera.h"
#include "engine/motion/CameraRig.h"
#include "engine/motion/LineRenderer.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/TouchGesture.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/CoreFixture.h"

using namespace engine;

namespace {

// Frame length in seconds for most tests here; a 0.2 s tween is half done after one such frame and
// complete after two.
constexpr double kStep = 0.1;

class MotionTest : public CoreTest {};

TEST_F(MotionTest, FadeRunsOnFramesAndEndsWithItsObject) {
    GameObject* go = GameObject::Create("view");
    auto* group = go->AddComponent<CanvasGroup>();
    group->alpha = 0.0f;
    std::vector<std::string> log;
    // Linear easing is set explicitly so that values halfway can be worked out by hand: 0.1 s of
    // 0.2 s gives an alpha of 0.5.
    DOFade(*group, 1.0f, 0.2f)
        ->SetEase(Ease::Linear)
        ->OnComplete([&] { log.push_back("complete"); })
        ->OnKill([&] { log.push_back("kill"); });
    pump.Frame(kStep);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-5f);
    pump.Frame(kStep);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    // Completion is reported first, and the finished tween is then killed in the same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));

    log.clear();
    DOFade(*group, 0.0f, 1.0f)->OnComplete([&] { log.push_back("complete"); })->OnKill([&] { log.push_back("kill"); });
    pump.Frame(kStep);
    Destroy(go);
    // Twenty frames are 2 s, longer than the one-second fade, so a tween that had survived its
    // target would have logged its completion by now.
    pump.Frames(20, kStep);
    EXPECT_TRUE(log.empty()) << "a destroyed target ends its tween without callbacks";
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(MotionTest, SequenceWithATargetEndsWithIt) {
    GameObject* go = GameObject::Create("fish");
    auto* group = go->AddComponent<CanvasGroup>();
    int calls = 0;
    auto seq = Tweens::Sequence();
    // The sequence holds just an interval and a callback, so nothing in it names an object.
    // SetTarget is what ties its life to group.
    seq->AppendInterval(0.2f)->AppendCallback([&] { ++calls; })->SetTarget(TargetOf(*group));
    pump.Frame(kStep);
    // The object goes at 0.1 s, before the callback due at 0.2 s.
    DestroyImmediate(go);
    pump.Frames(3, kStep);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(MotionTest, KillByTargetStopsOnlyThatTarget) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    DOMove(a->transform(), {10, 0, 0}, 1.0f)->SetEase(Ease::Linear);
    DOMove(b->transform(), {10, 0, 0}, 1.0f)->SetEase(Ease::Linear);
    pump.Frames(2, 0.25); // frames are at most 1/3 s
    // DOKill returns the number of tweens it stopped. The object stays where the tween had brought
    // it: 5 of 10 units after half a second, while b travels on to 7.5.
    EXPECT_EQ(DOKill(a->transform()), 1);
    pump.Frame(0.25);
    EXPECT_NEAR(a->transform().position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(b->transform().position().x, 7.5f, 1e-4f);
}

TEST_F(MotionTest, PathsOfTheShortcuts) {
    GameObject* go = GameObject::Create("fish");
    Transform& t = go->transform();
    // From 350 to 10 degrees is 20 degrees by way of 0 and 340 the other way round. Halfway the
    // angle may read as just above 0 or just below 360, so the check takes the smaller distance to
    // a full turn.
    t.SetLocalEulerAngles({0, 350, 0});
    DOLocalRotate(t, {0, 10, 0}, 1.0f)->SetEase(Ease::Linear);
    pump.Frames(2, 0.25);
    const float halfway = t.localEulerAngles().y;
    EXPECT_NEAR(std::min(halfway, 360.0f - halfway), 0.0f, 1e-2f) << "the short way over 0, not back through 180";
    pump.Frames(2, 0.25);
    EXPECT_NEAR(t.localEulerAngles().y, 10.0f, 1e-3f);

    t.SetLocalScale({1, 1, 1});
    // The punch lasts 0.2 s. The first 0.05 s catch it swinging outward, and the next 0.2 s run
    // past its end, where the scale must equal the starting value exactly.
    DOPunchScale(t, {0.1f, 0.1f, 1}, 0.2f, 1, 1)->SetEase(Ease::Linear);
    pump.Frame(0.05);
    EXPECT_GT(t.localScale().x, 1.0f) << "a punch swings out first";
    pump.Frame(0.2);
    EXPECT_EQ(t.localScale(), Vector3(1, 1, 1)) << "and ends at rest";

    t.SetLocalPosition({0, 0, 0});
    // Two jumps of height 2 share one second, so an arc takes 0.5 s: its top is at 0.25 s and it
    // lands at 0.5 s. The object ends at x = 4, which the look-at and shake steps below build on.
    DOLocalJump(t, {4, 0, 0}, 2.0f, 2, 1.0f)->SetEase(Ease::Linear);
    pump.Frame(0.25);
    EXPECT_NEAR(t.localPosition().y, 2.0f, 1e-4f) << "top of the first arc";
    pump.Frame(0.25);
    EXPECT_NEAR(t.localPosition().y, 0.0f, 1e-4f);
    pump.Frames(2, 0.25);
    EXPECT_EQ(t.localPosition(), Vector3(4, 0, 0));

    t.SetRotation(Quaternion::identity());
    // The object stands at x = 4 and the point lies further along x, so turning from forward (z)
    // takes 90 degrees. Halfway, at 45 degrees, the x part of the facing direction is the square
    // root of 0.5.
    DOLookAt(t, {14, 0, 0}, 0.2f)->SetEase(Ease::Linear);
    pump.Frame(kStep);
    const Vector3 midTurn = t.rotation() * Vector3::forward();
    EXPECT_NEAR(midTurn.x, std::sqrt(0.5f), 1e-3f) << "half the turn";
    pump.Frame(kStep);
    const Vector3 facing = t.rotation() * Vector3::forward();
    EXPECT_NEAR(facing.x, 1.0f, 1e-4f) << "facing the point on its right";
    t.SetRotation(Quaternion::identity());

    // A fixed seed gives the same shake on every run.
    SetShakeSeed(7);
    DOShakePosition(t, 0.5f, 0.3f)->SetEase(Ease::Linear);
    float furthest = 0;
    for (int i = 0; i < 5; ++i) {
        pump.Frame(kStep);
        furthest = std::max(furthest, Vector3::Distance(t.localPosition(), {4, 0, 0}));
    }
    EXPECT_GT(furthest, 0.0f);
    // A strength of 0.3 bounds each axis, so the offset can be at most 0.3 times the square root
    // of 3, about 0.52. It is measured from x = 4, where the jump ended.
    EXPECT_LE(furthest, 0.3f * std::sqrt(3.0f) + 1e-4f);
    EXPECT_EQ(t.localPosition(), Vector3(4, 0, 0)) << "a shake ends where it began";
}

TEST_F(MotionTest, TouchEdgesSplitAcrossFrames) {
    // All three inputs are queued before the first frame. Press and release of one touch are
    // spread over two frames, so that game code polling once per frame sees Began as well as
    // Ended.
    Input::QueueTouchDown({10, 10});
    Input::QueueTouchUp();
    Input::QueueBackKey();
    pump.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape) == false) << "queued behind the touch's second edge";
    pump.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    pump.Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // One queued back key gives both edges: down in the second frame and up in this one. The up
    // edge lasts a single frame, as the next check shows.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    pump.Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

struct GestureCase {
    const char* name;
    // Offset from the widget's centre to the point where the finger is lifted.
    Vector2 release;
    double heldSeconds;
    std::string expected;
};

class Gestures : public CoreTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(Gestures, OnAWidget) {
    const GestureCase& c = GetParam();
    GameObject* canvas = GameObject::Create("canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    GameObject* fish = GameObject::Create("fish");
    fish->transform().SetParent(&canvas->transform(), false);
    fish->AddComponent<RectTransform>()->sizeDelta = {200, 200};
    fish->AddComponent<Image>(); // drawn: the touch lands on it as a widget
    auto* g = fish->AddComponent<TouchGesture>();
    // Both listeners append to one string, so a touch taken for a tap and a swipe at once would
    // show up as a mismatch.
    std::string seen;
    g->onTap.AddListener([&](Vector2) { seen += "tap"; });
    g->onSwipe.AddListener([&](SwipeDirection d, Vector2) { seen += "swipe " + EnumName(d); });
    const Vector2 centre = fish->GetComponent<RectTransform>()->ScreenRect().center();
    Input::QueueTouchDown(centre);
    pump.Frame();
    EXPECT_TRUE(g->isTouched());
    pump.Seconds(c.heldSeconds);
    // The move gets a frame of its own before the release, since QueueTouchUp carries no position.
    Input::QueueTouchMove(centre + c.release);
    pump.Frame();
    Input::QueueTouchUp();
    pump.Frame();
    EXPECT_EQ(seen, c.expected) << c.name;
    EXPECT_FALSE(g->isTouched());
}

// An offset of 3 counts as a tap, 30 as neither, and 90 or more as a swipe, so there is a dead
// zone between the two gestures. The larger axis decides the direction: (-120, 10) is Left and (5,
// 90) is Up. A touch held for a second yields nothing even though it did not move.
INSTANTIATE_TEST_SUITE_P(Cases, Gestures,
                         ::testing::Values(GestureCase{"tap", {3, 0}, 0.0, "tap"},
                                           GestureCase{"held too long", {0, 0}, 1.0, ""},
                                           GestureCase{"swipe left", {-120, 10}, 0.0, "swipe Left"},
                                           GestureCase{"swipe up", {5, 90}, 0.0, "swipe Up"},
                                           GestureCase{"moved a little", {30, 0}, 0.0, ""}),
                         CaseName());

TEST_F(MotionTest, GestureOnAWorldObjectSeenByTheMainCamera) {
    GameObject* cam = GameObject::Create("cam");
    // Without a canvas, the touch is matched to the object through the main camera, which is found
    // by this tag.
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    GameObject* fish = GameObject::Create("fish");
    // Straight ahead of the camera, which is left at its initial position and rotation.
    fish->transform().SetPosition({0, 0, 10});
    auto* g = fish->AddComponent<TouchGesture>();
    int taps = 0;
    g->onTap.AddListener([&](Vector2) { ++taps; });
    Input::QueueTouchDown({640, 360}); // the screen's centre: straight ahead
    Input::QueueTouchUp();
    pump.Frames(2);
    EXPECT_EQ(taps, 1);
    Input::QueueTouchDown({10, 10});
    Input::QueueTouchUp();
    // This touch in the corner misses the object, so the count stays at 1.
    pump.Frames(2);
    EXPECT_EQ(taps, 1);
}

TEST_F(MotionTest, TheMainCameraIsTheFirstMadeEnabledActiveTaggedOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Made before the others but without the tag, so it must not be chosen.
    GameObject* untagged = GameObject::Create("untagged");
    untagged->AddComponent<Camera>();
    GameObject* first = GameObject::Create("first");
    first->SetTag("MainCamera");
    auto* firstCam = first->AddComponent<Camera>();
    GameObject* second = GameObject::Create("second");
    second->SetTag("MainCamera");
    auto* secondCam = second->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), firstCam);

    firstCam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), secondCam);
    firstCam->SetEnabled(true);
    first->SetActive(false);
    EXPECT_EQ(Camera::main(), secondCam);
    // The first camera takes over again after being switched off and on, so creation order decides
    // and not the latest activation.
    first->SetActive(true);
    EXPECT_EQ(Camera::main(), firstCam);

    // A clone is made last; once the others are gone it is the main camera.
    GameObject* copy = Instantiate(*first);
    Destroy(first);
    Destroy(second);
    // Destroy is deferred, so a frame has to pass before the two originals are gone.
    pump.Frames(1);
    Camera* found = Camera::main();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(&found->gameObject(), copy);
}

TEST_F(MotionTest, ParticleEffectPlaysForItsDurationAndLifetime) {
    GameObject* go = GameObject::Create("splash");
    auto* p = go->AddComponent<ParticleSystem>();
    p->main.loop = false;
    p->main.duration = 1.0f;
    p->main.startLifetime = 0.5f;
    EXPECT_TRUE(p->isPlaying()) << "plays on awake";
    // Clearing removes the living particles too, so the effect is dead at once without waiting for
    // lifetimes.
    p->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(p->IsAlive());
    p->Play();
    // After 1.0 s emission has ended, but particles live for another 0.5 s and the effect still
    // counts as playing. Six more frames reach 1.6 s, past the last particle's end at 1.5 s.
    pump.Frames(10, kStep);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_FALSE(p->isEmitting());
    pump.Frames(6, kStep);
    EXPECT_FALSE(p->isPlaying());

    p->main.loop = true;
    p->Play();
    pump.Frames(30, kStep);
    EXPECT_TRUE(p->isPlaying());
    // A plain Stop ends emission and lets existing particles live out their 0.5 s. Unlike the
    // natural end above, isPlaying turns false immediately while IsAlive stays true.
    p->Stop();
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->IsAlive());
    pump.Frames(6, kStep);
    EXPECT_FALSE(p->IsAlive());
}

TEST_F(MotionTest, CameraRigSwitchMotorGoesThroughTheNamedTransitionOrAtOnce) {
    GameObject* rigObject = GameObject::Create("rig");
    auto* rig = rigObject->AddComponent<CameraRig>();
    rig->motors.resize(3);
    rig->motors[0].offset = {0, 0, 0};
    rig->motors[1].offset = {0, 0, 10};
    rig->motors[2].name = "Mover";
    rig->motors[2].kind = CameraMotor::Kind::Transition;
    // One frame with motor 0 active places the rig at its offset before any switch.
    pump.Frame(kStep);

    // The transition motor becomes the active one for 0.5 s and moves the rig from the previous
    // motor to motor 1. After 0.25 s z is halfway from 0 to 10; at the end the rig activates motor
    // 1 by itself.
    rig->SwitchMotor(1, "Mover", 0.5f);
    EXPECT_EQ(rig->activeMotorIndex(), 2);
    EXPECT_EQ(rig->Motor(2).startIndex, 0) << "from the motor that was active";
    pump.Frame(0.25);
    EXPECT_NEAR(rigObject->transform().position().z, 5.0f, 1e-4f);
    pump.Frame(0.25);
    EXPECT_EQ(rig->activeMotorIndex(), 1);

    rig->SwitchMotor(0, "", 0.5f);
    EXPECT_EQ(rig->activeMotorIndex(), 0) << "no transition named: at once";
    rig->SwitchMotor(1, "NoSuchMotor", 0.5f);
    EXPECT_EQ(rig->activeMotorIndex(), 1) << "an unknown transition: at once";
    EXPECT_FALSE(rig->inTransition());
}

TEST_F(MotionTest, CameraRigSwitchesMotorsSmoothlyAndShakes) {
    GameObject* rigObject = GameObject::Create("rig");
    GameObject* camObject = GameObject::Create("camera");
    // The camera is a child of the rig: motors move the rig object, while the shake further down
    // displaces the camera's local position.
    camObject->transform().SetParent(&rigObject->transform(), false);
    auto* cam = camObject->AddComponent<Camera>();
    auto* rig = rigObject->AddComponent<CameraRig>();
    rig->motors.resize(3);
    rig->motors[0].offset = {0, 1, 0};
    rig->motors[1].offset = {0, 1, 10};
    rig->motors[2].name = "SmouthMover";
    rig->motors[2].kind = CameraMotor::Kind::Transition;
    rig->targetFieldOfView = 70;
    pump.Frame(kStep);
    EXPECT_EQ(rigObject->transform().position(), Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(cam->fieldOfView, 70.0f);

    const int mover = rig->FindMotor("SmouthMover");
    ASSERT_EQ(mover, 2);
    // Here the transition is set up by hand, with start, end and duration, and started through
    // SetActiveMotor instead of SwitchMotor.
    rig->Motor(mover).startIndex = 0;
    rig->Motor(mover).endIndex = 1;
    rig->Motor(mover).transitionTime = 0.5f;
    rig->SetActiveMotor(mover);
    pump.Frame(0.25);
    EXPECT_NEAR(rigObject->transform().position().z, 5.0f, 1e-4f);
    pump.Frame(0.25);
    EXPECT_EQ(rig->activeMotorIndex(), 1);
    EXPECT_NEAR(rigObject->transform().position().z, 10.0f, 1e-4f);
    // There are three motors, so valid indices run from 0 to 2.
    EXPECT_THROW(rig->SetActiveMotor(7), std::out_of_range);

    rig->Shake(0.1f, 1.0f, 0.5f, 0.4f);
    float most = 0;
    for (int i = 0; i < 3; ++i) {
        pump.Frame(kStep);
        most = std::max(most, std::fabs(camObject->transform().localPosition().x));
        // The y offset may not exceed the shake's range times its y strength, 0.1 * 0.5 = 0.05.
        EXPECT_LE(std::fabs(camObject->transform().localPosition().y), 0.05f + 1e-5f);
    }
    EXPECT_GT(most, 0.0f);
    // The fourth frame completes the 0.4 s, and the camera must return exactly to its resting
    // position.
    pump.Frame(kStep);
    EXPECT_FALSE(rig->isShaking());
    EXPECT_EQ(camObject->transform().localPosition(), Vector3(0, 0, 0));
}

TEST_F(MotionTest, LinePoints) {
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {1, 2, 3});
    EXPECT_EQ(line->GetPosition(1), Vector3(1, 2, 3));
    // With a count of 2 the last valid index is 1; writing beyond it throws and does not grow the
    // line.
    EXPECT_THROW(line->SetPosition(2, {}), std::out_of_range);
    // Setting the whole list replaces the old points and takes the count from it.
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(line->positionCount(), 3);
}

} // namespace

namespace {

TEST_F(MotionTest, TweenAnimationsRestartById) {
    GameObject* panel = GameObject::Create("bottom");
    auto* slideIn = panel->AddComponent<TweenAnimation>();
    slideIn->animationType = TweenAnimation::Kind::LocalMove;
    slideIn->endValueV3 = {0, 0, 0};
    slideIn->duration = 0.2f;
    slideIn->easeType = Ease::Linear;
    slideIn->id = "SlideIn";
    // Off, so that the two animations do not fight over the panel's position when the first frame
    // runs.
    slideIn->autoPlay = false;
    // The tween must outlive its completion, or it could not be restarted by id later.
    slideIn->autoKill = false;
    auto* slideOut = panel->AddComponent<TweenAnimation>(*slideIn);
    // Everything not set again here, such as the duration and both switches above, comes from
    // slideIn.
    slideOut->endValueV3 = {0, -300, 0};
    slideOut->id = "SlideOut";
    EXPECT_EQ(slideOut->tween(), nullptr) << "a copy carries the settings, not the tween";
    int done = 0;
    slideOut->onComplete.AddListener([&] { ++done; });
    pump.Frame(kStep);
    EXPECT_EQ(panel->transform().localPosition(), Vector3(0, 0, 0)) << "not played on its own";

    slideOut->DORestartById("SlideOut");
    // Two frames of 0.1 s cover the 0.2 s duration, so the slide is complete and its listener has
    // run once.
    pump.Frames(2, kStep);
    EXPECT_NEAR(panel->transform().localPosition().y, -300.0f, 1e-3f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(slideOut->IsPlaying());
    slideIn->DORestartById("SlideIn");
    EXPECT_TRUE(slideIn->IsPlaying());
    pump.Frames(2, kStep);
    EXPECT_NEAR(panel->transform().localPosition().y, 0.0f, 1e-3f);
}

} // namespace

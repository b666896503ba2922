// The lobby camera: its shake curve, the field-of-view easing and the
// position shake of the main camera.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/motion/Camera.h"
#include "engine/motion/CameraRig.h"
#include "lobby/QX_CameraLobby.h"
#include "tests/engine/CoreFixture.h"

using engine::AnimationCurve;
using engine::Keyframe;
using Skerry::QX_CameraLobby;

namespace {

// Tests the curve that shapes the lobby camera's shake, then the camera component itself on a
// small rig. LobbyCameraTest builds a tagged main camera under a rig with three motors, and
// MakeLobbyCamera wakes a QX_CameraLobby that finds that rig. From there the tests either pump
// frames, for the field of view and the motor changes, or call UpdateTargetShake with a time step
// of their own. Results are read from the rig and the camera's transform.
TEST(AnimationCurveTest, HermitePiecesHoldTheEndsAndPassThroughKeys) {
    AnimationCurve empty;
    // A curve without keys answers 0 at any time instead of reaching for a key.
    EXPECT_EQ(empty.Evaluate(0.3f), 0.0f);

    // The line climbs 2 per unit of time, so 0.5 gives 1. Before the first key and after the last,
    // the end values 0 and 4 hold.
    auto line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(line.Evaluate(0.5f), 1.0f, 1e-5f);
    EXPECT_NEAR(line.Evaluate(-1.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(line.Evaluate(3.0f), 4.0f, 1e-6f);

    auto swell = AnimationCurve::Linear(0, 0, 1, 0);
    // AddKey returns the position the key takes in time order, here between the two ends, or -1
    // when that time is taken.
    EXPECT_EQ(swell.AddKey(0.5f, 1.0f), 1);
    EXPECT_EQ(swell.AddKey(0.5f, 7.0f), -1); // a key already there stays
    EXPECT_NEAR(swell.Evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(swell.Evaluate(0.25f), 0.5f, 1e-5f); // flat slopes: the smooth step's middle
    EXPECT_NEAR(swell.Evaluate(0.75f), 0.5f, 1e-5f);

    // Keys handed over out of order are sorted by time, so the one at 0 comes first.
    AnimationCurve unordered({Keyframe(1, 3), Keyframe(0, 1)});
    EXPECT_EQ(unordered.keys().front().time, 0.0f);
}

class LobbyCameraTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        rigObject = engine::GameObject::Create("rig");
        auto* camObject = engine::GameObject::Create("Main Camera");
        camObject->SetTag("MainCamera");
        camObject->transform().SetParent(&rigObject->transform(), false);
        cam = camObject->AddComponent<engine::Camera>();
        rig = rigObject->AddComponent<engine::CameraRig>();
        // Motors 0 and 1 are the two places to move between; motor 2 is the transition that
        // carries the rig from one to the other.
        rig->motors.resize(3);
        rig->motors[1].offset = {0, 0, 10};
        rig->motors[2].name = "SmouthMover";
        rig->motors[2].kind = engine::CameraMotor::Kind::Transition;
    }
    QX_CameraLobby* MakeLobbyCamera(const AnimationCurve* curve = nullptr) {
        auto* go = engine::GameObject::Create("lobby camera");
        // The scene's curve is set before the component wakes.
        go->SetActive(false);
        // On an inactive object the component does not wake yet, which leaves room to set the
        // curve. With a null curve it wakes with its own flat one.
        auto* c = go->AddComponent<QX_CameraLobby>();
        if (curve) c->ShakeStrength = *curve;
        go->SetActive(true);
        return c;
    }
    engine::GameObject* rigObject = nullptr;
    engine::Camera* cam = nullptr;
    engine::CameraRig* rig = nullptr;
};

TEST_F(LobbyCameraTest, CreationFindsTheRigAndGivesOnlyAFlatCurveItsSwell) {
    auto* flat = MakeLobbyCamera();
    EXPECT_EQ(flat->GetCameraController(), rig);
    EXPECT_EQ(QX_CameraLobby::Instance(), flat);
    ASSERT_EQ(flat->ShakeStrength.length(), 3);
    EXPECT_EQ(flat->ShakeStrength.keys()[1].time, 0.5f);
    EXPECT_EQ(flat->ShakeStrength.keys()[1].value, 1.0f);

    // A curve that already rises is left alone: it keeps its two keys and gets none in the middle.
    const auto rising = AnimationCurve::Linear(0, 0, 1, 1);
    auto* scene = MakeLobbyCamera(&rising);
    EXPECT_EQ(scene->ShakeStrength.length(), 2);

    // Immediate destruction needs no frame, so the very next Instance call has to notice that the
    // old component is gone.
    engine::DestroyImmediate(&flat->gameObject());
    EXPECT_EQ(QX_CameraLobby::Instance(), scene); // looked up again once gone
}

TEST_F(LobbyCameraTest, EasingRunsOnlyWhileSwitchedOnAndSettlesOnItsBounds) {
    auto* lobby = MakeLobbyCamera();
    // The two values differ on purpose: while easing is off, neither may be copied to the other.
    rig->targetFieldOfView = 42.0f;
    lobby->fightingFov = 65.0f;
    pump.Frame(0.2);
    EXPECT_EQ(rig->targetFieldOfView, 42.0f);
    EXPECT_EQ(lobby->fightingFov, 65.0f);

    lobby->SetIsActiveFightingFov(true);
    lobby->SetIsUpFightingFov(true);
    // 0.2 s at 5 per second adds 1, taking 65 to 66; the 20 frames after it are far more than the
    // 4 still missing to 70.
    pump.Frame(0.2); // 5 per second
    EXPECT_NEAR(lobby->fightingFov, 66.0f, 1e-4f);
    for (int i = 0; i < 20; ++i) pump.Frame(0.2);
    // It may pass the bound by one step, then sits on it.
    EXPECT_EQ(lobby->fightingFov, 70.0f);
    EXPECT_EQ(rig->targetFieldOfView, 70.0f);

    lobby->SetIsUpFightingFov(false);
    // 0.2 s at 10 per second takes off 2, so 70 becomes 68 and the lower bound of 60 is four more
    // steps away.
    pump.Frame(0.2); // 10 per second
    EXPECT_NEAR(lobby->fightingFov, 68.0f, 1e-4f);
    for (int i = 0; i < 20; ++i) pump.Frame(0.2);
    EXPECT_EQ(lobby->fightingFov, 60.0f);
    EXPECT_EQ(rig->targetFieldOfView, 60.0f);

    lobby->SetIsUpFightingFov(true);
    // The reset is called while both switches are on, so it has to clear them itself, and the
    // rig's target stays at 60.
    lobby->InitFightingFov();
    EXPECT_FALSE(lobby->isActiveFightingFov);
    EXPECT_FALSE(lobby->isUpFightingFov);
    EXPECT_EQ(rig->targetFieldOfView, 60.0f);
}

TEST_F(LobbyCameraTest, PositionShakeFollowsTheCurveAndReturnsToTheOrigin) {
    auto* lobby = MakeLobbyCamera();
    lobby->UpdateTargetShake(0.1f); // none running
    EXPECT_EQ(cam->transform().localPosition(), engine::Vector3(0, 0, 0));

    lobby->SetTargetShake(0.2f, 1.0f, 0.5f, 1.0f);
    // Seeding with the same number before and after replays the two draws, first x, then y. Each
    // draw from 0 to 1 is stretched to -1 to 1 and scaled: 0.75 would give 0.5 * 0.2 = 0.1 on x
    // and half that on y.
    engine::Random::InitState(7);
    lobby->UpdateTargetShake(0.5f); // the swell's top: s = 1
    engine::Random::InitState(7);
    const float u = engine::Random::value(), v = engine::Random::value();
    const auto p = cam->transform().localPosition();
    EXPECT_NEAR(p.x, (2 * u - 1) * 0.2f, 1e-5f);
    EXPECT_NEAR(p.y, (2 * v - 1) * 0.2f * 0.5f, 1e-5f);
    EXPECT_EQ(p.z, 0.0f);

    // 0.5 + 0.6 = 1.1 s passes the shake's length of 1 s. The end must clear both timers and put
    // the camera back at the origin.
    lobby->UpdateTargetShake(0.6f);
    EXPECT_EQ(lobby->mShakeDuration, 0.0f);
    EXPECT_EQ(lobby->mShakeElapsed, 0.0f);
    EXPECT_EQ(cam->transform().localPosition(), engine::Vector3(0, 0, 0));
}

TEST_F(LobbyCameraTest, MotorSwitchesGoThroughTheSmoothMover) {
    auto* lobby = MakeLobbyCamera();
    // A smooth change switches on motor 2 first, running from motor 0 to motor 1; after two frames
    // of 0.25 s the 0.5 s are over and motor 1 takes over.
    lobby->CameraControllerMotos(1, true, 0.5f);
    EXPECT_TRUE(lobby->IsActiveCameraControllerMotos(2));
    EXPECT_EQ(rig->Motor(2).startIndex, 0);
    EXPECT_EQ(rig->Motor(2).endIndex, 1);
    pump.Frame(0.25);
    pump.Frame(0.25);
    EXPECT_TRUE(lobby->IsActiveCameraControllerMotos(1));
    // Without smoothing the motor changes within the call, so no frame is pumped before the check.
    lobby->CameraControllerMotos(0, false, 0.0f);
    EXPECT_TRUE(lobby->IsActiveCameraControllerMotos(0));

    // Still time does not stop the lobby's shake.
    eng().SetTimeScale(0.0f);
    lobby->CameraControllerShake(0.1f, 1.0f);
    EXPECT_TRUE(rig->isShaking());
}

} // namespace

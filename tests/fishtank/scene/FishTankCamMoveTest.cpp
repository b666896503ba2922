// The tank camera: the range worked out once from the plane, and the drag
// of enjoy mode (its first frame the baseline, 1 unit per -60 px, clamped,
// nothing outside enjoy mode or on the release frame).
#include "fishtank/scene/FishTankCamMove.h"

#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Statics.h"
#include "engine/Transform.h"
#include "engine/motion/Camera.h"
#include "engine/reactive/MessageBroker.h"
#include "framework/screens/DisposableManager.h"
#include "testing/FramePump.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Rivercast::FishTankCamMove;

// With the plane 10 in front of a camera of 90 degrees and aspect 2 the view
// at the plane is 20 high and 40 wide.
constexpr float kViewHeight = 20.0f;
constexpr float kViewWidth = 40.0f;

class FishTankCamMoveTest : public ::testing::Test {
protected:
    ~FishTankCamMoveTest() override { engine::Statics::ResetAll(); }

    // A camera at the origin looking along z, its mover beside it, and the
    // plane (when a scale is given) 10 in front.
    void Build(std::optional<Vector3> planeScale, float moveValue = FishTankCamMove::kDefaultMoveValue) {
        GameObject* rig = GameObject::Create("FishTankCamera");
        camera = rig->AddComponent<engine::Camera>();
        camera->fieldOfView = 90.0f;
        camera->SetAspect(2.0f);
        if (planeScale) {
            plane = &GameObject::Create("Background")->transform();
            plane->SetPosition(Vector3(0.0f, 0.0f, 10.0f));
            plane->SetLocalScale(*planeScale);
        }
        mover = rig->AddComponent<FishTankCamMove>();
        mover->_targetCamera = camera.get();
        mover->_planeTransform = plane;
        mover->moveValue = moveValue;
        pump.Frame(); // Start
    }

    void Enjoy(bool on) { engine::MessageBroker::Default().Publish(FishTankCamMove::ChangeEnjoyMessage{on}); }

    // A mouse drag from x0 by `step` pixels a frame for `frames` frames, then
    // the release; the tween is given time to arrive.
    void Drag(float x0, float step, int frames, bool release = true) {
        engine::Input::QueueMouseDown(Vector2(x0, 300.0f));
        pump.Frame();
        for (int i = 1; i <= frames; ++i) {
            engine::Input::QueueMouseMove(Vector2(x0 + step * i, 300.0f));
            pump.Frame();
        }
        if (release) {
            engine::Input::QueueMouseUp();
            pump.Frame();
        }
        pump.Seconds(1.0);
    }

    float CameraX() const { return camera->transform().localPosition().x; }

    testing::FramePump pump;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Transform> plane;
    engine::Ref<FishTankCamMove> mover;
};

TEST_F(FishTankCamMoveTest, TheRangeIsWorkedOutOnceAtStartFromThePlane) {
    const struct {
        const char* name;
        std::optional<Vector3> planeScale;
        float moveValue;
        Vector3 planeAfter;
    } cases[] = {
        {"a plane wider than the view", Vector3(60.0f, 30.0f, 1.0f), 10.0f, Vector3(60.0f, 30.0f, 1.0f)},
        {"a plane narrower than the view", Vector3(30.0f, 30.0f, 1.0f), 0.0f, Vector3(kViewWidth, kViewHeight, 1.0f)},
        {"a plane lower than the view", Vector3(60.0f, 10.0f, 1.0f), 0.0f, Vector3(kViewWidth, kViewHeight, 1.0f)},
        {"no plane", std::nullopt, FishTankCamMove::kDefaultMoveValue, Vector3::zero()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Statics::ResetAll();
        pump.Frame();
        plane.reset();
        Build(c.planeScale);
        EXPECT_NEAR(mover->moveValue, c.moveValue, 1e-3f);
        if (c.planeScale) {
            EXPECT_NEAR(plane->localScale().x, c.planeAfter.x, 1e-3f);
            EXPECT_NEAR(plane->localScale().y, c.planeAfter.y, 1e-3f);
        }
    }
}

TEST_F(FishTankCamMoveTest, ALaterPlaneIsStoredButTheRangeStays) {
    Build(std::nullopt);
    auto* wide = &GameObject::Create("Background")->transform();
    wide->SetPosition(Vector3(0.0f, 0.0f, 10.0f));
    wide->SetLocalScale(Vector3(100.0f, 50.0f, 1.0f));
    engine::MessageBroker::Default().Publish(FishTankCamMove::ChangePlaneMessage{wide});
    EXPECT_EQ(mover->_planeTransform.get(), wide);
    EXPECT_FLOAT_EQ(mover->moveValue, FishTankCamMove::kDefaultMoveValue);
}

TEST_F(FishTankCamMoveTest, DraggingInEnjoyModeMovesTheCameraAgainstTheFinger) {
    const struct {
        const char* name;
        bool enjoy;
        float moveValue;
        float step;
        float expectedX;
    } cases[] = {
        {"600 px left with room", true, 20.0f, -60.0f, 10.0f},
        {"600 px right with room", true, 20.0f, 60.0f, -10.0f},
        {"600 px left, clamped to the default range", true, FishTankCamMove::kDefaultMoveValue, -60.0f, 6.9f},
        {"600 px left outside enjoy mode", false, 20.0f, -60.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Statics::ResetAll();
        pump.Frame();
        plane.reset();
        Build(std::nullopt, c.moveValue);
        Enjoy(c.enjoy);
        Drag(800.0f, c.step, 10);
        EXPECT_NEAR(mover->m_fWatchPosValue, c.expectedX, 1e-3f);
        EXPECT_NEAR(CameraX(), c.expectedX, 1e-3f);
    }
}

TEST_F(FishTankCamMoveTest, TheFirstFrameSetsTheBaselineAndTheReleaseFrameMovesNothing) {
    Build(std::nullopt, 100.0f);
    Enjoy(true);
    // A press far from the last drag's end counts from where it went down.
    engine::Input::QueueMouseDown(Vector2(1000.0f, 0.0f));
    pump.Frame();
    EXPECT_FLOAT_EQ(mover->m_fWatchPosValue, 0.0f);
    EXPECT_FLOAT_EQ(mover->m_fDeltaTouch, 1000.0f);
    engine::Input::QueueMouseMove(Vector2(940.0f, 0.0f));
    pump.Frame();
    EXPECT_FLOAT_EQ(mover->m_fWatchPosValue, 1.0f);
    // The release frame's position is not read.
    engine::Input::QueueMouseMove(Vector2(0.0f, 0.0f));
    engine::Input::QueueMouseUp();
    pump.Frame();
    EXPECT_FLOAT_EQ(mover->m_fWatchPosValue, 1.0f);
    EXPECT_FALSE(mover->m_flagOnTouch);
}

TEST_F(FishTankCamMoveTest, ATouchDragsLikeTheMouse) {
    Build(std::nullopt, 100.0f);
    Enjoy(true);
    engine::Input::QueueTouchDown(Vector2(500.0f, 0.0f));
    pump.Frame();
    engine::Input::QueueTouchMove(Vector2(380.0f, 0.0f));
    pump.Frame();
    EXPECT_FLOAT_EQ(mover->m_fWatchPosValue, 2.0f);
}

TEST_F(FishTankCamMoveTest, EndingEnjoyModeMidDragStopsTheCameraWhereItIs) {
    Build(std::nullopt, 100.0f);
    Enjoy(true);
    Drag(800.0f, -60.0f, 5, /*release=*/false);
    EXPECT_NEAR(CameraX(), 5.0f, 1e-3f);
    Enjoy(false);
    for (int i = 6; i <= 10; ++i) {
        engine::Input::QueueMouseMove(Vector2(800.0f - 60.0f * i, 300.0f));
        pump.Frame();
    }
    pump.Seconds(1.0);
    EXPECT_NEAR(CameraX(), 5.0f, 1e-3f);
    // Back in enjoy mode with the button still held: no jump from the
    // stale baseline, the drag waits for a new press.
    Enjoy(true);
    engine::Input::QueueMouseMove(Vector2(0.0f, 300.0f));
    pump.Frame();
    pump.Seconds(1.0);
    EXPECT_NEAR(CameraX(), 5.0f, 1e-3f);
}

TEST_F(FishTankCamMoveTest, TheSubscriptionsDieWithTheMover) {
    Build(std::nullopt);
    const FishTankCamMove* raw = mover.get();
    EXPECT_EQ(Skerry::DisposableManager::Count(raw), 2);
    engine::DestroyImmediate(&mover->gameObject());
    EXPECT_EQ(Skerry::DisposableManager::Count(raw), 0);
    Enjoy(true); // nobody listens; nothing breaks
}

} // namespace

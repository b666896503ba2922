// The fish's sideways limit: the cone's edge markers and which side of it a
// position lies on.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/motion/LineRenderer.h"
#include "fishing/FishMoveDatumPoint.h"
#include "testing/FramePump.h"

namespace {

using Rivercast::FishMoveDatumPoint;

class FishMoveDatumPointTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Engine::Reset(); }

    testing::FramePump pump; // a fresh engine on the virtual clock

    // The angle is measured from the middle to one side: at 45 the edge runs where x equals z. A
    // new cone stands at the origin looking along +z, so positions need no conversion until a test
    // moves it.
    FishMoveDatumPoint* MakeCone(int angle) {
        auto* object = engine::GameObject::Create("FishMoveDatumPoint");
        auto* cone = object->AddComponent<FishMoveDatumPoint>();
        cone->limitFishMoveAngle = angle;
        return cone;
    }
};

TEST_F(FishMoveDatumPointTest, TheSideOfTheCone) {
    struct Case {
        int angle;
        engine::Vector3 position;
        int expected;
    };
    // The two rows behind the cone guard the sign of z. From the ratio alone, 1 across to 10 back
    // looks like 5.7 degrees and would pass as inside, while the true angle from the front is
    // about 174.
    const Case cases[] = {
        {20, {0, 0, 100}, 0},      // straight ahead
        {20, {-10, 0, 100}, 0},    // inside on the left
        {20, {37, 0, 100}, 1},     // 20.3 degrees right
        {20, {-37, 0, 100}, -1},   // 20.3 degrees left
        {45, {100, 0, 100}, 0},    // exactly on the edge is inside
        {45, {-100, 0, 100}, 0},
        {20, {1, 0, -10}, 1},      // behind: beyond 90 degrees, outside
        {20, {-1, 0, -10}, -1},
        {10, {20, 0, 100}, 1},     // 11.3 degrees against 10
        {30, {20, 0, 100}, 0},
    };
    for (const auto& c : cases) {
        // No frame is pumped before the question is asked, so the answer depends only on the
        // angle, the cone's transform and the position.
        auto* cone = MakeCone(c.angle);
        EXPECT_EQ(cone->CheckLimitPos(c.position), c.expected)
            << c.angle << " at " << c.position.x << "," << c.position.z;
    }
}

TEST_F(FishMoveDatumPointTest, TheTestIsInTheConesOwnSpace) {
    auto* cone = MakeCone(20);
    // With the cone moved to x = 50, the world's x = 0 lies 50 to its left at 100 ahead. That is
    // 26.6 degrees against a limit of 20, so the result is -1.
    cone->transform().SetPosition({50, 0, 0});
    EXPECT_EQ(cone->CheckLimitPos(50, 0, 100), 0);
    EXPECT_EQ(cone->CheckLimitPos(0, 0, 100), -1);
    cone->transform().SetLocalEulerAngles({0, 90, 0}); // looking along +x
    // After the turn this point is 100 straight ahead. Without the rotation it would lie 90
    // degrees to the right and be outside.
    EXPECT_EQ(cone->CheckLimitPos(150, 0, 0), 0);
}

TEST_F(FishMoveDatumPointTest, MarkersSitAtTheAnglesOffsetAndTheLinesFollowThem) {
    // The offsets lie close to the edge at a depth of 400: 400 x tan 10 is 70.5 and the marker
    // stands at 70. They are fixed per angle and not computed, so 12 degrees, which has no entry,
    // gives 0.
    const std::pair<int, float> offsets[] = {{10, 70}, {15, 107}, {20, 146}, {25, 187}, {30, 230}, {12, 0}};
    for (const auto& [angle, offset] : offsets) {
        auto* cone = MakeCone(angle);
        auto* left = engine::GameObject::Create("targetL");
        auto* right = engine::GameObject::Create("targetR");
        cone->targetL = &left->transform();
        cone->targetR = &right->transform();
        auto* lineL = engine::GameObject::Create("lineL")->AddComponent<engine::LineRenderer>();
        auto* lineR = engine::GameObject::Create("lineR")->AddComponent<engine::LineRenderer>();
        // Only the left line is given its two points here, yet both must have their second point
        // on the marker after the frame.
        lineL->SetPositionCount(2);
        cone->lineL = lineL;
        cone->lineR = lineR;
        cone->isShowLimitLine = true;
        // Markers and lines are placed during this frame, so the angle, the targets, the lines and
        // the switch must all be set before it.
        pump.Frames(1);
        EXPECT_FLOAT_EQ(left->transform().position().x, -offset) << angle;
        EXPECT_FLOAT_EQ(right->transform().position().x, offset) << angle;
        EXPECT_FLOAT_EQ(right->transform().position().z, 400.0f);
        EXPECT_FLOAT_EQ(lineL->GetPosition(1).x, -offset);
        EXPECT_FLOAT_EQ(lineR->GetPosition(1).x, offset);
    }
}

} // namespace

// The roaming of a school: members stay in the roaming sphere, keep moving,
// turn no faster than the turn speed, part when too close, and the same seed
// gives the same swim.
#include "engine/motion/SchoolMotion.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Statics.h"
#include "engine/Transform.h"
#include "testing/FramePump.h"

namespace {

using engine::GameObject;
using engine::SchoolMotion;
using engine::Vector3;

// The seed is set before the component is made, so its random choices repeat from run to run. The
// school's centre lies away from the world origin, so a bound measured from the origin instead of
// the centre would fail.
class SchoolMotionTest : public ::testing::Test {
protected:
    SchoolMotionTest() {
        engine::Random::InitState(7);
        GameObject* centre = GameObject::Create("School");
        centre->transform().SetPosition(Vector3(10.0f, 2.0f, -4.0f));
        motion = centre->AddComponent<SchoolMotion>();
    }
    // This body runs before pump and motion are destroyed, so both still exist while the engine's
    // state is reset.
    ~SchoolMotionTest() override { engine::Statics::ResetAll(); }

    // No position is set here: AddMember has to place each member, and the roaming test checks
    // that it starts inside the area. The raw pointers are good only as long as the objects live.
    std::vector<engine::Transform*> AddMembers(int count) {
        std::vector<engine::Transform*> members;
        for (int i = 0; i < count; ++i) {
            auto* t = &GameObject::Create("m" + std::to_string(i))->transform();
            motion->AddMember(*t);
            members.push_back(t);
        }
        return members;
    }

    testing::FramePump pump;
    engine::Ref<SchoolMotion> motion;
};

TEST_F(SchoolMotionTest, MembersKeepSwimmingInsideTheRoamingArea) {
    motion->settings.avoidDistance = 0.0f; // no pushing: the sphere alone bounds them
    const auto members = AddMembers(12);
    std::vector<Vector3> start;
    for (auto* t : members) {
        EXPECT_TRUE(motion->InRoamingArea(t->position()));
        start.push_back(t->position());
    }
    // 1800 steps of a thirtieth of a second make one minute of swimming.
    for (int frame = 0; frame < 30 * 60; ++frame) {
        motion->Step(1.0f / 30.0f);
        for (auto* t : members) {
            const Vector3 d = t->position() - motion->transform().position();
            // The area may be stretched by axis, so r holds one radius for each. A point is inside
            // when the squares of d / r add up to at most 1. The factor 1.0001 leaves room for
            // rounding at the edge.
            const Vector3 r = motion->settings.roamingScale * (motion->settings.roamingRadius * 1.0001f);
            ASSERT_LE((d.x / r.x) * (d.x / r.x) + (d.y / r.y) * (d.y / r.y) + (d.z / r.z) * (d.z / r.z), 1.0f)
                << "frame " << frame;
            EXPECT_TRUE(motion->InRoamingArea(motion->WaypointOf(*t)));
        }
    }
    for (std::size_t i = 0; i < members.size(); ++i)
        EXPECT_GT(Vector3::Distance(members[i]->position(), start[i]), 0.01f);
}

TEST_F(SchoolMotionTest, AMemberTurnsNoFasterThanTheTurnSpeed) {
    // 90 degrees a second over a step of 0.1 seconds allows 9 degrees, and 0.01 more is left for
    // rounding.
    motion->settings.turnSpeed = 90.0f;
    auto* t = AddMembers(1).front();
    for (int frame = 0; frame < 300; ++frame) {
        const auto before = t->rotation();
        motion->Step(0.1f);
        EXPECT_LE(engine::Quaternion::Angle(before, t->rotation()), 9.0f + 0.01f);
    }
}

TEST_F(SchoolMotionTest, MembersTooCloseArePushedApart) {
    motion->settings.minSpeed = motion->settings.maxSpeed = 0.0f; // only the push moves them
    motion->settings.avoidDistance = 0.5f;
    auto members = AddMembers(2);
    // The positions are set after AddMembers, since adding a member places it. The two start 0.1
    // apart, well under the 0.5 they must reach within six seconds.
    members[0]->SetPosition(Vector3(10.0f, 2.0f, -4.0f));
    members[1]->SetPosition(Vector3(10.1f, 2.0f, -4.0f));
    for (int frame = 0; frame < 60; ++frame) motion->Step(0.1f);
    EXPECT_GE(Vector3::Distance(members[0]->position(), members[1]->position()), 0.5f);
}

TEST_F(SchoolMotionTest, TheSameSeedSwimsTheSameAndGoneMembersAreDropped) {
    // The seed is set again before the members are added, so that both their placing and their
    // swimming draw the same numbers. End positions are copied out before the objects are
    // destroyed.
    const auto run = [&] {
        engine::Random::InitState(99);
        motion->ClearMembers();
        auto members = AddMembers(3);
        for (int frame = 0; frame < 100; ++frame) motion->Step(1.0f / 30.0f);
        std::vector<Vector3> end;
        for (auto* t : members) end.push_back(t->position());
        for (auto* t : members) engine::DestroyImmediate(&t->gameObject());
        return end;
    };
    const auto first = run();
    const auto second = run();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]);
    // The second run destroyed its objects without taking them off the school, so this step meets
    // only dead members and must drop them rather than move them.
    motion->Step(0.1f);
    EXPECT_EQ(motion->memberCount(), 0u);
}

TEST_F(SchoolMotionTest, FramesMoveTheMembers) {
    auto* t = AddMembers(1).front();
    const Vector3 start = t->position();
    // Nothing calls Step here, unlike in the other tests, so the movement shows that the component
    // is driven by the engine's own frames.
    pump.Seconds(1.0);
    EXPECT_GT(Vector3::Distance(start, t->position()), 0.3f);
}

} // namespace

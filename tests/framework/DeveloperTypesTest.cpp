// The developers' test types: records with their start values and a
// component that leaves its object alone.
#include "framework/TestClass.h"
#include "framework/TestCompression.h"
#include "framework/TestInfo.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "testing/FramePump.h"

#include <gtest/gtest.h>

namespace {

// Builds each record with its defaults and compares the fields with literals, then lets a
// component live on an object for ten frames and checks that the object's active flag, children
// and position are as expected.
TEST(DeveloperTypes, TheRecordsStartEmptyButForTheThreeNumbers) {
    const TestInfo info;
    EXPECT_EQ(info.id, 0);
    EXPECT_EQ(info.gold, 0);
    EXPECT_TRUE(info.name.empty());
    const TestClass test;
    EXPECT_EQ(test.myArray, (std::array<int, 3>{1, 2, 3}));
    EXPECT_FALSE(test.go);
}

TEST(DeveloperTypes, TheCompressionTestDoesNothingAtCreationOrPerFrame) {
    testing::FramePump pump;
    engine::GameObject* object = engine::GameObject::Create("tester");
    object->AddComponent<TestCompression>();
    pump.Frames(10);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(object->transform().childCount(), 0);
    EXPECT_EQ(object->transform().localPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
    // Finding the component after the frames shows that it stayed attached, so the checks above
    // were not passed by a component that had removed itself.
    EXPECT_NE(object->GetComponent<TestCompression>(), nullptr);
}

} // namespace

// The room decoration's glow: the blend between its two colours goes back
// and forth over its length at its speed, and each frame sets both glow
// colours of its mesh's material.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/motion/MeshRenderer.h"
#include "partners/screens/PartnerRoomGlowAni.h"
#include "testing/FramePump.h"

namespace {

// The blend is time times speed, folded back at each end of the length and divided by it. With
// length 2 and speed 1, second 3 is one past the top, so it folds back to 1 of 2, which is 0.5.
TEST(PartnerRoomGlowAni, TheBlendGoesBackAndForthOverItsLength) {
    testing::FramePump pump;
    Rivercast::PartnerRoomGlowAni glow;
    glow.length = 2.0f;
    glow.speed = 1.0f;
    struct Case {
        double seconds;
        float blend;
    };
    for (const Case& c : {Case{0, 0.0f}, Case{1, 0.5f}, Case{2, 1.0f}, Case{3, 0.5f}, Case{4, 0.0f}, Case{5, 0.5f}})
        EXPECT_FLOAT_EQ(glow.BlendAt(c.seconds), c.blend) << c.seconds;
    glow.speed = 2.0f;
    EXPECT_FLOAT_EQ(glow.BlendAt(1.0), 1.0f) << "twice as fast";
    // The blend is a fraction of the length, so a length of zero needs its own answer, a plain 0
    // rather than the result of dividing by zero.
    glow.length = 0.0f;
    EXPECT_FLOAT_EQ(glow.BlendAt(1.0), 0.0f) << "no length: no glow";
}

TEST(PartnerRoomGlowAni, EachFrameSetsBothGlowColoursOfItsMaterial) {
    testing::FramePump pump;
    auto* go = engine::GameObject::Create("decoration");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->materials.push_back(std::make_shared<engine::Material>("glow"));
    auto* glow = go->AddComponent<Rivercast::PartnerRoomGlowAni>();
    glow->colorA = engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
    glow->colorB = engine::Color{1.0f, 0.5f, 0.0f, 1.0f};
    glow->length = 1.0f;
    pump.Frame();
    pump.Seconds(0.5);
    // The speed keeps its default here. Half a second over a length of 1 should be about half way
    // from colorA to colorB: red 0.5, green 0.25.
    const auto& material = *renderer->materials.front();
    const engine::Color mult = material.GetColor("_GlowColorMult");
    // The tolerances leave room for the extra frame; green's is the smaller because its range is
    // only half as wide.
    EXPECT_NEAR(mult.r, 0.5f, 0.05f);
    EXPECT_NEAR(mult.g, 0.25f, 0.03f);
    const engine::Color glowColor = material.GetColor("_GlowColor");
    EXPECT_FLOAT_EQ(glowColor.r, mult.r);
    EXPECT_FLOAT_EQ(glowColor.g, mult.g);
}

} // namespace

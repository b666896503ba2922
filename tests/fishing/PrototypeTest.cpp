// The keyboard fishing prototype on a small scene built in code: a player
// with a pole and a line start at the origin, a wide water surface, a main
// camera looking down over the water. The player aims with the mouse,
// releases F to cast and G to set the hook; what they see is the float, the
// fish, the hook target and the texts on screen, and the log lines.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/Transform.h"
#include "engine/motion/Camera.h"
#include "engine/motion/LineRenderer.h"
#include "engine/motion/Rigidbody.h"
#include "engine/ui/Text.h"
#include "fishing/scenery/VQ_Fishing.h"
#include "fishing/scenery/VQ_WaterProps.h"
#include "testing/CaughtLog.h"
#include "testing/FramePump.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr double kStep = 0.01; // one cast step a frame

class PrototypeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Statics::ResetAll();
        pump = std::make_unique<testing::FramePump>();
        engine::Device::SetScreen(1080, 1920, 420.0f);
        log.Catch();
        engine::SceneManager::Register("Prototype", 0, [](engine::Scene) {
            GameObject* camera = GameObject::Create("Main Camera");
            camera->SetTag("MainCamera");
            camera->transform().SetPosition(Vector3(0.0f, 40.0f, 17.0f));
            camera->transform().SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
            camera->AddComponent<engine::Camera>();
            GameObject* water = GameObject::Create("Water");
            water->transform().SetLocalScale(Vector3(200.0f, 1.0f, 200.0f));
            water->AddComponent<VQ_WaterProps>()->canBeFished = true;
            GameObject* player = GameObject::Create("Player");
            GameObject* pole = GameObject::Create("Pole");
            pole->transform().SetParent(&player->transform(), false);
            GameObject* lineStart = GameObject::Create("LineStart");
            lineStart->transform().SetParent(&pole->transform(), false);
            lineStart->transform().SetLocalPosition(Vector3(0.0f, 2.0f, 1.0f));
            auto* fishing = player->AddComponent<VQ_Fishing>();
            fishing->pole = pole;
            fishing->lineStart = &lineStart->transform();
            fishing->minFishingDistance = -1; // the prototype's own defaults: 7 to 28
        });
        engine::SceneManager::LoadScene("Prototype");
        pump->Frame(kStep);
        fishing = engine::FindObjectOfType<VQ_Fishing>();
        ASSERT_NE(fishing, nullptr);
    }
    void TearDown() override {
        engine::Log::SetSink(nullptr);
        engine::Statics::ResetAll();
    }

    void Aim(Vector3 world) {
        const Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        engine::Input::QueueMouseMove(engine::Vector2(screen.x, screen.y));
        pump->Frame(kStep);
    }
    void Release(engine::KeyCode key) {
        engine::Input::QueueKeyDown(key);
        pump->Frame(kStep);
        engine::Input::QueueKeyUp(key);
        pump->Frame(kStep);
    }
    void CastAt(float distance) {
        Aim(Vector3(0.0f, 0.0f, distance));
        Release(engine::KeyCode::F);
    }
    // The texts on screen now.
    static bool Shows(const std::string& text) {
        for (auto* widget : engine::FindObjectsOfType<engine::Text>())
            if (widget->text == text) return true;
        return false;
    }
    static GameObject* Float() { return GameObject::Find("Float"); }
    static GameObject* Fish() { return GameObject::Find("Fish"); }
    static GameObject* HookTarget() { return GameObject::Find(VQ_Fishing::kHookName); }
    bool Logged(const char* line) const { return log.Logged(engine::LogLevel::Info, line); }

    // A seed after which this cast's draws say that something bites (or not).
    static unsigned SeedWhere(bool bites, unsigned from = 1) {
        for (unsigned seed = from;; ++seed) {
            engine::Random::InitState(seed);
            engine::Random::Range(4, 7); // the jump height
            if ((engine::Random::value() > 0.1f) == bites) return seed;
        }
    }
    // Casts at 15 units with the draws of `seed`; frames of one step until
    // the fish is on (its step) or the cast ends (nullopt).
    std::optional<int> CastUntilTheBite(unsigned seed) {
        Aim(Vector3(0.0f, 0.0f, 15.0f));
        engine::Input::QueueKeyDown(engine::KeyCode::F);
        pump->Frame(kStep);
        engine::Random::InitState(seed);
        engine::Input::QueueKeyUp(engine::KeyCode::F);
        pump->Frame(kStep);
        for (int frame = 0; frame < 1200; ++frame) {
            if (fishing->fishOn) return fishing->castSteps();
            if (!Float() && !Fish()) return std::nullopt;
            pump->Frame(kStep);
        }
        return std::nullopt;
    }

    std::unique_ptr<testing::FramePump> pump;
    testing::CaughtLog log;
    VQ_Fishing* fishing = nullptr;
};

struct DistanceCase {
    float distance;
    bool cast;
    const char* logLine; // the refusal's, when refused
};

TEST_F(PrototypeTest, ACastIsTakenFromSevenToTwentyEightUnitsAway) {
    // 7 and 28 aimed a hair inside, as a pointer lands on a pixel.
    const DistanceCase cases[] = {{6.0f, false, VQ_Fishing::kTooNearLog},
                                  {7.001f, true, nullptr},
                                  {27.999f, true, nullptr},
                                  {29.0f, false, VQ_Fishing::kTooFarLog}};
    for (const DistanceCase& c : cases) {
        log.lines.clear();
        CastAt(c.distance);
        EXPECT_EQ(Float() != nullptr, c.cast) << c.distance;
        EXPECT_EQ(Shows(VQ_Fishing::kCastText), c.cast) << c.distance;
        if (c.logLine) { EXPECT_TRUE(Logged(c.logLine)) << c.distance; }
        if (Float()) {
            EXPECT_NEAR(Float()->transform().position().z, c.distance, 0.01f);
            EXPECT_NE(fishing->pole->GetComponent<engine::LineRenderer>(), nullptr) << "the line runs to the float";
        }
        pump->Seconds(3.0, kStep); // the text goes
        EXPECT_FALSE(Shows(VQ_Fishing::kCastText));
    }
}

TEST_F(PrototypeTest, ACastWhereNothingBitesEndsAfterAThousandSteps) {
    const unsigned seed = SeedWhere(false);
    EXPECT_EQ(CastUntilTheBite(seed), std::nullopt) << "nothing bites";
    EXPECT_EQ(fishing->castSteps(), VQ_Fishing::kStepBudget);
    EXPECT_EQ(Fish(), nullptr);
    EXPECT_TRUE(Shows(VQ_Fishing::kNoBiteText));
    EXPECT_EQ(Float(), nullptr) << "the cast's things are gone";
    EXPECT_EQ(fishing->pole->GetComponent<engine::LineRenderer>(), nullptr);
}

TEST_F(PrototypeTest, ABiteComesAtStep502To651AndTheFishJumpsAndFalls) {
    unsigned seed = 0;
    for (int cast = 0; cast < 5; ++cast) {
        seed = SeedWhere(true, seed + 1);
        const auto step = CastUntilTheBite(seed);
        ASSERT_TRUE(step) << "seed " << seed;
        EXPECT_GE(*step, 502) << "seed " << seed;
        EXPECT_LE(*step, 651) << "seed " << seed;
        ASSERT_NE(Fish(), nullptr);
        EXPECT_EQ(Float(), nullptr) << "the float became the fish";
        EXPECT_NE(HookTarget(), nullptr);
        EXPECT_TRUE(Shows(VQ_Fishing::kSetHookText));
        // Up, then down under gravity: the cast ends when the fish is back under water.
        ASSERT_TRUE(pump->Until([&] { return Fish() && Fish()->GetComponent<engine::Rigidbody>(); }, 1000, kStep));
        EXPECT_EQ(HookTarget(), nullptr) << "the hook target goes when the jump ends";
        ASSERT_TRUE(pump->Until([&] { return Fish() == nullptr; }, 2000, kStep));
        EXPECT_FALSE(Shows(VQ_Fishing::kNoBiteText)) << "a cast that had a bite says nothing of it";
    }
}

TEST_F(PrototypeTest, MovingThePlayerEndsTheCast) {
    CastAt(15.0f);
    ASSERT_NE(Float(), nullptr);
    pump->Frames(10, kStep);
    fishing->transform().SetPosition(Vector3(0.5f, 0.0f, 0.0f));
    pump->Frames(2, kStep);
    EXPECT_TRUE(Logged(VQ_Fishing::kStopLog));
    EXPECT_EQ(Float(), nullptr);
    EXPECT_EQ(fishing->pole->GetComponent<engine::LineRenderer>(), nullptr);
}

TEST_F(PrototypeTest, FDuringACastStartsOverWithEverythingOfTheOldCastRemoved) {
    const unsigned seed = SeedWhere(true);
    ASSERT_TRUE(CastUntilTheBite(seed));
    ASSERT_NE(HookTarget(), nullptr);
    CastAt(20.0f);
    EXPECT_EQ(Fish(), nullptr);
    EXPECT_EQ(HookTarget(), nullptr);
    EXPECT_FALSE(Shows(VQ_Fishing::kSetHookText));
    ASSERT_NE(Float(), nullptr);
    EXPECT_NEAR(Float()->transform().position().z, 20.0f, 0.01f);
    EXPECT_FALSE(fishing->fishOn);
    EXPECT_LE(fishing->castSteps(), 2) << "a new cast from its first step";
    EXPECT_EQ(fishing->pole->GetComponents<engine::LineRenderer>().size(), 1u) << "one line";
}

TEST_F(PrototypeTest, GSetsTheHookOnlyWithTheMouseOverTheTarget) {
    const unsigned seed = SeedWhere(true);
    ASSERT_TRUE(CastUntilTheBite(seed));
    GameObject* target = HookTarget();
    ASSERT_NE(target, nullptr);
    Aim(target->transform().position() + Vector3(8.0f, 0.0f, 0.0f)); // open water beside it
    Release(engine::KeyCode::G);
    EXPECT_FALSE(fishing->hookSet());
    EXPECT_EQ(HookTarget(), target);
    EXPECT_FALSE(Shows(VQ_Fishing::kCaughtText));
    Aim(target->transform().position());
    Release(engine::KeyCode::G);
    EXPECT_TRUE(fishing->hookSet());
    EXPECT_TRUE(Shows(VQ_Fishing::kCaughtText));
    EXPECT_EQ(HookTarget(), nullptr);
    EXPECT_FALSE(Shows(VQ_Fishing::kSetHookText));
    // The cast goes on: the fish still falls back and the cast ends there.
    ASSERT_TRUE(pump->Until([&] { return Fish() == nullptr; }, 3000, kStep));
}

} // namespace

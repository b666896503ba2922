// The developers' own tools, made by the tests only: frame-time display, log
// console, tap check and input check.
#include "framework/screens/ConsoleDebug.h"
#include "framework/screens/FPSDisplay.h"
#include "framework/screens/QuickTapTest.h"
#include "framework/screens/TouchSample.h"

#include "engine/Device.h"
#include "engine/Input.h"
#include "framework/QX_Input.h"
#include "tests/framework/screens/ScreensFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

class DeveloperToolsTest : public screens_test::ScreensTest {
protected:
    // Keeps only Info lines, in log order, so warnings or errors from elsewhere cannot upset the
    // exact lists the tests compare.
    std::vector<std::string> Infos() const {
        std::vector<std::string> out;
        for (const auto& line : log.lines)
            if (line.level == engine::LogLevel::Info) out.push_back(line.text);
        return out;
    }
};

TEST_F(DeveloperToolsTest, TheFrameTimeIsSmoothedAndShownInTheCorner) {
    engine::Device::SetScreen(1280, 720, 320);
    auto* fps = GameObject::Create("FPS")->AddComponent<FPSDisplay>();
    EXPECT_EQ(fps->OnGUI().text, "0.0 ms (0 fps)"); // nothing measured yet
    // The shown time is smoothed, so it needs many equal frames to settle from 0 to within 0.0001
    // of 0.02 s. That gives 0.02 * 1000 = 20.0 ms and 1 / 0.02 = 50 fps.
    pump.Frames(200, 0.02);
    EXPECT_NEAR(fps->deltaTime, 0.02, 1e-4);
    const DebugLabel label = fps->OnGUI();
    EXPECT_EQ(label.text, "20.0 ms (50 fps)");
    EXPECT_EQ(label.rect, (engine::Rect{0, 0, 1280, 14}));
    EXPECT_EQ(label.fontSize, 36);
    EXPECT_EQ(label.color, (engine::Color{0, 0, 0.5f, 1}));
}

TEST_F(DeveloperToolsTest, TheConsoleListsTheLogWhileEnabled) {
    engine::Device::SetScreen(1280, 720, 320);
    // The console has to exist before the lines below are logged, because it collects them as they
    // arrive.
    ConsoleDebug* console = ConsoleDebug::Instance();
    EXPECT_EQ(console->windowRect, (engine::Rect{20, 20, 1200, 600}));
    engine::Log::Info("cast");
    engine::Log::Info("cast");
    engine::Log::Warning("slack line");
    engine::Log::Error("line cut");
    ASSERT_EQ(console->logs.size(), 4u);
    EXPECT_EQ(console->logs[2].type, engine::LogLevel::Warning);
    EXPECT_EQ(console->ConsoleWindow().size(), 4u);
    // Collapsing merges the two "cast" lines in what ConsoleWindow() returns, so 4 entries show as
    // 3 and "slack line" moves to index 1. The stored logs keep all 4, as the size check further
    // down shows.
    console->SetCollapse(true);
    const auto shown = console->ConsoleWindow();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].text, "slack line");
    EXPECT_EQ(shown[2].color, engine::Color::red());
    EXPECT_FALSE(log.lines.empty()); // the engine's own sink still gets every line

    // Disabling stops the collecting but keeps the entries already held, and Clear() works in that
    // state too.
    console->SetEnabled(false);
    engine::Log::Info("not seen");
    EXPECT_EQ(console->logs.size(), 4u);
    console->Clear();
    EXPECT_TRUE(console->logs.empty());
    console->SetEnabled(true);
    engine::Log::Info("seen again");
    EXPECT_EQ(console->logs.size(), 1u);
    // Destroyed at once, so the next log call must no longer reach the console. There is no check
    // after it; the test passes by getting through the call.
    engine::DestroyImmediate(&console->gameObject());
    engine::Log::Info("after the console");
}

TEST_F(DeveloperToolsTest, EachTapOnTheTapCheckIsLogged) {
    auto* check = GameObject::Create("Tap")->AddComponent<QuickTapTest>();
    ASSERT_TRUE(check->recognizer);
    // Down and up at the same point with no frame between them make one tap, and the full list
    // compared below allows exactly one line for it.
    check->recognizer->TouchDown({10, 10});
    check->recognizer->TouchUp({10, 10});
    pump.Frame();
    EXPECT_EQ(Infos(), (std::vector<std::string>{"aaaaaaaaaaaaaa"}));
}

TEST_F(DeveloperToolsTest, TheInputCheckWritesTheJoystickAndTheFirstMovedAxis) {
    GameObject* pad = GameObject::Create("Pad");
    auto* stick = pad->AddComponent<Skerry::OnScreenJoystick>();
    // Called for its effect only: the input object should exist before the sample's first frame.
    Skerry::QX_Input::Instance();
    auto* sample = GameObject::Create("Sample")->AddComponent<Skerry::TouchSample>();
    pump.Frame();
    EXPECT_TRUE(Infos().empty()); // nothing moved, no key
    engine::Input::QueueKeyDown(engine::KeyCode::H);
    pump.Frame();
    engine::Input::QueueKeyUp(engine::KeyCode::H);
    stick->isActivated = true;
    // Both axes are off centre, yet only "Up : 0.25" is written, although -0.5 is the larger
    // movement: the vertical axis comes first. Once axisY is back at 0, the next frame writes
    // "Left : -0.5".
    stick->axisX = -0.5f;
    stick->axisY = 0.25f;
    pump.Frame();
    EXPECT_EQ(Infos(), (std::vector<std::string>{"JoyStick Check : True", "Up : 0.25"}));
    stick->axisY = 0;
    pump.Frame();
    EXPECT_EQ(Infos().back(), "Left : -0.5");
    sample->FishObejct_Click();
    EXPECT_EQ(Infos().back(), "asdsad");
}

} // namespace

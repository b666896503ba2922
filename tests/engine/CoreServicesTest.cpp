/*
 * Exercises the engine's core services: event dispatch, the frame clock, pollers, pause notices,
 * object references, resource loading, static state and rotation maths. Tests on the CoreTest
 * fixture push the engine forward through its pump, then read results from the engine or from
 * small components that record what they were told. They share one engine instance, which the
 * fixture resets after each test. The event and rotation tests touch no engine and use plain TEST.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Statics.h"
#include "tests/engine/CoreFixture.h"

using namespace engine;

TEST(EventTest, SubscribersPresentAtStartAreCalledUnlessRemovedFirst) {
    Event<int> e;
    std::vector<std::string> calls;
    EventToken second = 0;
    EventToken self = 0;
    // The lambda holds both tokens by reference, so it sees the values assigned before Invoke. It
    // goes on using its captures after removing itself, so the event must keep a running callback
    // alive until it returns.
    self = e.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        e.Remove(self);   // itself, while running
        e.Remove(second); // a later one, before its turn
        e.Add([&](int w) { calls.push_back("added " + std::to_string(w)); });
    });
    second = e.Add([&](int) { calls.push_back("second"); });
    e.Add([&](int v) { calls.push_back("third " + std::to_string(v)); });
    e.Invoke(1);
    e.Invoke(2);
    // Invoke(1) skips "second", removed before its turn, and "added", which joined during the
    // call. Invoke(2) then finds just "third" and "added", hence the final size of 2.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third 1", "third 2", "added 2"}));
    EXPECT_FALSE(e.Remove(second));
    EXPECT_EQ(e.size(), 2u);
}

TEST_F(CoreTest, ClockClampsAndScales) {
    eng().SetTimeScale(0.5f);
    pump.Frame(2.0);
    // The 2 second frame is clamped to 1/3 before the scale of 0.5 turns it into 1/6, while the
    // real time clock still moves by the full 2 seconds.
    EXPECT_FLOAT_EQ(eng().unscaledDeltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(eng().deltaTime(), 1.0f / 6.0f);
    EXPECT_NEAR(eng().realtimeSinceStartup(), 2.0, 1e-9);
    EXPECT_EQ(eng().frameCount(), 1);
    EXPECT_EQ(eng().targetFrameRate(), 45);
    EXPECT_THROW(eng().SetTimeScale(-1), std::invalid_argument);
}

namespace {
class Fixed : public Component {
public:
    int steps = 0;
    float seenDelta = 0;
    void FixedUpdate() override {
        ++steps;
        seenDelta = Time::deltaTime();
    }
};
} // namespace

TEST_F(CoreTest, FixedStepsFitIntoScaledTime) {
    auto* f = GameObject::Create("f")->AddComponent<Fixed>();
    pump.Frame(0.01); // Start runs in this frame's update stage
    pump.Frame(0.1);  // time 0.11: steps at 0.02, 0.04 ... 0.10
    EXPECT_EQ(f->steps, 5);
    // Inside FixedUpdate, Time::deltaTime() gives the fixed step of 0.02, not the 0.1 of the
    // surrounding frame.
    EXPECT_FLOAT_EQ(f->seenDelta, 0.02f);
}

TEST_F(CoreTest, FramePollersRunEachFrameUntilRemoved) {
    int polls = 0;
    EventToken t = eng().AddFramePoller([&] { ++polls; });
    eng().AddFramePoller([] { throw std::runtime_error("poller broke"); });
    pump.Frames(2);
    eng().RemoveFramePoller(t);
    pump.Frame();
    EXPECT_EQ(polls, 2);
    // The throwing poller stays subscribed after a failure, so three frames log three errors; the
    // counting one was removed after two.
    EXPECT_EQ(errors.size(), 3u) << "a throwing poller is logged and the frame goes on";
}

namespace {
class Pausable : public Component {
public:
    std::vector<bool> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused); }
};
} // namespace

TEST_F(CoreTest, PauseNoticesAndQuitRequest) {
    auto* p = GameObject::Create("p")->AddComponent<Pausable>();
    eng().SetApplicationPaused(true);
    // Repeating the current state sends no second notice, so the component sees one true and one
    // false.
    eng().SetApplicationPaused(true);
    eng().SetApplicationPaused(false);
    EXPECT_EQ(p->seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(eng().quitRequested());
    eng().Quit();
    EXPECT_TRUE(eng().quitRequested());
}

TEST_F(CoreTest, RefsEmptyOnDestroyAndCastSafely) {
    auto* go = GameObject::Create("r");
    auto* p = go->AddComponent<Pausable>();
    Ref<Component> asComponent = p;
    Ref<Pausable> back = RefCast<Pausable>(asComponent);
    EXPECT_EQ(back.get(), p);
    // A cast to a type the component does not have gives an empty reference.
    EXPECT_FALSE(RefCast<Fixed>(asComponent));
    Ref<GameObject> object = go;
    // Destroying the component empties references to it but leaves its GameObject alive. The raw
    // pointer p dangles from here on, whereas access through the emptied Ref throws.
    DestroyImmediate(p);
    EXPECT_FALSE(back);
    EXPECT_TRUE(back == nullptr);
    EXPECT_TRUE(object);
    EXPECT_THROW(back->seen.push_back(true), std::logic_error);
}

TEST_F(CoreTest, ResourcesFromCodeAndContentFolderRefuseEscapingPaths) {
    const auto folder = std::filesystem::temp_directory_path() / ("rc_res_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Data");
    std::ofstream(folder / "Data" / "tb_Fish.txt") << "Index\tName\n1\tcarp\n";
    // This file really exists one level above the content folder, so a null result for the two
    // climbing paths below shows refusal rather than a missing file.
    std::ofstream(folder.parent_path() / "outside.txt") << "secret";
    // The content folder is static state, so the earlier value is kept and put back at the end.
    const auto previous = Resources::contentFolder();
    Resources::SetContentFolder(folder);
    Resources::RegisterText("Texts/hello", "hi");

    EXPECT_EQ(Resources::Load<TextAsset>("Texts/hello")->text(), "hi");
    auto table = Resources::Load<TextAsset>("Data/tb_Fish");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->name(), "tb_Fish");
    EXPECT_EQ(table->text(), "Index\tName\n1\tcarp\n");
    EXPECT_EQ(Resources::Load<TextAsset>("Data/missing"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("../outside"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Data/../../outside"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("/etc/hostname"), nullptr);
    EXPECT_THROW(Resources::Require<TextAsset>("Data/missing"), std::out_of_range);

    // Even text already registered in memory is not delivered at once: the request completes when
    // a frame runs.
    auto request = Resources::LoadAsync<TextAsset>("Texts/hello");
    EXPECT_FALSE(request->isDone());
    pump.Frame();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->asset()->text(), "hi");

    Resources::SetContentFolder(previous);
    std::filesystem::remove_all(folder);
    std::filesystem::remove(folder.parent_path() / "outside.txt");
}

TEST_F(CoreTest, StaticsResetRestoresDefaults) {
    static int resets = 0;
    // The static initialiser registers the callback once per process, even if this test is
    // repeated. The count is compared with an earlier reading because other resets, such as the
    // fixture's TearDown, raise it too.
    static const bool registered = (Statics::Register([] { ++resets; }), true);
    (void)registered;
    const int before = resets;
    Device::SetNetworkCountryCode("kr");
    Device::OpenURL("https://example.invalid/terms");
    Log::SetEnabled(false);
    GameObject::Create("gone");
    Engine::Reset();
    EXPECT_EQ(resets, before + 1);
    EXPECT_EQ(Device::networkCountryCode(), "");
    EXPECT_TRUE(Device::openedUrls().empty());
    EXPECT_TRUE(Log::enabled());
    EXPECT_EQ(GameObject::Find("gone"), nullptr);
    EXPECT_EQ(eng().frameCount(), 0);
}

TEST_F(CoreTest, FramePumpAdvancesExactlyAndBoundsItsWaits) {
    pump.Seconds(1.0, 0.1);
    EXPECT_EQ(eng().frameCount(), 10);
    EXPECT_NEAR(eng().time(), 1.0, 1e-6);
    EXPECT_TRUE(pump.Until([&] { return eng().frameCount() >= 15; }));
    EXPECT_EQ(eng().frameCount(), 15);
    // Until gives up after the three frames allowed, which takes the count from 15 to 18.
    EXPECT_FALSE(pump.Until([] { return false; }, 3));
    EXPECT_EQ(eng().frameCount(), 18);
}

TEST(MathTest, EulerAnglesRoundTripAndTurnVectorsAsTheGameExpects) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 45, 60}, {350, 10, 200}, {89, 0, 0}, {0, 270, 0}, {45, 0, 315}};
    for (const Vector3& e : cases) {
        const Quaternion q = Quaternion::Euler(e);
        // Different angle triples can describe the same rotation, so the round trip compares the
        // rotations, not the angles.
        const Quaternion back = Quaternion::Euler(q.eulerAngles());
        EXPECT_LT(Quaternion::Angle(q, back), 1e-2f) << e.x << "," << e.y << "," << e.z;
    }
    struct Turn {
        Vector3 euler, in, out;
    };
    // A round trip would still pass if a turn's direction were consistently reversed. These
    // quarter turns fix the sign for each axis: about y, +x goes to -z; about x, +y goes to +z;
    // about z, +x goes to +y.
    for (const Turn& t : {Turn{{0, 90, 0}, {1, 0, 0}, {0, 0, -1}}, Turn{{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                          Turn{{0, 0, 90}, {1, 0, 0}, {0, 1, 0}}}) {
        const Vector3 v = Quaternion::Euler(t.euler) * t.in;
        EXPECT_NEAR(v.x, t.out.x, 1e-5);
        EXPECT_NEAR(v.y, t.out.y, 1e-5);
        EXPECT_NEAR(v.z, t.out.z, 1e-5);
    }
}

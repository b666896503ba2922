// The framework's older platform front: the push switch, the full-screen
// advert's loaded flag and the wait on it, the shared multicast callbacks,
// the score submission's callbacks, the screen-capture posts and the JSON
// unpacking.
#include "framework/QX_Platform.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Statics.h"
#include "framework/QX_Define.h"
#include "framework/QX_PlayerPrefs.h"
#include "testing/FramePump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Skerry::QX_Platform;

// Drives the QX_Platform singleton through its handlers and checks the flags, stored callbacks and
// coroutine waits that result. Each test runs against its own preferences file, and StartProcess
// can be called again in mid-test to imitate a restart on the same device. Some callbacks are
// static events shared by the whole process, others are plain members of the platform object.
// Frame-bound work, such as the advert wait and the screen capture, moves on only when the test
// advances the frame pump. Catch is the record that the JSON tests unpack into.
struct Catch {
    int id = 0;
    std::string name;
};
// Lists the members that UnPacking fills by key, so the order of keys in the text does not matter
// and a key outside the list is ignored.
RC_JSON_FIELDS(Catch, id, name);

// Awaits the front's advert wait and notes when it ended.
class AdWaiter : public engine::Component {
public:
    bool done = false;
    engine::Routine Wait(QX_Platform* platform) {
        co_await platform->ShowInterstitial();
        done = true;
    }
};

class PlatformFrontTest : public ::testing::Test {
protected:
    // The process id and test name keep test processes that run side by side off each other's
    // file. Removing the file first stops a leftover from an earlier run from supplying a stored
    // push setting.
    PlatformFrontTest() {
        file_ = std::filesystem::temp_directory_path() /
                ("rc-platform-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite");
        std::filesystem::remove(file_);
        StartProcess();
    }
    // The sink goes first: one set by a test body captures that body's locals, which are already
    // gone here. The preferences are closed before their file is deleted.
    ~PlatformFrontTest() override {
        engine::Log::SetSink(nullptr);
        engine::PlayerPrefs::Close();
        engine::Statics::ResetAll();
        std::filesystem::remove(file_);
    }
    // A process start on this device: a fresh engine, the same preferences.
    void StartProcess() {
        engine::PlayerPrefs::Close();
        pump = std::make_unique<testing::FramePump>();
        engine::PlayerPrefs::Open(file_);
        // Fetched anew at each start, because state held by the instance does not survive a
        // restart; only what reached the preferences file does.
        platform = QX_Platform::Instance();
    }

    std::filesystem::path file_;
    std::unique_ptr<testing::FramePump> pump;
    QX_Platform* platform = nullptr;
};

TEST_F(PlatformFrontTest, PushIsOnUntilThePlayerSwitchesItOffForGood) {
    EXPECT_TRUE(platform->LoadPushOnOff()) << "a fresh installation has push on";
    EXPECT_TRUE(platform->IsActivePush());
    platform->SavePushOnOff(false);
    EXPECT_FALSE(platform->IsActivePush());
    engine::PlayerPrefs::Save();
    StartProcess();
    // Until LoadPushOnOff has run, IsActivePush answers with the default of true, even though the
    // stored setting is false. Code that needs the player's choice has to load it first.
    EXPECT_TRUE(platform->IsActivePush()) << "not read yet";
    EXPECT_FALSE(platform->LoadPushOnOff());
    EXPECT_FALSE(platform->IsActivePush());
    // The fallback passed is true, so a false answer can only come from the stored value.
    EXPECT_FALSE(QX_PlayerPrefs::GetBool(Skerry::QX_Define::KEY_SETTING_PUSH, true));
}

TEST_F(PlatformFrontTest, TheAdvertFlagAndTheWaitThatEndsOnIt) {
    // Raises the flag before Init, so that the false expected below is the work of Init and not
    // just the starting value.
    platform->HandleOnInterstitialLoaded();
    platform->Init();
    EXPECT_TRUE(platform->bInit);
    EXPECT_FALSE(platform->isInterstitialADLoaded) << "Init starts with no advert";
    platform->isInterstitialADLoaded = true;
    platform->Init();
    EXPECT_TRUE(platform->isInterstitialADLoaded) << "a second Init changes nothing";

    QX_Platform& p = *platform;
    // The rows share one platform and their order matters. Each "loaded" row raises the flag
    // again, so a false after the next row is caused by that row's call and is not left over. The
    // last row shows the opposite case: starting an advert leaves the flag up.
    const struct Step {
        const char* name;
        std::function<void()> run;
        bool loaded;
    } steps[] = {
        {"closed", [&] { p.HandleOnInterstitialClosed(); }, false},
        {"loaded", [&] { p.HandleOnInterstitialLoaded(); }, true},
        {"load failed", [&] { p.HandleOnInterstitialLoadFail(); }, false},
        {"loaded", [&] { p.HandleOnInterstitialLoaded(); }, true},
        {"init advertise", [&] { p.InitAdvertise(); }, false},
        {"loaded", [&] { p.HandleOnInterstitialLoaded(); }, true},
        {"initialize actions", [&] { p.InitializeActions(); }, false},
        {"loaded", [&] { p.HandleOnInterstitialLoaded(); }, true},
        {"load", [&] { p.LoadInterstitialAd(); }, false},
        {"loaded", [&] { p.HandleOnInterstitialLoaded(); }, true},
        {"start", [&] { p.StartInterstitialAd(); }, true},
    };
    for (const Step& step : steps) {
        step.run();
        EXPECT_EQ(platform->isInterstitialADLoaded, step.loaded) << step.name;
    }

    // Show: the flag drops, the wait holds until an advert has loaded and
    // ends within 0.1 s of it.
    platform->LoadAndShowInterstitialAd();
    EXPECT_FALSE(platform->isInterstitialADLoaded);
    auto* waiter = engine::GameObject::Create("waiter")->AddComponent<AdWaiter>();
    waiter->StartCoroutine(waiter->Wait(platform));
    // Two seconds without an advert show that the wait has no short timeout of its own.
    pump->Seconds(2.0);
    EXPECT_FALSE(waiter->done);
    platform->HandleOnInterstitialLoaded();
    pump->Seconds(0.1);
    // One frame beyond the 0.1 s leaves room for a wait that comes due right on that mark.
    pump->Frame();
    EXPECT_TRUE(waiter->done);
}

TEST_F(PlatformFrontTest, TheSharedCallbacksAddAndRemoveAndAResetEmptiesThem) {
    std::vector<std::string> calls;
    // Add returns a token, and Remove needs it to find this one callback again. A token that was
    // already used makes Remove return false, as checked below.
    const auto a = QX_Platform::didFail_string.Add([&](const std::string& s) { calls.push_back("a:" + s); });
    const auto b = QX_Platform::didFail_string.Add([&](const std::string& s) { calls.push_back("b:" + s); });
    QX_Platform::didFail_string.Invoke("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:x", "b:x"})) << "added callbacks combine";
    EXPECT_TRUE(QX_Platform::didFail_string.Remove(a));
    calls.clear();
    QX_Platform::didFail_string.Invoke("y");
    EXPECT_EQ(calls, (std::vector<std::string>{"b:y"})) << "removing takes only that one out";
    EXPECT_FALSE(QX_Platform::didFail_string.Remove(a));
    (void)b;

    int billing = 0, matches = 0, sends = 0, loads = 0;
    // True adds 1 and false adds 10, so the sum tells which calls arrived. Invoke(false) gives 10;
    // the Invoke(true) after the removal would make it 11 if the callback were still there.
    const auto t1 = QX_Platform::didConnectBilling_bool.Add([&](bool ok) { billing += ok ? 1 : 10; });
    QX_Platform::didMatchMulti.Add([&](bool) { ++matches; });
    QX_Platform::didSendMultiData.Add([&](const std::string& who, const std::string& data) {
        if (who == "p1" && data == "d") ++sends;
    });
    QX_Platform::didCloudLoad_string.Add([&](const std::string&) { ++loads; });
    QX_Platform::didConnectBilling_bool.Invoke(false);
    QX_Platform::didConnectBilling_bool.Remove(t1);
    QX_Platform::didConnectBilling_bool.Invoke(true);
    QX_Platform::didMatchMulti.Invoke(true);
    QX_Platform::didSendMultiData.Invoke("p1", "d");
    QX_Platform::didCloudLoad_string.Invoke("save");
    EXPECT_EQ(billing, 10);
    EXPECT_EQ(matches, 1);
    EXPECT_EQ(sends, 1);
    EXPECT_EQ(loads, 1);

    // These events are static and their callbacks refer to locals of this test. The reset has to
    // empty each of them, or a later Invoke would reach variables that no longer exist.
    engine::Statics::ResetAll();
    EXPECT_TRUE(QX_Platform::didFail_string.empty());
    EXPECT_TRUE(QX_Platform::didConnectBilling_bool.empty());
    EXPECT_TRUE(QX_Platform::didMatchMulti.empty());
    EXPECT_TRUE(QX_Platform::didSendMultiData.empty());
    EXPECT_TRUE(QX_Platform::didCloudLoad_string.empty());
}

TEST_F(PlatformFrontTest, ScoresAreNotSentButTheirCallbacksAreKept) {
    std::vector<std::string> calls;
    QX_Platform::didFail_string.Add([&](const std::string& s) { calls.push_back("old:" + s); });
    int successes = 0;
    platform->SubmitScore("board", 1200, [&] { ++successes; }, nullptr);
    // The success callback is only stored in didSuccess, so the test calls it by hand; submitting
    // does not run it.
    ASSERT_TRUE(platform->didSuccess);
    platform->didSuccess();
    EXPECT_EQ(successes, 1);
    QX_Platform::didFail_string.Invoke("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"old:e"})) << "no failure callback leaves the old ones";

    calls.clear();
    platform->SubmitCommon(nullptr, [&](const std::string& s) { calls.push_back("new:" + s); });
    ASSERT_TRUE(platform->didSuccess) << "no success callback keeps the last one";
    QX_Platform::didFail_string.Invoke("f");
    // Had the new failure callback been added beside the old one, "old:f" would be in the list as
    // well.
    EXPECT_EQ(calls, (std::vector<std::string>{"new:f"})) << "a failure callback replaces the others";
}

TEST_F(PlatformFrontTest, ThePlayersCallbackFollowsPeersAndTheOtherServicesDoNothing) {
    int changes = 0, logins = 0;
    // No callback is set yet, so this join must pass quietly and does not count towards the
    // changes.
    platform->OnActionPeerJoined({"p1"});
    platform->didSetMultiPlayersInfo = [&] { ++changes; };
    platform->OnActionPeerJoined({"p1"});
    platform->OnActionPeerLeft({"p1"});
    platform->OnActionPeersDisconnected({"p2", "p3"});
    platform->OnActionPeersConnected({"p4"});
    platform->OnActionRoomAutomatching();
    platform->OnActionRoomConnecting();
    // Six room calls follow the assignment, four of them about peers and naming five ids, yet
    // three changes are expected. The callback therefore runs neither once per call nor once per
    // id.
    EXPECT_EQ(changes, 3);

    platform->Login([&] { ++logins; });
    platform->OnConnected();
    EXPECT_EQ(logins, 0) << "Login keeps no callback";
    platform->didLogin = [&] { ++logins; };
    platform->OnConnected();
    platform->OnDisconnected();
    // OnConnected runs didLogin, while OnDisconnected leaves it alone; otherwise the count would
    // be 2.
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(platform->GetPlayerName(), "");
    EXPECT_EQ(platform->GetPlayerPhoto(), nullptr);
}

TEST_F(PlatformFrontTest, AScreenshotPostCallsBackAtTheEndOfTheFrameAndPostsNothing) {
    int called = 0;
    platform->PostWithScreenShot([&] { ++called; });
    EXPECT_EQ(called, 0) << "the capture waits for the end of the frame";
    pump->Frame();
    EXPECT_EQ(called, 1);
    platform->PostWithScreenShot(nullptr);
    platform->PostTwitterWithScreenShot();
    platform->PostFBWithScreenShot();
    // Gives the three posts above time to reach the end of a frame. The null callback must be
    // tolerated there, and the earlier callback must not run a second time.
    pump->Frames(2);
    EXPECT_EQ(called, 1);
}

TEST_F(PlatformFrontTest, UnpackingReadsARecordByFieldNameOrRefusesIt) {
    std::vector<std::string> warnings;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    const auto fromText = QX_Platform::UnPacking<Catch>(R"({"name":"Carp","id":7,"other":1})");
    ASSERT_TRUE(fromText);
    EXPECT_EQ(fromText->id, 7);
    EXPECT_EQ(fromText->name, "Carp");
    const std::string utf8 = R"({"id":8,"name":"잉어"})";
    const auto fromBytes = QX_Platform::UnPacking<Catch>(std::vector<std::uint8_t>(utf8.begin(), utf8.end()));
    ASSERT_TRUE(fromBytes);
    EXPECT_EQ(fromBytes->id, 8);
    EXPECT_EQ(fromBytes->name, "잉어");
    // In turn: an empty text, an object cut short, a text where a number belongs, and an array
    // where an object belongs. Each must give no record and exactly one warning, so the list is
    // cleared in every round.
    for (const char* bad : {"", "{", R"({"id":"seven"})", "[1]"}) {
        warnings.clear();
        EXPECT_FALSE(QX_Platform::UnPacking<Catch>(bad)) << bad;
        EXPECT_EQ(warnings.size(), 1u) << bad;
    }
}

} // namespace

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/services/DeviceClock.h"
#include "engine/services/HeadlessAnalytics.h"
#include "engine/services/HeadlessAttribution.h"
#include "engine/services/HeadlessDeviceServices.h"
#include "engine/services/HeadlessLocalNotifications.h"
#include "engine/services/HeadlessStore.h"
#include "engine/services/PlatformCallbacks.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/SteadyDateTimeClock.h"
#include "testing/FramePump.h"

namespace {

using namespace std::chrono_literals;

TEST(PlatformCallbacks, DeliveredNextFrameInOrderAndSurviveAFailingOne) {
    testing::FramePump pump;
    std::vector<std::string> log;
    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    engine::PlatformCallbacks::Post([&] {
        log.push_back("a");
        // Posted while the queue is being delivered, so it waits for the next frame. Were it
        // delivered in the same one, a callback that keeps posting itself would never let the
        // frame end.
        engine::PlatformCallbacks::Post([&] { log.push_back("posted while delivering"); });
    });
    // Placed between two working callbacks to show that the exception is caught per callback: it
    // ends up as one logged error and b still runs.
    engine::PlatformCallbacks::Post([] { throw std::runtime_error("sdk fault"); });
    engine::PlatformCallbacks::Post([&] { log.push_back("b"); });
    EXPECT_TRUE(log.empty());
    pump.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("sdk fault"), std::string::npos);
    pump.Frame();
    EXPECT_EQ(log.back(), "posted while delivering");
}

TEST(PlatformCallbacks, ResetDropsWhatIsQueued) {
    testing::FramePump pump;
    int calls = 0;
    engine::PlatformCallbacks::Post([&] { ++calls; });
    // Renews the engine with one callback still queued; that callback must not reach the new one.
    testing::FramePump renewed;
    renewed.Frame();
    EXPECT_EQ(calls, 0);
    engine::PlatformCallbacks::Post([&] { ++calls; }); // delivered again on the renewed engine
    renewed.Frame();
    EXPECT_EQ(calls, 1);
}

TEST(Analytics, StartsWithTheScriptedReadiness) {
    testing::FramePump pump;
    engine::HeadlessAnalytics analytics;
    // The status is taken when the check is called, not when the answer arrives. The first answer
    // stays UnavailableUpdateRequired although the status is changed before the frame that
    // delivers it.
    analytics.SetDependencyStatus(engine::AnalyticsDependencyStatus::UnavailableUpdateRequired);
    std::vector<engine::AnalyticsDependencyStatus> answers;
    analytics.CheckDependencies([&](engine::AnalyticsDependencyStatus s) { answers.push_back(s); });
    analytics.SetDependencyStatus(engine::AnalyticsDependencyStatus::Available);
    analytics.CheckDependencies([&](engine::AnalyticsDependencyStatus s) {
        answers.push_back(s);
        // Runs only in the frame below, so collection is still off when "before" is logged and
        // that event is lost.
        analytics.SetCollectionEnabled(true);
        analytics.SetUserId("UID-1");
        analytics.SetSessionTimeout(30 * 60);
    });
    analytics.LogEvent("before", {});
    pump.Frame();
    analytics.LogEvent("after", {{"stage", "3"}});
    EXPECT_EQ(answers, (std::vector<engine::AnalyticsDependencyStatus>{
                           engine::AnalyticsDependencyStatus::UnavailableUpdateRequired,
                           engine::AnalyticsDependencyStatus::Available}));
    EXPECT_TRUE(analytics.collectionEnabled());
    EXPECT_EQ(analytics.userId(), "UID-1");
    // The 30 * 60 set in the callback, in seconds.
    EXPECT_EQ(analytics.sessionTimeout(), 1800.0);
    ASSERT_EQ(analytics.events().size(), 1u); // nothing is kept while collection is off
    EXPECT_EQ(analytics.events()[0].parameters.at("stage"), "3");
}

TEST(Attribution, RecordsSessionsAndNamedEvents) {
    engine::HeadlessAttribution attribution;
    // No pump is needed here, as these calls are recorded at once and answer nothing.
    attribution.StartSession();
    attribution.LogEvent("tutorial_complete");
    attribution.EndSession();
    // The calls keep the order of sessions and events under a prefix, while events() lists the
    // bare event names.
    EXPECT_EQ(attribution.calls(),
              (std::vector<std::string>{"session:start", "event:tutorial_complete", "session:end"}));
    EXPECT_EQ(attribution.events(), (std::vector<std::string>{"tutorial_complete"}));
}

TEST(LocalNotifications, ScheduleReplaceCancelAndShowWhenDue) {
    testing::FramePump pump;
    engine::HeadlessLocalNotifications push;
    push.SetIcons("ic_liveops_01", "ic_liveops_02");
    // Leaves icon and channel untouched, so that the checks below show what a notification gets
    // when the caller names neither.
    auto note = [](int id, std::string message, int delay) {
        engine::LocalNotification n;
        n.id = id;
        n.message = std::move(message);
        n.delaySeconds = delay;
        return n;
    };
    push.Schedule(note(3, "Hooks are full", 600));
    push.Schedule(note(4, "Fishing done", 60));
    // Replaces both the text and the delay of 600, so number 3 is now due at 120.
    push.Schedule(note(3, "Hooks are full again", 120)); // same id: replaces
    push.Schedule(note(1, "Master cup", 30));
    push.Cancel(1);
    ASSERT_EQ(push.scheduled().size(), 2u);
    EXPECT_EQ(push.Find(3)->notification.message, "Hooks are full again");
    EXPECT_EQ(push.Find(1), nullptr);
    EXPECT_EQ(push.Find(4)->notification.smallIcon, "ic_liveops_01");
    EXPECT_EQ(push.Find(4)->notification.channel, "default");
    // At 90 seconds number 4 with its delay of 60 is due and number 3 with 120 is not. The time is
    // passed in by hand, so no frames have to run.
    push.ShowDue(90.0);
    ASSERT_EQ(push.shown().size(), 1u);
    EXPECT_EQ(push.shown()[0].id, 4);
    // Far beyond the remaining delay of 120. What has been shown also leaves the schedule, which
    // is then empty.
    push.ShowDue(1000.0);
    EXPECT_EQ(push.shown().back().id, 3);
    EXPECT_TRUE(push.scheduled().empty());
    push.SetPushEnabled(false);
    EXPECT_FALSE(push.IsPushEnabled());
    push.CancelAll();
    // The record keeps each request, including the replaced and the cancelled one. Switching push
    // off and showing what is due leave no entry.
    EXPECT_EQ(push.calls(), (std::vector<std::string>{"schedule:3", "schedule:4", "schedule:3", "schedule:1",
                                                      "cancel:1", "cancel-all"}));
}

TEST(DeviceServices, VibrationShareRelaunchAndAdvertisingId) {
    testing::FramePump pump;
    engine::HeadlessDeviceServices device;
    // Cancelling is recorded like a vibration, which is why the list holds four entries and starts
    // with a Cancel.
    device.CancelVibration();
    device.Vibrate(1000);
    device.Vibrate({450, 30}, 0);
    device.VibrateHandheld();
    using Kind = engine::HeadlessDeviceServices::Vibration::Kind;
    ASSERT_EQ(device.vibrations().size(), 4u);
    EXPECT_EQ(device.vibrations()[3].kind, Kind::Handheld);
    EXPECT_EQ(device.vibrations()[0].kind, Kind::Cancel);
    EXPECT_EQ(device.vibrations()[1].milliseconds, 1000);
    EXPECT_EQ(device.vibrations()[2].pattern, (std::vector<std::int64_t>{450, 30}));
    EXPECT_EQ(device.vibrations()[2].repeat, 0);

    std::string id = "unset";
    // The return value only says that a request is under way; the id itself comes with the next
    // frame.
    EXPECT_TRUE(device.RequestAdvertisingId([&](const std::string& got, bool, const std::string&) { id = got; }));
    EXPECT_EQ(id, "unset");
    pump.Frame();
    EXPECT_EQ(id, "00000000-0000-4000-8000-000000000000");
    // With no id to give, the request is refused on the spot: it returns false and its callback is
    // not called in the next frame either.
    device.SetAdvertisingId(std::nullopt);
    EXPECT_FALSE(device.RequestAdvertisingId([&](const std::string&, bool, const std::string&) { id = "called"; }));
    pump.Frame();
    EXPECT_NE(id, "called");

    device.Share({"My catch!", "Rivercast", "/tmp/rcSharedImg.png", ""});
    EXPECT_EQ(device.shares().at(0).imagePath, "/tmp/rcSharedImg.png");
    // Checked before the relaunch so that the check after it proves that the relaunch itself asks
    // the engine to quit.
    EXPECT_FALSE(engine::Engine::Instance().quitRequested());
    device.RelaunchApplication();
    EXPECT_EQ(device.relaunches(), 1);
    EXPECT_TRUE(engine::Engine::Instance().quitRequested());
}

TEST(Clocks, SteadyClockIgnoresChangesOfTheDeviceTime) {
    testing::FramePump pump;
    const auto start = std::chrono::sys_days{std::chrono::year{2026} / 12 / 27} + 9h;
    engine::DeviceClock::Set(start);
    // The steady clock has to take its reading before the device time is moved, or the changes
    // would be part of its starting point.
    const auto steadyStart = engine::SteadyDateTimeClock::Now();
    EXPECT_EQ(steadyStart, start);
    pump.Frames(10, 0.5); // five seconds of real time
    EXPECT_EQ(engine::DeviceClock::Now(), start + 5s);
    engine::DeviceClock::Move(-3h); // the player sets the device back
    engine::DeviceClock::Move(48h); // and then forward
    // The moves add up to 48 - 3 = 45 hours, on top of the five seconds that ran. The steady clock
    // below shows the five seconds alone.
    EXPECT_EQ(engine::DeviceClock::Now(), start + 45h + 5s);
    EXPECT_EQ(engine::SteadyDateTimeClock::Now(), start + 5s);
    pump.Frames(2, 0.5);
    // Twelve frames of 0.5 have run by now, which makes six seconds.
    EXPECT_EQ(engine::SteadyDateTimeClock::Now(), start + 6s);
}

TEST(Clocks, ResetTakesANewReading) {
    testing::FramePump pump;
    const auto t = std::chrono::sys_days{std::chrono::year{2027} / 1 / 1};
    // Gives the steady clock a made-up starting point, which the call below picks up and the
    // second pump must discard.
    engine::DeviceClock::Set(t);
    (void)engine::SteadyDateTimeClock::Now();
    testing::FramePump renewed; // the device clock follows the system again
    const auto now = std::chrono::system_clock::now();
    // The minute of tolerance covers the time the test itself takes; a reading left over from
    // before would be off by the distance to t.
    EXPECT_LT(std::chrono::abs(engine::SteadyDateTimeClock::Now() - now), 1min);
}

TEST(PlatformServices, HeadlessByDefaultReplaceableAndRenewedByReset) {
    testing::FramePump pump;
    // The cast fails unless the store in use by default is the headless one.
    EXPECT_NE(dynamic_cast<engine::HeadlessStore*>(&engine::PlatformServices::Store()), nullptr);
    auto mine = std::make_shared<engine::HeadlessAttribution>();
    engine::PlatformServices::SetAttribution(mine);
    engine::PlatformServices::Attribution().LogEvent("x");
    EXPECT_EQ(mine->events().size(), 1u);
    engine::PlatformServices::DeviceServices().Vibrate(30);
    testing::FramePump renewed;
    // The test still holds mine, so a new object cannot have landed at the same address and the
    // comparison can be relied on.
    EXPECT_NE(&engine::PlatformServices::Attribution(), mine.get());
    auto* fresh = dynamic_cast<engine::HeadlessDeviceServices*>(&engine::PlatformServices::DeviceServices());
    ASSERT_NE(fresh, nullptr);
    // The vibration of 30 was recorded by the service before the renewal; an empty list shows that
    // this is a new one.
    EXPECT_TRUE(fresh->vibrations().empty());
}

} // namespace

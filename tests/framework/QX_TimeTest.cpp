// The clock that ignores device-time changes and the saved time stamp.
#include "framework/QX_Time.h"

#include "engine/PlayerPrefs.h"
#include "engine/Statics.h"
#include "engine/services/DeviceClock.h"
#include "framework/CultureInfo.h"
#include "framework/QX_PlayerPrefs.h"
#include "testing/FramePump.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <unistd.h>

namespace {

// Checks a clock that takes the device's time once and then advances with pumped frames, and the
// time stamp saved through it. Every test starts from the same device instant at UTC+9 with an
// empty preferences store, so exact times can be expected. Reading nowDateTime gives the stored
// time, while GetNowDateTime takes a new reading; the moment the class is first used therefore
// matters. The stamp tests save a time, or write one directly, and compare it with the clock.
class QX_TimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        file_ = std::filesystem::temp_directory_path() / ("rc-time-" + std::to_string(::getpid()) + ".sqlite");
        std::filesystem::remove(file_);
        engine::PlayerPrefs::Open(file_);
        sys::LocalTimeZone::SetFixedOffset(sys::TimeSpan(9, 0, 0));
        engine::DeviceClock::Set(std::chrono::system_clock::from_time_t(1'700'000'000));
    }
    void TearDown() override {
        engine::PlayerPrefs::Close();
        std::filesystem::remove(file_);
    }
    testing::FramePump pump;
    std::filesystem::path file_;
};

TEST_F(QX_TimeTest, DeviceClockChangesDoNotMoveTheClock) {
    const sys::DateTime before = QX_Time::GetNowDateTime();
    EXPECT_EQ(before.Kind(), sys::DateTimeKind::Local);
    // The device jumps an hour but two seconds are pumped, so the difference must be about 2
    // seconds, not 3602.
    engine::DeviceClock::Move(std::chrono::hours(1));
    pump.Seconds(2);
    const sys::TimeSpan moved = QX_Time::GetNowDateTime() - before;
    EXPECT_NEAR(moved.TotalSeconds(), 2.0, 0.05);
    EXPECT_EQ(QX_Time::nowDateTime, QX_Time::GetNowDateTime());
}

TEST_F(QX_TimeTest, StartsAtTheDeviceLocalTimeOfTheFirstUse) {
    // The device reads 2023-11-14 22:13:20 UTC, 07:13:20 the next day at UTC+9.
    pump.Seconds(3, 0.25);
    // This is the first use of the class, after 3 pumped seconds, so the start is 07:13:20 plus 3.
    const sys::DateTime first = QX_Time::nowDateTime;
    EXPECT_EQ(first.Kind(), sys::DateTimeKind::Local);
    EXPECT_EQ(first, sys::DateTime(2023, 11, 15, 7, 13, 23, 0, sys::DateTimeKind::Local));
    // Later reads keep the first use's time until the clock is read.
    engine::DeviceClock::Move(std::chrono::hours(1));
    pump.Seconds(2, 0.25);
    EXPECT_EQ(static_cast<sys::DateTime>(QX_Time::nowDateTime), first);
    // After the statics reset the next use takes a new reading.
    engine::Statics::ResetAll();
    // The zone and the device clock are set again after the reset, so the new reading starts from
    // known values: 07:13:20 plus the 2 hours moved is 09:13:20.
    sys::LocalTimeZone::SetFixedOffset(sys::TimeSpan(9, 0, 0));
    engine::DeviceClock::Set(std::chrono::system_clock::from_time_t(1'700'000'000));
    engine::DeviceClock::Move(std::chrono::hours(2));
    EXPECT_EQ(static_cast<sys::DateTime>(QX_Time::nowDateTime),
              sys::DateTime(2023, 11, 15, 9, 13, 20, 0, sys::DateTimeKind::Local));
}

TEST_F(QX_TimeTest, TheFirstUseOfTheClassFixesTheStartingTime) {
    // Reading the stamp already counts as the first use, so the 4 seconds pumped next do not show
    // in nowDateTime.
    EXPECT_EQ(QX_Time::LoadSaveTime(), "");
    pump.Seconds(4, 0.25);
    EXPECT_EQ(static_cast<sys::DateTime>(QX_Time::nowDateTime),
              sys::DateTime(2023, 11, 15, 7, 13, 20, 0, sys::DateTimeKind::Local));
}

TEST_F(QX_TimeTest, ElapsedTimeAgainstTheSavedStamp) {
    EXPECT_EQ(QX_Time::LoadSaveTime(), "");
    EXPECT_EQ(QX_Time::DoElapsedTime(60), 60); // no stamp: nothing has elapsed
    QX_Time::SaveSaveTime();
    EXPECT_NE(QX_Time::LoadSaveTime(), "");
    EXPECT_EQ(QX_Time::mSaveTime, QX_Time::LoadSaveTime());
    pump.Seconds(20, 0.25);
    // With a span the result is what remains, 60 - 20 = 40; with 0 it is the elapsed 20 itself.
    EXPECT_EQ(QX_Time::DoElapsedTime(60), 40);
    EXPECT_EQ(QX_Time::DoElapsedTime(0), 20);
    pump.Seconds(70, 0.25);
    // 90 seconds have passed by now, and 60 - 90 is held at 0 instead of going negative.
    EXPECT_EQ(QX_Time::DoElapsedTime(60), 0);
}

TEST_F(QX_TimeTest, StampsFarFromNowSaturateInsteadOfOverflowing) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Centuries before now: more seconds than an int holds have elapsed.
    QX_PlayerPrefs::SetString(QX_Time::mSaveTimeName, "01/01/0001 00:00:00");
    EXPECT_EQ(QX_Time::DoElapsedTime(0), kMost);
    EXPECT_EQ(QX_Time::DoElapsedTime(60), 0);
    // Centuries ahead (a device clock that was far off): the span is not over.
    QX_PlayerPrefs::SetString(QX_Time::mSaveTimeName, "12/31/9999 23:59:59");
    // A stamp in the future makes the elapsed time negative, so it stops at the lowest int; the
    // remaining time, 60 minus that, stops at the highest.
    EXPECT_EQ(QX_Time::DoElapsedTime(0), std::numeric_limits<int>::min());
    EXPECT_EQ(QX_Time::DoElapsedTime(60), kMost);
}

TEST_F(QX_TimeTest, StampSavedUnderOneCultureReadsUnderTheOther) {
    QX_Time::SaveSaveTime();
    // The culture changes between writing and reading, so the stamp's text must not depend on the
    // culture current at the time.
    ASSERT_TRUE(sys::CultureInfo::SetCurrent("ko-KR"));
    pump.Seconds(5, 0.25);
    EXPECT_EQ(QX_Time::DoElapsedTime(0), 5);
}

} // namespace

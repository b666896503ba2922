// Music, effects and the sound switches over the scene's audio manager.
#include "framework/screens/QX_Sound.h"

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Statics.h"
#include "engine/motion/AudioManager.h"
#include "framework/QX_Define.h"
#include "framework/QX_PlayerPrefs.h"
#include "tests/framework/screens/ScreensFixture.h"

#include <gtest/gtest.h>

namespace {

using Skerry::QX_Sound;
using eSound = Skerry::QX_Enum::eSound;

class SoundTest : public screens_test::ScreensTest {
protected:
    SoundTest() { MakeDesk(); }
    // Run by the constructor and again by Restart, since a reset leaves no desk to use. Group
    // names match the eSound names, as the enum is turned into the group's name on the way to the
    // desk. The music groups have length 0 and loop; the effects last 0.2 and 0.5 s, and the
    // splash has the variations "a" and "b".
    void MakeDesk() {
        desk = engine::GameObject::Create("QX_SoundDesk")->AddComponent<engine::AudioManager>();
        desk->AddBus("BusBgm");
        desk->AddBus("BusEffect");
        desk->AddGroup({"BGM_Fishtank", "BusBgm", {}, 0, true});
        desk->AddGroup({"BGM_Enter", "BusBgm", {}, 0, true});
        desk->AddGroup({"FX_BT_Common", "BusEffect", {}, 0.2, false});
        desk->AddGroup({"FX_Water_Splash", "BusEffect", {"a", "b"}, 0.5, false});
    }
    int Count(const std::string& operation, const std::string& target) const {
        int n = 0;
        // Adds 1 for each recorded call in which both the operation and the target match, counted
        // since the desk was made or its calls were cleared.
        for (const auto& call : desk->calls()) n += call.operation == operation && call.target == target;
        return n;
    }
    // A new process: the statics renewed, the stored preferences kept.
    void Restart() {
        engine::Statics::ResetAll(); // closes the preferences, having saved them
        // Reopening the same file is what carries the switches over; the new desk starts with
        // unmuted buses and no recorded calls.
        engine::PlayerPrefs::Open(prefsFile);
        MakeDesk();
    }
    // Fetched anew at each use, so that after Restart a test reaches the renewed instance and not
    // a stale reference.
    QX_Sound& S() { return QX_Sound::Instance(); }
    engine::AudioManager* desk = nullptr;
};

TEST_F(SoundTest, ARunningMusicIsNotRestartedAndStopsFadeOnlyARealGroup) {
    S().PlayBgm(eSound::BGM_Fishtank);
    // The same music is already remembered in nowBgm, so this call never reaches the desk and the
    // count stays at 1.
    S().PlayBgm(eSound::BGM_Fishtank);
    EXPECT_EQ(Count("PlaySoundAndForget", "BGM_Fishtank"), 1);
    EXPECT_TRUE(S().IsPlaying(eSound::BGM_Fishtank));
    // The name is turned into its enum value, which is what nowBgm then holds.
    S().PlayBgm("BGM_Enter");
    EXPECT_EQ(S().nowBgm, eSound::BGM_Enter);
    S().StopNowBgm();
    EXPECT_EQ(S().nowBgm, eSound::None);
    EXPECT_EQ(Count("FadeOutAllOfSound", "BGM_Enter"), 1);
    // Cleared so that the check for an empty list covers just the three stops that follow.
    desk->ClearCalls();
    S().StopNowBgm(); // nothing remembered: no fade at all
    S().JustStopNowBgm();
    S().StopEffect(eSound::None);
    EXPECT_TRUE(desk->calls().empty());
    EXPECT_EQ(S().nowBgm, eSound::None);
    EXPECT_THROW(S().PlayBgm("BGM_Nowhere"), std::invalid_argument);
    EXPECT_THROW(S().PlayEffect("7"), std::invalid_argument); // a number is no sound name
}

TEST_F(SoundTest, AMusicThatEndedByItselfStaysRememberedUntilStopped) {
    S().PlayBgm(eSound::BGM_Fishtank);
    // Stopped on the desk directly, behind the back of QX_Sound, whose nowBgm still names the
    // music.
    desk->StopAllOfSound("BGM_Fishtank"); // as if it ended
    S().PlayBgm(eSound::BGM_Fishtank);
    // Still 1: PlayBgm compares with the remembered music and does not ask the desk whether it is
    // sounding. PlayNowBgm has no such check and brings the count to 2.
    EXPECT_EQ(Count("PlaySoundAndForget", "BGM_Fishtank"), 1);
    S().PlayNowBgm();
    EXPECT_EQ(Count("PlaySoundAndForget", "BGM_Fishtank"), 2);
    S().StopBgm(eSound::BGM_Enter); // forgets the music whatever it was
    EXPECT_EQ(S().nowBgm, eSound::None);
    // Plays again because the stop before it set nowBgm to None; the same holds for the two rounds
    // below, each of which needs a remembered music to forget.
    S().PlayBgm(eSound::BGM_Fishtank);
    S().StopBus(eSound::BusBgm);
    EXPECT_EQ(S().nowBgm, eSound::None);
    S().PlayBgm(eSound::BGM_Fishtank);
    S().StopEverything();
    EXPECT_EQ(S().nowBgm, eSound::None);
}

TEST_F(SoundTest, EffectsPlayOnceWithTheirSettings) {
    S().PlayUiButtonSound();
    // The numbers are volume, pitch and delay in seconds, followed by the variation.
    S().PlaySoundAndForget(eSound::FX_Water_Splash, 0.5f, 1.2f, 0.25f, "b");
    EXPECT_EQ(Count("PlaySoundAndForget", "FX_BT_Common"), 1);
    // The last call is the splash, as the button sound went out before it. This refers into the
    // desk's own list, so it is read before further calls can change that list.
    const auto& splash = desk->calls().back();
    EXPECT_FLOAT_EQ(splash.volume, 0.5f);
    EXPECT_EQ(splash.pitch, 1.2f);
    EXPECT_FLOAT_EQ(splash.delay, 0.25f);
    EXPECT_EQ(splash.variation, "b");
    S().SetGroupVolume(eSound::FX_BT_Common, 0.3f);
    EXPECT_FLOAT_EQ(S().GetGroupVolume(eSound::FX_BT_Common), 0.3f);
    S().SetMuteGroup(eSound::FX_BT_Common, true);
    EXPECT_TRUE(desk->IsGroupMuted("FX_BT_Common"));
    bool faded = false;
    // A fade over 0 seconds calls back within the call itself, so the flag is set without a frame
    // being pumped.
    S().FadeSoundGroupToVolume(eSound::FX_BT_Common, 1, 0, [&] { faded = true; });
    EXPECT_TRUE(faded);
}

TEST_F(SoundTest, TheMusicSwitchIsStoredAndReadByTheNextStart) {
    S().Init();
    EXPECT_FALSE(desk->IsBusMuted("BusBgm"));
    S().SaveBGMOnOff(false);
    EXPECT_TRUE(desk->IsBusMuted("BusBgm"));
    EXPECT_FALSE(desk->IsBusMuted("BusEffect"));
    Restart();
    // The stored switch has no effect on a new desk until Init reads it and mutes the bus.
    EXPECT_FALSE(desk->IsBusMuted("BusBgm"));
    S().Init();
    EXPECT_FALSE(S().bBGM);
    EXPECT_TRUE(desk->IsBusMuted("BusBgm"));
    EXPECT_TRUE(S().bEffect);
}

TEST_F(SoundTest, TheMasterSwitchUnmutesBothBusesButTheNextStartFollowsTheMusicSwitch) {
    S().Init();
    S().SaveBGMOnOff(false);
    S().SaveSoundOnOff(false);
    EXPECT_TRUE(desk->IsBusMuted("BusBgm"));
    EXPECT_TRUE(desk->IsBusMuted("BusEffect"));
    // Turning the master on unmutes the music bus too, although the music switch is still stored
    // as off. Init after the restart applies both stored switches, so then the music bus is muted
    // and the effect bus is not.
    S().SaveSoundOnOff(true);
    EXPECT_FALSE(desk->IsBusMuted("BusBgm"));
    EXPECT_FALSE(desk->IsBusMuted("BusEffect"));
    Restart();
    S().Init();
    EXPECT_TRUE(desk->IsBusMuted("BusBgm"));
    EXPECT_TRUE(S().LoadSoundOnOff());
    EXPECT_FALSE(desk->IsBusMuted("BusEffect"));
}

TEST_F(SoundTest, WithoutAnAudioManagerNothingPlaysAndNothingFails) {
    // The desk member points at a destroyed object from here on, so the rest of the test goes
    // through S() alone.
    engine::DestroyImmediate(&desk->gameObject());
    S().Init();
    S().PlayBgm(eSound::BGM_Fishtank);
    S().PlayEffect(eSound::FX_BT_Common);
    EXPECT_FALSE(S().IsPlaying(eSound::BGM_Fishtank));
    // The music is remembered even though nothing could play it.
    EXPECT_EQ(S().nowBgm, eSound::BGM_Fishtank);
}

// The desk built from the audio content: each good line a group on its bus
// with its clip length (a clip then plays for that long), loops until
// stopped; a bad or repeated line is reported and left out.
TEST_F(SoundTest, TheDeskIsBuiltFromTheAudioContentAndBadLinesAreLeftOut) {
    // The fixture's desk has to go first, so that the built one becomes the manager's Instance.
    engine::DestroyImmediate(&desk->gameObject());
    engine::Resources::RegisterText("Audio/SoundDesk", "Group\tBus\tSeconds\tLoop\n"
                                                      "BGM_Enter\tBusBgm\t0\t1\n"
                                                      "FX_BT_Common\tBusEffect\t0.2\t0\n"
                                                      "FX_BT_Ok\tBusNone\t0.2\t0\n"
                                                      "FX_BT_Cancel\tBusEffect\tsoon\t0\n"
                                                      "FX_BT_Common\tBusEffect\t0.5\t0\n"
                                                      "FX_BT_Tab\tBusEffect\t0.3");
    auto* object = engine::GameObject::Create("QX_SoundDesk");
    QX_Sound::BuildDesk(*object);
    auto* built = object->GetComponent<engine::AudioManager>();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(engine::AudioManager::Instance(), built);
    EXPECT_TRUE(built->HasGroup("BGM_Enter"));
    EXPECT_TRUE(built->HasGroup("FX_BT_Common"));
    for (const char* left : {"FX_BT_Ok", "FX_BT_Cancel", "FX_BT_Tab"}) EXPECT_FALSE(built->HasGroup(left)) << left;
    for (int line : {4, 5, 6, 7}) EXPECT_TRUE(Logged(engine::LogLevel::Error, "line " + std::to_string(line))) << line;

    S().PlayBgm(eSound::BGM_Enter);
    S().PlayUiButtonSound();
    EXPECT_TRUE(S().IsPlaying(eSound::FX_BT_Common));
    pump.Seconds(0.1);
    EXPECT_TRUE(S().IsPlaying(eSound::FX_BT_Common));
    pump.Seconds(0.15);
    EXPECT_FALSE(S().IsPlaying(eSound::FX_BT_Common)) << "the clip is over";
    pump.Seconds(60);
    EXPECT_TRUE(S().IsPlaying(eSound::BGM_Enter)) << "music loops";
    S().SaveBGMOnOff(false);
    EXPECT_TRUE(built->IsBusMuted("BusBgm"));
}

} // namespace

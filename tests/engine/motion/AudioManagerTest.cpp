/*
 * Checks the AudioManager's bookkeeping of groups, buses, volumes and fades without listening to
 * any sound. SetUp creates one manager with a music group on one bus and two effect groups on
 * another. The tests start sounds or fades by group name, pump frames, and read the state back
 * through GetSources, IsPlaying and the volume getters. Play positions, delays and fades move on
 * as frames are pumped.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/motion/AudioManager.h"
#include "testing/FramePump.h"

namespace {

using engine::AudioManager;

class AudioManagerTest : public testing::Test {
protected:
    // The three groups differ on purpose of use: looping music, a one-shot of 0.3 s, and a
    // one-shot of 1 s with the variations a and b, which gives it two sources. As a member, pump
    // is already constructed when this runs.
    void SetUp() override {
        audio = engine::GameObject::Create("SoundDesk")->AddComponent<AudioManager>();
        audio->AddGroup({"BGM_Fishtank", "BusBgm", {}, 0, true, 1});
        audio->AddGroup({"FX_BT_Ok", "BusEffect", {}, 0.3, false, 1});
        audio->AddGroup({"VC_Give", "BusEffect", {"a", "b"}, 1.0, false, 1});
    }
    testing::FramePump pump;
    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, IsTheInstanceWhileItLives) {
    EXPECT_EQ(AudioManager::Instance(), audio);
    auto* second = engine::GameObject::Create("SoundDesk2")->AddComponent<AudioManager>();
    EXPECT_EQ(AudioManager::Instance(), audio);
    // The audio member dangles after this, so the rest of the test goes through second and
    // Instance. The role passes to the manager still alive, and to null when none is left.
    engine::DestroyImmediate(&audio->gameObject());
    EXPECT_EQ(AudioManager::Instance(), second);
    engine::DestroyImmediate(&second->gameObject());
    EXPECT_EQ(AudioManager::Instance(), nullptr);
}

// Each row: a fade of the music group's volume from 1, the frame step, and
// the volume after each of the first frames; the callback runs in the frame
// where the volume reaches its target.
struct FadeCase {
    const char* name;
    float target;
    float seconds;
    double frame;
    float timeScale;
    std::vector<float> volumes;
    int callbackFrame; // 0: at once, in the call
};

class AudioGroupFade : public AudioManagerTest, public testing::WithParamInterface<FadeCase> {};

TEST_P(AudioGroupFade, FollowsUnscaledTimeAndCallsBackAtTheEnd) {
    const auto& row = GetParam();
    engine::Engine::Instance().SetTimeScale(row.timeScale);
    // The callback captures frame by reference and stores its current value. It is 0 during the
    // fade call itself, which is how a zero-length fade is recognised, and -1 would mean that the
    // callback never ran.
    int frame = 0, calledAt = -1;
    audio->FadeSoundGroupToVolume("BGM_Fishtank", row.target, row.seconds, [&] { calledAt = frame; });
    std::vector<float> seen;
    for (frame = 1; frame <= static_cast<int>(row.volumes.size()); ++frame) {
        pump.Frame(row.frame);
        seen.push_back(audio->GetGroupVolume("BGM_Fishtank"));
    }
    ASSERT_EQ(seen.size(), row.volumes.size());
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], row.volumes[i], 1e-4) << "frame " << i + 1;
    EXPECT_EQ(calledAt, row.callbackFrame);
}

// Steps are linear: from 1 to 0.4 over 0.3 s with frames of 0.1 s gives 0.8, 0.6 and 0.4. Rows
// with a value after the target check that the volume stays there. The pause row has time scale 0
// and still halves in its first frame, because fades use unscaled time.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioGroupFade,
    testing::Values(FadeCase{"down_in_half_a_second", 0.0f, 0.5f, 0.1, 1.0f, {0.8f, 0.6f, 0.4f, 0.2f, 0.0f, 0.0f}, 5},
                    FadeCase{"to_a_level", 0.4f, 0.3f, 0.1, 1.0f, {0.8f, 0.6f, 0.4f, 0.4f}, 3},
                    FadeCase{"during_a_pause_of_game_time", 0.0f, 0.2f, 0.1, 0.0f, {0.5f, 0.0f}, 2},
                    FadeCase{"zero_seconds_at_once", 0.25f, 0.0f, 0.1, 1.0f, {0.25f}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioManagerTest, NewFadeReplacesARunningOneAndItsCallback) {
    int first = 0, second = 0;
    audio->FadeSoundGroupToVolume("BGM_Fishtank", 0.0f, 1.0f, [&] { ++first; });
    pump.Frames(5, 0.1);
    audio->FadeSoundGroupToVolume("BGM_Fishtank", 1.0f, 0.5f, [&] { ++second; });
    // The second fade starts from about 0.5 and needs five frames. Ten are run so that the first
    // fade's full second also passes, by which time its callback would have shown up.
    pump.Frames(10, 0.1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(audio->GetGroupVolume("BGM_Fishtank"), 1.0f);
}

TEST_F(AudioManagerTest, AFailingFadeCallbackHoldsBackNoOther) {
    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    int other = 0;
    // Both fades end in the same frame and the throwing one was started first, so the other
    // callback has to run after the exception. The exception's text must reach the error log.
    audio->FadeSoundGroupToVolume("BGM_Fishtank", 0.0f, 0.2f, [] { throw std::runtime_error("fade broke"); });
    audio->FadeSoundGroupToVolume("FX_BT_Ok", 0.0f, 0.2f, [&] { ++other; });
    pump.Frames(3, 0.1);
    EXPECT_EQ(other, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("fade broke"), std::string::npos);
}

TEST_F(AudioManagerTest, FadeOutStopsTheGroupAtTheEnd) {
    audio->PlaySoundAndForget("BGM_Fishtank");
    pump.Frame(0.1);
    audio->FadeOutAllOfSound("BGM_Fishtank", 1.0f);
    pump.Frames(5, 0.1);
    EXPECT_TRUE(audio->IsPlaying("BGM_Fishtank"));
    // Half of the one-second fade has passed. The fade acts on the playing source, so it shows in
    // effectiveVolume and not in the group's volume.
    EXPECT_NEAR(audio->GetSources("BGM_Fishtank")[0].effectiveVolume, 0.5f, 1e-4);
    pump.Frames(5, 0.1);
    EXPECT_FALSE(audio->IsPlaying("BGM_Fishtank"));
    EXPECT_FLOAT_EQ(audio->GetGroupVolume("BGM_Fishtank"), 1.0f); // the group's own volume is untouched
}

TEST_F(AudioManagerTest, DelayedPlayStartsLaterAndAClipEndsByItself) {
    // The arguments after the name are volume, pitch and a delay in seconds; 0.2 s of delay makes
    // the sound start in the second frame.
    audio->PlaySoundAndForget("FX_BT_Ok", 0.5f, 1.2f, 0.2f);
    pump.Frame(0.1);
    EXPECT_FALSE(audio->IsPlaying("FX_BT_Ok"));
    pump.Frame(0.1);
    EXPECT_TRUE(audio->IsPlaying("FX_BT_Ok"));
    auto source = audio->GetSources("FX_BT_Ok")[0];
    EXPECT_FLOAT_EQ(source.volume, 0.5f);
    EXPECT_EQ(source.pitch, 1.2f);
    pump.Frames(2, 0.1);
    EXPECT_TRUE(audio->IsPlaying("FX_BT_Ok"));
    pump.Frame(0.1); // 0.3 s played
    EXPECT_FALSE(audio->IsPlaying("FX_BT_Ok"));
}

TEST_F(AudioManagerTest, MutesOfGroupsBusesAndMasterMultiply) {
    audio->PlaySoundAndForget("VC_Give", 0.5f);
    // Sources are fetched anew at every use, so the value reflects the latest mute or volume call.
    auto effective = [&] { return audio->GetSources("VC_Give")[0].effectiveVolume; };
    audio->SetBusVolume("BusEffect", 0.5f);
    audio->SetMasterVolume(0.8f);
    // Play volume, bus volume and master volume multiply: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_NEAR(effective(), 0.5f * 0.5f * 0.8f, 1e-6);
    audio->MuteBus("BusEffect");
    EXPECT_EQ(effective(), 0.0f);
    EXPECT_TRUE(audio->IsPlaying("VC_Give")); // muted sound still plays on
    audio->UnmuteBus("BusEffect");
    audio->MuteGroup("VC_Give");
    EXPECT_EQ(effective(), 0.0f);
    audio->UnmuteGroup("VC_Give");
    // Unmuting brings back a volume above zero with no volume set again, so muting does not
    // overwrite the stored levels.
    EXPECT_GT(effective(), 0.0f);
    EXPECT_FALSE(audio->IsBusMuted("BusBgm"));
}

TEST_F(AudioManagerTest, PlaysPickAVariationOrAnIdleSourceOrRestartTheOldest) {
    audio->PlaySoundAndForget("VC_Give");
    pump.Frame(0.1);
    audio->PlaySoundAndForget("VC_Give");
    auto s = audio->GetSources("VC_Give");
    // The second play found the other source idle, so both are busy now; s[0] is the older one
    // with 0.1 s played.
    EXPECT_TRUE(s[0].busy && s[1].busy);
    EXPECT_NEAR(s[0].position, 0.1, 1e-6);
    audio->PlaySoundAndForget("VC_Give"); // both busy: the oldest starts over
    // s is a copy and has to be read again to see the restart.
    s = audio->GetSources("VC_Give");
    EXPECT_EQ(s[0].position, 0.0);
    // The group has variations a and b, so asking for c fails and returns false, as an unknown
    // group does.
    EXPECT_FALSE(audio->PlaySoundAndForget("VC_Give", 1, std::nullopt, 0, "c"));
    EXPECT_FALSE(audio->PlaySoundAndForget("Nope"));
}

TEST_F(AudioManagerTest, PauseStopAndRecordedCalls) {
    audio->PlaySoundAndForget("BGM_Fishtank");
    audio->PlaySoundAndForget("FX_BT_Ok");
    audio->PauseBus("BusBgm");
    pump.Frame(0.1);
    EXPECT_FALSE(audio->IsPlaying("BGM_Fishtank"));
    // A paused source reports not playing, and its position did not move during the frame.
    EXPECT_EQ(audio->GetSources("BGM_Fishtank")[0].position, 0.0);
    EXPECT_TRUE(audio->IsPlaying("FX_BT_Ok"));
    audio->UnpauseBus("BusBgm");
    EXPECT_TRUE(audio->IsPlaying("BGM_Fishtank"));
    audio->StopBus("BusEffect");
    EXPECT_FALSE(audio->IsPlaying("FX_BT_Ok"));
    audio->StopEverything();
    EXPECT_FALSE(audio->IsPlaying("BGM_Fishtank"));
    // Commands are recorded in call order with their target. Queries such as IsPlaying and the
    // AddGroup calls of SetUp leave no entry, and StopEverything has an empty target, hence the
    // trailing space in its text.
    std::vector<std::string> ops;
    for (const auto& c : audio->calls()) ops.push_back(c.operation + " " + c.target);
    EXPECT_EQ(ops, (std::vector<std::string>{"PlaySoundAndForget BGM_Fishtank", "PlaySoundAndForget FX_BT_Ok",
                                             "PauseBus BusBgm", "UnpauseBus BusBgm", "StopBus BusEffect",
                                             "StopEverything "}));
}

TEST_F(AudioManagerTest, ClonedFromATemplateKeepsItsContent) {
    auto* copy = engine::Instantiate(*audio);
    EXPECT_TRUE(copy->HasGroup("VC_Give"));
    EXPECT_EQ(AudioManager::Instance(), audio); // the first one stays the instance
}

} // namespace

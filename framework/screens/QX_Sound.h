#pragma once
// The front through which every screen plays music, jingles, effects and
// partner voices, over the scene's audio manager ("QX_SoundDesk"): one sound
// group per eSound member name, music on the bus "BusBgm" and everything else
// on "BusEffect". The music, effect and master switches are kept in the
// encrypted preferences (default on).
//
// Without an audio manager in the scene nothing plays and every call does
// nothing (IsPlaying is false).
#include <optional>
#include <string>

#include "framework/QX_Enum.h"
#include "framework/QX_Singleton.h"

namespace engine {
class AudioManager;
class GameObject;
}

namespace Skerry {

class QX_Sound : public QX_Singleton<QX_Sound> {
public:
    using eSound = QX_Enum::eSound;

    bool bInit = false;
    bool bSound = true;  // the master switch (KEY_SETTING_SOUND)
    bool bBGM = true;    // KEY_SETTING_SOUND_BGM
    bool bEffect = true; // KEY_SETTING_SOUND_EFFECT
    eSound nowBgm = eSound::None; // the music last started and not stopped

    // The sound desk's content, built into its object (the template
    // "Blueprints/Scene/QX_SoundDesk"): the audio manager with the buses
    // "BusBgm" and "BusEffect" and one group per line of the audio content
    // "Audio/SoundDesk" (group, bus, clip seconds, 1 for a loop). The desk
    // lives across scenes. Bad lines are logged and left out.
    static void BuildDesk(engine::GameObject& desk);

    // Once: reads the music and effect switches and mutes the buses by them.
    void Init();
    bool LoadBGMOnOff();
    bool LoadEffectOnOff();
    // Reads the master switch; mutes nothing.
    bool LoadSoundOnOff();
    void SaveBGMOnOff(bool on);
    void SaveEffectOnOff(bool on);
    // On unmutes both buses, off mutes both.
    void SaveSoundOnOff(bool on);
    void SetMuteBgm();
    void SetMuteEffect();

    void MuteBus(eSound type);
    void UnMuteBus(eSound type);
    void MuteBusAll();
    void UnMuteBusAll();
    void PauseBus(eSound type);
    // Stopping BusBgm also forgets the music.
    void StopBus(eSound type);
    void MasterVolumeLevel(float volume);
    void PauseEverything();
    void StopEverything();

    // A running music is not restarted: the same value again does nothing.
    void PlayBgm(eSound type);
    // A name that is no eSound member throws std::invalid_argument.
    void PlayBgm(const std::string& name);
    void PlayNowBgm();
    void PauseNowBgm();
    // Fades the music out over 1 second and forgets it.
    void StopNowBgm();
    void JustStopNowBgm();
    // Fades that group out over 1 second; the music is forgotten whatever it was.
    void StopBgm(eSound type);

    void PlaySoundAndForget(eSound type, float volume, std::optional<float> pitch = std::nullopt, float delay = 0,
                            const std::string& variation = "");
    void PlayEffect(eSound type);
    void PlayEffect(const std::string& name);
    void PlayUiButtonSound() { PlayEffect(eSound::FX_BT_Common); }
    void StopEffect(eSound type) { StopAllOfSound(type); }
    void StopAllOfSound(eSound type);
    void FadeOutAllOfSound(eSound type, float seconds);
    void PauseEffect(eSound type);
    bool IsPlaying(eSound type) const;
    void SetGroupVolume(eSound type, float volume);
    float GetGroupVolume(eSound type) const;
    void SetMuteGroup(eSound type, bool mute);
    void FadeSoundGroupToVolume(eSound type, float volume, float seconds, std::function<void()> callback);

private:
    friend class QX_Singleton<QX_Sound>;
    QX_Sound() = default;
    static eSound Parse(const std::string& name);
};

} // namespace Skerry

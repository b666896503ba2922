#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

// A sound group as the audio content defines it: its bus, its sources (one
// per variation name, one unnamed source when none is given), how long its
// clip plays (0: until stopped) and whether it loops.
struct AudioGroupSettings {
    std::string name;
    std::string bus; // empty: on no bus
    std::vector<std::string> variations;
    double clipLength = 0;
    bool loop = false;
    float volume = 1;
};

// One audio source of a group as it is now.
struct AudioSourceState {
    std::string variation;
    bool busy = false;      // playing, paused or waiting for its delay
    bool playing = false;   // audible now (started, not paused)
    bool paused = false;
    double delayLeft = 0;   // seconds before it starts
    double position = 0;    // seconds played
    float volume = 0;       // the play call's volume fraction
    std::optional<float> pitch;
    float fade = 1;         // the fade-out factor
    float effectiveVolume = 0; // volume x fade x group x bus x master, 0 when muted
};

// A call the audio manager was asked to make, as recorded for tests.
struct AudioCall {
    std::string operation;
    std::string target; // group or bus name; empty for global calls
    float volume = 0;
    std::optional<float> pitch;
    float delay = 0;
    float seconds = 0;
    std::string variation;
};

// The audio manager: named sound groups on two (or more) named buses, a
// master volume, and the playback state of every source. Headless, it plays
// nothing: it keeps the exact state a player would have and records every
// call. Time (delays, clip lengths, fades) runs on the unscaled frame time,
// as sound does not follow the game's time scale.
//
// A play takes the group's named variation, else its first idle source, else
// restarts the source that started longest ago. A group or bus name that the
// content does not define is reported to the log and ignored.
class AudioManager : public Component {
public:
    // The live manager of the loaded scenes (the first one woken; when it is
    // gone, the first active one found), or null.
    static AudioManager* Instance();

    // --- content
    void AddBus(const std::string& name);
    void AddGroup(const AudioGroupSettings& settings);
    bool HasGroup(const std::string& group) const { return FindGroup(group) != nullptr; }

    // --- groups
    bool PlaySoundAndForget(const std::string& group, float volume = 1, std::optional<float> pitch = std::nullopt,
                            float delay = 0, const std::string& variation = "");
    void StopAllOfSound(const std::string& group);
    // Every busy source of the group fades to silence over `seconds`, then
    // stops; 0 or less stops at once.
    void FadeOutAllOfSound(const std::string& group, float seconds);
    void PauseSoundGroup(const std::string& group);
    void UnpauseSoundGroup(const std::string& group);
    void MuteGroup(const std::string& group);
    void UnmuteGroup(const std::string& group);
    bool IsGroupMuted(const std::string& group) const;
    // Setting a volume ends a fade of the group without its callback.
    void SetGroupVolume(const std::string& group, float volume);
    float GetGroupVolume(const std::string& group) const;
    // The group's volume moves linearly to `volume` over `seconds`, then
    // `completed` runs (at once for 0 seconds). A new fade replaces a running
    // one, whose callback then never runs.
    void FadeSoundGroupToVolume(const std::string& group, float volume, float seconds,
                                std::function<void()> completed = nullptr);
    // Whether the group's first source is audible now.
    bool IsPlaying(const std::string& group) const;
    std::vector<AudioSourceState> GetSources(const std::string& group) const;

    // --- buses
    void MuteBus(const std::string& bus);
    void UnmuteBus(const std::string& bus);
    bool IsBusMuted(const std::string& bus) const;
    void StopBus(const std::string& bus);
    void PauseBus(const std::string& bus);
    void UnpauseBus(const std::string& bus);
    void SetBusVolume(const std::string& bus, float volume);
    float GetBusVolume(const std::string& bus) const;

    // --- everything
    void SetMasterVolume(float volume);
    float MasterVolume() const { return master_; }
    void PauseEverything();
    void UnpauseEverything();
    void StopEverything();

    // What a listener hears, in words (the console front's sound lines): the
    // looping groups audible now (the music), and the plays of other groups
    // begun since the last TakeStarted, oldest first (at most
    // kMaxStartedKept; older ones are dropped). A group whose group, bus or
    // master volume silences it is marked muted.
    struct Heard {
        std::string group;
        bool muted = false;
    };
    static constexpr std::size_t kMaxStartedKept = 64;
    std::vector<Heard> PlayingLoops() const;
    std::vector<Heard> TakeStarted();

    const std::vector<AudioCall>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

    // Moves time on by `seconds` (Update does so with the unscaled frame
    // time).
    void Advance(double seconds);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Source {
        explicit Source(std::string name = {}) : variation(std::move(name)) {}
        std::string variation;
        bool busy = false;
        bool paused = false;
        double delayLeft = 0;
        double position = 0;
        double startedAt = 0; // manager time of the play call, for restarts
        float volume = 1;
        std::optional<float> pitch;
        std::optional<double> fadeSeconds; // fading out over this many seconds
        double fadeElapsed = 0;
        float fadeFrom = 1;
        float fade = 1;
    };
    struct GroupFade {
        float from;
        float to;
        double seconds;
        double elapsed = 0;
        std::function<void()> completed;
    };
    struct Group {
        AudioGroupSettings settings;
        std::vector<Source> sources;
        float volume = 1;
        bool muted = false;
        std::optional<GroupFade> fade;
    };
    struct Bus {
        explicit Bus(std::string n) : name(std::move(n)) {}
        std::string name;
        float volume = 1;
        bool muted = false;
    };

    Group* FindGroup(const std::string& name);
    const Group* FindGroup(const std::string& name) const;
    Bus* FindBus(const std::string& name);
    const Bus* FindBus(const std::string& name) const;
    Group* GroupOrWarn(const std::string& name);
    Bus* BusOrWarn(const std::string& name);
    void Record(AudioCall call) { calls_.push_back(std::move(call)); }
    void ForBusGroups(const std::string& bus, const std::function<void(Group&)>& f);
    static void Stop(Source& s);
    float Effective(const Group& g, const Source& s) const;

    std::vector<Bus> buses_;
    std::vector<Group> groups_;
    float master_ = 1;
    double now_ = 0;
    std::vector<AudioCall> calls_;
    std::vector<Heard> started_;
    bool Silenced(const Group& g) const;
};

} // namespace engine

/*
 * Keeps the state of sounds by name: groups with their sources, buses and a master volume. Update
 * drives Advance with unscaled frame time, which moves delays, positions and fades on and frees
 * the sources that ended. How loud a source is gets worked out from source, group, bus and master
 * when asked for. The calls that play, stop, pause, mute, fade or set volumes record themselves
 * before the name is looked up, so those with unknown names are recorded too.
 */
#include "engine/motion/AudioManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

namespace {

// Built on first use, so it does not depend on the order in which static objects are initialized.
Ref<AudioManager>& current() {
    static Ref<AudioManager> ref;
    return ref;
}

// The variable is there only to make the registration run during static initialization; the
// registered function forgets the current manager.
const bool registered = [] {
    Statics::Register([] { current().reset(); });
    return true;
}();

// Sums of frame times miss exact ends by rounding; the engine allows the same.
constexpr double kTimeSlack = 1e-6;

// Fraction of a fade done after `elapsed` of `seconds`.
double Progress(double elapsed, double seconds) {
    // The slack ends a fade of 1 second at 0.9999995 rather than a frame later. A length of 0
    // counts as done and is never divided by.
    return elapsed + kTimeSlack >= seconds ? 1.0 : elapsed / seconds;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

AudioCall Call(std::string operation, std::string target, float volume = 0, std::optional<float> pitch = std::nullopt,
               float delay = 0, float seconds = 0, std::string variation = {}) {
    AudioCall c;
    c.operation = std::move(operation);
    c.target = std::move(target);
    c.volume = volume;
    c.pitch = pitch;
    c.delay = delay;
    c.seconds = seconds;
    c.variation = std::move(variation);
    return c;
}

} // namespace

// Searches only while no manager is remembered, then keeps what it found for later calls.
AudioManager* AudioManager::Instance() {
    if (!current())
        if (AudioManager* found = FindObjectOfType<AudioManager>()) current() = Ref<AudioManager>(found);
    return current().get();
}

// The first manager to wake stays the current one; a second does not replace it.
void AudioManager::Awake() {
    if (!current()) current() = Ref<AudioManager>(this);
}

void AudioManager::OnDestroy() {
    // Only the current manager clears the reference, so destroying another one leaves it in place.
    if (current().get() == this) current().reset();
}

void AudioManager::Update() { Advance(Time::unscaledDeltaTime()); }

// --- content

void AudioManager::AddBus(const std::string& name) {
    if (!FindBus(name)) buses_.emplace_back(name);
}

void AudioManager::AddGroup(const AudioGroupSettings& settings) {
    // Thrown before anything is added, so a refused group leaves the buses and groups as they
    // were.
    if (FindGroup(settings.name)) throw std::invalid_argument("sound group defined twice: " + settings.name);
    if (!settings.bus.empty()) AddBus(settings.bus);
    Group g;
    g.settings = settings;
    g.volume = Clamp01(settings.volume);
    // A group without variations still gets one unnamed source. IsPlaying and the choice of a
    // source to reuse rely on there being at least one.
    if (settings.variations.empty()) g.sources.emplace_back();
    for (const auto& v : settings.variations) g.sources.push_back(Source(v));
    groups_.push_back(std::move(g));
}

AudioManager::Group* AudioManager::FindGroup(const std::string& name) {
    for (auto& g : groups_)
        if (g.settings.name == name) return &g;
    return nullptr;
}
const AudioManager::Group* AudioManager::FindGroup(const std::string& name) const {
    return const_cast<AudioManager*>(this)->FindGroup(name);
}
AudioManager::Bus* AudioManager::FindBus(const std::string& name) {
    for (auto& b : buses_)
        if (b.name == name) return &b;
    return nullptr;
}
const AudioManager::Bus* AudioManager::FindBus(const std::string& name) const {
    return const_cast<AudioManager*>(this)->FindBus(name);
}

AudioManager::Group* AudioManager::GroupOrWarn(const std::string& name) {
    Group* g = FindGroup(name);
    if (!g) Log::Warning("Audio: no sound group named " + name);
    return g;
}
AudioManager::Bus* AudioManager::BusOrWarn(const std::string& name) {
    Bus* b = FindBus(name);
    if (!b) Log::Warning("Audio: no bus named " + name);
    return b;
}

void AudioManager::ForBusGroups(const std::string& bus, const std::function<void(Group&)>& f) {
    for (auto& g : groups_)
        if (g.settings.bus == bus) f(g);
}

// Puts the source back to its initial state but keeps the variation name, by which
// PlaySoundAndForget looks it up.
void AudioManager::Stop(Source& s) {
    const std::string variation = s.variation;
    s = Source(variation);
}

// A source at 0.5 with fade 1, in a group at 0.8 on a bus at 0.5 with master 1, gives about 0.2. A
// group whose bus is not found counts as on a bus at 1. Paused and delayed sources still give
// their product; only an idle or muted one is cut to 0 here.
float AudioManager::Effective(const Group& g, const Source& s) const {
    if (!s.busy || g.muted) return 0;
    float bus = 1;
    if (const Bus* b = FindBus(g.settings.bus)) {
        if (b->muted) return 0;
        bus = b->volume;
    }
    return s.volume * s.fade * g.volume * bus * master_;
}

// Judges only what the sources of a group share, so it can be asked before a source has started.
bool AudioManager::Silenced(const Group& g) const {
    if (g.muted || g.volume <= 0 || master_ <= 0) return true;
    const Bus* b = FindBus(g.settings.bus);
    return b && (b->muted || b->volume <= 0);
}

// Gives at most one entry per looping group: its first source that is neither paused nor delayed
// decides whether the loop counts as silent.
std::vector<AudioManager::Heard> AudioManager::PlayingLoops() const {
    std::vector<Heard> loops;
    for (const auto& g : groups_) {
        if (!g.settings.loop) continue;
        for (const auto& s : g.sources)
            if (s.busy && !s.paused && s.delayLeft <= 0) {
                loops.push_back({g.settings.name, Effective(g, s) <= 0});
                break;
            }
    }
    return loops;
}

// The swap empties the list, so each start is handed out once.
std::vector<AudioManager::Heard> AudioManager::TakeStarted() {
    std::vector<Heard> taken;
    taken.swap(started_);
    return taken;
}

// --- groups

bool AudioManager::PlaySoundAndForget(const std::string& group, float volume, std::optional<float> pitch, float delay,
                                      const std::string& variation) {
    Record(Call("PlaySoundAndForget", group, volume, pitch, delay, 0, variation));
    Group* g = GroupOrWarn(group);
    if (!g) return false;
    Source* pick = nullptr;
    // A named variation is taken even while it plays, which cuts off its current sound.
    if (!variation.empty()) {
        for (auto& s : g->sources)
            if (s.variation == variation) pick = &s;
        if (!pick) {
            Log::Warning("Audio: sound group " + group + " has no variation " + variation);
            return false;
        }
    }
    // Without a name, the first idle source is used.
    if (!pick)
        for (auto& s : g->sources)
            if (!s.busy) {
                pick = &s;
                break;
            }
    // With all sources busy, the one started earliest gives way: start times 3, 1, 2 pick the
    // second.
    if (!pick)
        pick = &*std::min_element(g->sources.begin(), g->sources.end(),
                                  [](const Source& a, const Source& b) { return a.startedAt < b.startedAt; });
    // Clears what the last sound left behind; a fade-out still running would otherwise go on and
    // stop the new sound.
    Stop(*pick);
    // Loops are left out because PlayingLoops reports them. A sound with a delay is listed now,
    // not when the delay ends.
    if (!g->settings.loop) {
        // Drops the oldest entry, so the list stays bounded when nobody takes it.
        if (started_.size() >= kMaxStartedKept) started_.erase(started_.begin());
        started_.push_back({group, Silenced(*g) || pick->volume <= 0});
    }
    pick->busy = true;
    pick->delayLeft = std::max(0.0f, delay);
    pick->startedAt = now_;
    pick->volume = Clamp01(volume);
    pick->pitch = pitch;
    return true;
}

void AudioManager::StopAllOfSound(const std::string& group) {
    Record(Call("StopAllOfSound", group));
    if (Group* g = GroupOrWarn(group))
        for (auto& s : g->sources) Stop(s);
}

void AudioManager::FadeOutAllOfSound(const std::string& group, float seconds) {
    Record(Call("FadeOutAllOfSound", group, 0, std::nullopt, 0, seconds));
    Group* g = GroupOrWarn(group);
    if (!g) return;
    for (auto& s : g->sources) {
        if (!s.busy) continue;
        // Without a duration there is nothing to fade, so the source stops at once.
        if (seconds <= 0) {
            Stop(s);
            continue;
        }
        s.fadeSeconds = seconds;
        s.fadeElapsed = 0;
        // Starts from the level reached so far: a new fade-out at 0.5 goes on from 0.5 without a
        // jump.
        s.fadeFrom = s.fade;
    }
}

// Marks the sources in use at this moment. While marked, Advance passes them over, so their delay,
// position and fade-out stand still.
void AudioManager::PauseSoundGroup(const std::string& group) {
    Record(Call("PauseSoundGroup", group));
    if (Group* g = GroupOrWarn(group))
        for (auto& s : g->sources)
            if (s.busy) s.paused = true;
}

void AudioManager::UnpauseSoundGroup(const std::string& group) {
    Record(Call("UnpauseSoundGroup", group));
    if (Group* g = GroupOrWarn(group))
        for (auto& s : g->sources) s.paused = false;
}

// Muting is a flag beside the volume, so unmuting brings back the last volume set, even one set
// during the mute.
void AudioManager::MuteGroup(const std::string& group) {
    Record(Call("MuteGroup", group));
    if (Group* g = GroupOrWarn(group)) g->muted = true;
}

void AudioManager::UnmuteGroup(const std::string& group) {
    Record(Call("UnmuteGroup", group));
    if (Group* g = GroupOrWarn(group)) g->muted = false;
}

bool AudioManager::IsGroupMuted(const std::string& group) const {
    const Group* g = FindGroup(group);
    return g && g->muted;
}

void AudioManager::SetGroupVolume(const std::string& group, float volume) {
    Record(Call("SetGroupVolume", group, volume));
    if (Group* g = GroupOrWarn(group)) {
        g->volume = Clamp01(volume);
        // A running fade would overwrite the new volume in the next Advance. Its callback is
        // dropped without being called.
        g->fade.reset();
    }
}

// An unknown group reads 0; unlike the setters, this neither warns nor records a call.
float AudioManager::GetGroupVolume(const std::string& group) const {
    const Group* g = FindGroup(group);
    return g ? g->volume : 0;
}

void AudioManager::FadeSoundGroupToVolume(const std::string& group, float volume, float seconds,
                                          std::function<void()> completed) {
    Record(Call("FadeSoundGroupToVolume", group, volume, std::nullopt, 0, seconds));
    Group* g = GroupOrWarn(group);
    if (!g) return;
    volume = Clamp01(volume);
    // A fade of no length calls back before this call returns, after the volume is set and the old
    // fade removed, so the callback may start another fade.
    if (seconds <= 0) {
        g->fade.reset();
        g->volume = volume;
        if (completed) completed();
        return;
    }
    // Starts at the current volume and replaces a running fade, whose callback then never runs.
    g->fade = GroupFade{g->volume, volume, seconds, 0, std::move(completed)};
}

// Answers for the group's first source alone; GetSources shows them all.
bool AudioManager::IsPlaying(const std::string& group) const {
    const Group* g = FindGroup(group);
    if (!g) return false;
    const Source& first = g->sources.front();
    return first.busy && !first.paused && first.delayLeft <= 0;
}

std::vector<AudioSourceState> AudioManager::GetSources(const std::string& group) const {
    std::vector<AudioSourceState> out;
    const Group* g = FindGroup(group);
    if (!g) return out;
    for (const auto& s : g->sources)
        out.push_back({s.variation, s.busy, s.busy && !s.paused && s.delayLeft <= 0, s.paused, s.delayLeft, s.position,
                       s.volume, s.pitch, s.fade, Effective(*g, s)});
    return out;
}

// --- buses

void AudioManager::MuteBus(const std::string& bus) {
    Record(Call("MuteBus", bus));
    if (Bus* b = BusOrWarn(bus)) b->muted = true;
}

void AudioManager::UnmuteBus(const std::string& bus) {
    Record(Call("UnmuteBus", bus));
    if (Bus* b = BusOrWarn(bus)) b->muted = false;
}

bool AudioManager::IsBusMuted(const std::string& bus) const {
    const Bus* b = FindBus(bus);
    return b && b->muted;
}

void AudioManager::StopBus(const std::string& bus) {
    Record(Call("StopBus", bus));
    if (BusOrWarn(bus))
        ForBusGroups(bus, [](Group& g) {
            for (auto& s : g.sources) Stop(s);
        });
}

void AudioManager::PauseBus(const std::string& bus) {
    Record(Call("PauseBus", bus));
    if (BusOrWarn(bus))
        ForBusGroups(bus, [](Group& g) {
            for (auto& s : g.sources)
                if (s.busy) s.paused = true;
        });
}

void AudioManager::UnpauseBus(const std::string& bus) {
    Record(Call("UnpauseBus", bus));
    if (BusOrWarn(bus))
        ForBusGroups(bus, [](Group& g) {
            for (auto& s : g.sources) s.paused = false;
        });
}

void AudioManager::SetBusVolume(const std::string& bus, float volume) {
    Record(Call("SetBusVolume", bus, volume));
    if (Bus* b = BusOrWarn(bus)) b->volume = Clamp01(volume);
}

float AudioManager::GetBusVolume(const std::string& bus) const {
    const Bus* b = FindBus(bus);
    return b ? b->volume : 0;
}

// --- everything

void AudioManager::SetMasterVolume(float volume) {
    Record(Call("SetMasterVolume", "", volume));
    master_ = Clamp01(volume);
}

void AudioManager::PauseEverything() {
    Record(Call("PauseEverything", ""));
    for (auto& g : groups_)
        for (auto& s : g.sources)
            if (s.busy) s.paused = true;
}

void AudioManager::UnpauseEverything() {
    Record(Call("UnpauseEverything", ""));
    for (auto& g : groups_)
        for (auto& s : g.sources) s.paused = false;
}

// Frees the sources only; volumes, mutes and running group fades stay as they are.
void AudioManager::StopEverything() {
    Record(Call("StopEverything", ""));
    for (auto& g : groups_)
        for (auto& s : g.sources) Stop(s);
}

// --- time

void AudioManager::Advance(double seconds) {
    // Time never runs backwards here. now_ also stamps the starts, by which the oldest source is
    // found.
    if (seconds < 0) seconds = 0;
    now_ += seconds;
    std::vector<std::function<void()>> done;
    for (auto& g : groups_) {
        for (auto& s : g.sources) {
            if (!s.busy || s.paused) continue;
            double run = seconds;
            // The part of the step left after the delay counts as playing time: with 0.25 to wait,
            // a step of 1 moves the position by 0.75.
            if (s.delayLeft > 0) {
                const double wait = std::min(run, s.delayLeft);
                s.delayLeft -= wait;
                run -= wait;
                // A remainder within the slack counts as no delay, or rounding would hold the
                // sound back for another frame.
                if (s.delayLeft > kTimeSlack) continue;
                s.delayLeft = 0;
            }
            s.position += run;
            if (s.fadeSeconds) {
                s.fadeElapsed += run;
                const double t = Progress(s.fadeElapsed, *s.fadeSeconds);
                // Scales the level the fade began at: from 0.5, halfway through, it is 0.25.
                s.fade = static_cast<float>(s.fadeFrom * (1.0 - t));
                if (t >= 1.0) {
                    Stop(s);
                    continue;
                }
            }
            // Loops and clips with no length given do not end by themselves. Pitch has no part in
            // the position, so it does not change when a clip ends.
            if (g.settings.clipLength > 0 && !g.settings.loop && s.position + kTimeSlack >= g.settings.clipLength) Stop(s);
        }
        // A group's fade takes the whole step, even when its sources are idle, paused or delayed.
        if (g.fade) {
            GroupFade& f = *g.fade;
            f.elapsed += seconds;
            const double t = Progress(f.elapsed, f.seconds);
            g.volume = static_cast<float>(f.from + (f.to - f.from) * t);
            if (t >= 1.0) {
                // Sets the exact target, which the sum above may miss by rounding.
                g.volume = f.to;
                // Moved out before the reset below destroys the fade that owns it.
                if (f.completed) done.push_back(std::move(f.completed));
                g.fade.reset();
            }
        }
    }
    // After the state is final: a callback may play, stop or fade again. One
    // that fails holds back none of the others.
    for (auto& callback : done) {
        try {
            callback();
        } catch (...) {
            Log::Error("Audio: a fade's callback failed: " + detail::WhatOf(std::current_exception()));
        }
    }
}

} // namespace engine

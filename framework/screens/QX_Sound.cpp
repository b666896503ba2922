/*
 * Turns requests made with eSound values into calls on the audio manager, using the value's member
 * name as the bus or group name. BuildDesk fills that manager from a tab-separated text; the
 * playing and muting methods look it up on each call and skip it when null. The switches live in
 * fields and in the preferences, and SetMuteBgm and SetMuteEffect carry a field over to its bus.
 * nowBgm is the only playback state kept here: PlayBgm sets it and stopping the music clears it.
 */
#include "framework/screens/QX_Sound.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/motion/AudioManager.h"
#include "framework/QX_Define.h"
#include "framework/QX_PlayerPrefs.h"

namespace Skerry {

namespace {

// Both bus names must match the eSound members BusBgm and BusEffect, because MuteBus and the other
// bus methods find a bus through Group(type).
const std::string kBusBgm = "BusBgm";
const std::string kBusEffect = "BusEffect";

engine::AudioManager* Audio() { return engine::AudioManager::Instance(); }

std::string Group(QX_Enum::eSound type) { return engine::EnumName(type); }

const char* const kDeskContent = "Audio/SoundDesk";

} // namespace

void QX_Sound::BuildDesk(engine::GameObject& desk) {
    auto* audio = desk.GetOrAddComponent<engine::AudioManager>();
    audio->AddBus(kBusBgm);
    audio->AddBus(kBusEffect);
    engine::DontDestroyOnLoad(&desk);
    const auto content = engine::Resources::Load<engine::TextAsset>(kDeskContent);
    if (!content) {
        engine::Log::Error(std::string("The audio content ") + kDeskContent + " is missing: no sound plays");
        return;
    }
    std::istringstream lines(content->text());
    std::string line;
    std::getline(lines, line); // the header
    for (int number = 2; std::getline(lines, line); ++number) {
        // getline cuts at the line feed only; with a carriage return left on, the last cell would
        // be "1\r" and fail the loop flag test.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
        engine::AudioGroupSettings group;
        bool ok = cells.size() == 4 && !cells[0].empty() && (cells[1] == kBusBgm || cells[1] == kBusEffect) &&
                  (cells[3] == "0" || cells[3] == "1");
        if (ok) {
            try {
                std::size_t used = 0;
                group.clipLength = std::stod(cells[2], &used);
                // stod stops at the first character it can't use: "2.5s" gives 2.5 with 3 of 4
                // characters used, so the line is refused. It also reads "inf" and "nan", which
                // isfinite turns away.
                ok = used == cells[2].size() && std::isfinite(group.clipLength) && group.clipLength >= 0;
            } catch (const std::exception&) {
                // stod throws for text without a number or beyond the range of a double; catching
                // it here costs one line, not the rest of the desk.
                ok = false;
            }
        }
        // The first line of a name wins; a later one with the same name is logged and left out.
        if (ok && audio->HasGroup(cells[0])) ok = false;
        if (!ok) {
            engine::Log::Error(std::string("The audio content ") + kDeskContent + " line " + std::to_string(number) +
                               " is not a new group, a bus, clip seconds and a loop flag: left out");
            continue;
        }
        group.name = cells[0];
        group.bus = cells[1];
        group.loop = cells[3] == "1";
        audio->AddGroup(group);
    }
}

// The audio manager has to exist before the first call: without it the mutes reach no bus, and
// bInit stops a later call from repeating them.
void QX_Sound::Init() {
    if (bInit) return;
    LoadBGMOnOff();
    LoadEffectOnOff();
    bInit = true;
}

bool QX_Sound::LoadBGMOnOff() {
    bBGM = QX_PlayerPrefs::GetBool(QX_Define::KEY_SETTING_SOUND_BGM, true);
    SetMuteBgm();
    return bBGM;
}

bool QX_Sound::LoadEffectOnOff() {
    bEffect = QX_PlayerPrefs::GetBool(QX_Define::KEY_SETTING_SOUND_EFFECT, true);
    SetMuteEffect();
    return bEffect;
}

bool QX_Sound::LoadSoundOnOff() {
    bSound = QX_PlayerPrefs::GetBool(QX_Define::KEY_SETTING_SOUND, true);
    return bSound;
}

void QX_Sound::SaveBGMOnOff(bool on) {
    // Must change before SetMuteBgm, which picks mute or unmute from this field.
    bBGM = on;
    QX_PlayerPrefs::SetBool(QX_Define::KEY_SETTING_SOUND_BGM, on);
    SetMuteBgm();
}

void QX_Sound::SaveEffectOnOff(bool on) {
    bEffect = on;
    QX_PlayerPrefs::SetBool(QX_Define::KEY_SETTING_SOUND_EFFECT, on);
    SetMuteEffect();
}

void QX_Sound::SaveSoundOnOff(bool on) {
    bSound = on;
    QX_PlayerPrefs::SetBool(QX_Define::KEY_SETTING_SOUND, on);
    if (on) UnMuteBusAll();
    else MuteBusAll();
}

void QX_Sound::SetMuteBgm() {
    if (bBGM) UnMuteBus(eSound::BusBgm);
    else MuteBus(eSound::BusBgm);
}

void QX_Sound::SetMuteEffect() {
    if (bEffect) UnMuteBus(eSound::BusEffect);
    else MuteBus(eSound::BusEffect);
}

void QX_Sound::MuteBus(eSound type) {
    if (auto* a = Audio()) a->MuteBus(Group(type));
}

void QX_Sound::UnMuteBus(eSound type) {
    if (auto* a = Audio()) a->UnmuteBus(Group(type));
}

void QX_Sound::MuteBusAll() {
    MuteBus(eSound::BusBgm);
    MuteBus(eSound::BusEffect);
}

void QX_Sound::UnMuteBusAll() {
    UnMuteBus(eSound::BusBgm);
    UnMuteBus(eSound::BusEffect);
}

void QX_Sound::PauseBus(eSound type) {
    if (auto* a = Audio()) a->PauseBus(Group(type));
}

void QX_Sound::StopBus(eSound type) {
    // If the value stayed, PlayBgm would take the stopped music for a running one and return
    // without starting it.
    if (type == eSound::BusBgm) nowBgm = eSound::None;
    if (auto* a = Audio()) a->StopBus(Group(type));
}

void QX_Sound::MasterVolumeLevel(float volume) {
    if (auto* a = Audio()) a->SetMasterVolume(volume);
}

void QX_Sound::PauseEverything() {
    if (auto* a = Audio()) a->PauseEverything();
}

void QX_Sound::StopEverything() {
    nowBgm = eSound::None;
    if (auto* a = Audio()) a->StopEverything();
}

void QX_Sound::PlayBgm(eSound type) {
    if (type == nowBgm) return;
    // Remembered even when there is no audio manager, so PlayNowBgm can start this music once
    // there is one.
    nowBgm = type;
    if (auto* a = Audio()) a->PlaySoundAndForget(Group(type), 1);
}

// Parse runs first, so an unknown name throws before nowBgm changes, with or without an audio
// manager.
void QX_Sound::PlayBgm(const std::string& name) { PlayBgm(Parse(name)); }

// Starts the remembered music directly, since PlayBgm would return at once for a value equal to
// nowBgm.
void QX_Sound::PlayNowBgm() {
    if (nowBgm == eSound::None) return;
    if (auto* a = Audio()) a->PlaySoundAndForget(Group(nowBgm), 1);
}

void QX_Sound::PauseNowBgm() {
    if (nowBgm == eSound::None) return;
    // nowBgm is kept, unlike in the stop methods, so PlayNowBgm still knows what to play.
    if (auto* a = Audio()) a->PauseSoundGroup(Group(nowBgm));
}

void QX_Sound::StopNowBgm() {
    // With no music remembered there is no group to fade.
    if (nowBgm == eSound::None) return;
    // The fade needs the group's name, so nowBgm is cleared only afterwards.
    if (auto* a = Audio()) a->FadeOutAllOfSound(Group(nowBgm), 1);
    nowBgm = eSound::None;
}

void QX_Sound::JustStopNowBgm() {
    if (nowBgm == eSound::None) return;
    if (auto* a = Audio()) a->StopAllOfSound(Group(nowBgm));
    nowBgm = eSound::None;
}

void QX_Sound::StopBgm(eSound type) {
    if (type != eSound::None)
        if (auto* a = Audio()) a->FadeOutAllOfSound(Group(type), 1);
    nowBgm = eSound::None;
}

void QX_Sound::PlaySoundAndForget(eSound type, float volume, std::optional<float> pitch, float delay,
                                  const std::string& variation) {
    if (auto* a = Audio()) a->PlaySoundAndForget(Group(type), volume, pitch, delay, variation);
}

void QX_Sound::PlayEffect(eSound type) { PlaySoundAndForget(type, 1); }

void QX_Sound::PlayEffect(const std::string& name) { PlayEffect(Parse(name)); }

void QX_Sound::StopAllOfSound(eSound type) {
    if (type == eSound::None) return;
    if (auto* a = Audio()) a->StopAllOfSound(Group(type));
}

void QX_Sound::FadeOutAllOfSound(eSound type, float seconds) {
    if (auto* a = Audio()) a->FadeOutAllOfSound(Group(type), seconds);
}

void QX_Sound::PauseEffect(eSound type) {
    if (auto* a = Audio()) a->PauseSoundGroup(Group(type));
}

bool QX_Sound::IsPlaying(eSound type) const {
    auto* a = Audio();
    return a != nullptr && a->IsPlaying(Group(type));
}

void QX_Sound::SetGroupVolume(eSound type, float volume) {
    if (auto* a = Audio()) a->SetGroupVolume(Group(type), volume);
}

float QX_Sound::GetGroupVolume(eSound type) const {
    auto* a = Audio();
    // A result of 0 can mean a silent group or no audio manager.
    return a != nullptr ? a->GetGroupVolume(Group(type)) : 0.0f;
}

void QX_Sound::SetMuteGroup(eSound type, bool mute) {
    auto* a = Audio();
    if (!a) return;
    if (mute) a->MuteGroup(Group(type));
    else a->UnmuteGroup(Group(type));
}

void QX_Sound::FadeSoundGroupToVolume(eSound type, float volume, float seconds, std::function<void()> callback) {
    // Without an audio manager the callback is dropped and never runs, so nothing vital should
    // wait on it alone.
    if (auto* a = Audio()) a->FadeSoundGroupToVolume(Group(type), volume, seconds, std::move(callback));
}

QX_Enum::eSound QX_Sound::Parse(const std::string& name) {
    // The match is exact, including upper and lower case.
    for (const auto& [value, member] : engine::EnumText<eSound>::entries)
        if (member == name) return value;
    throw std::invalid_argument("no sound is named " + name);
}

} // namespace Skerry

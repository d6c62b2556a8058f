// Plays the game's sounds by name, one world each (in its services): looks the name up in the sound
// table, picks the clip, volume and pitch, and plays it on a pooled one-shot channel; owns the music
// channel. The player's switches are read through `switches`, at every play, so a switch flipped
// without an event still counts.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/audio/SoundList.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Random.h"

namespace Engine {
class Node;
class World;
}  // namespace Engine

namespace Corvan::Framework {

class AudioChannel;

struct SoundSwitches {
    bool sound = true;
    bool music = true;
    bool vibration = true;
};

// One play, as the sound log keeps it.
struct SoundLogEntry {
    std::string_view name;  // the entry's keyName, which lives as long as the manager
    float pitch = 1;
    float volume = 1;
    double time = 0;  // game seconds
};

class AudioManager {
public:
    static constexpr std::size_t LogCapacity = 1024;  // the latest plays kept
    static constexpr const char* MusicClip = "music";

    // Prepares the channel pool in the world's persistent scene and enters every entry of `list` by
    // name; a repeated name is reported and skipped.
    AudioManager(Engine::World& world, std::vector<Engine::AudioClip> clips, SoundList list, std::uint64_t seed);
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // The current world's manager, or null.
    static AudioManager* Current();
    // PlayOneShot on the current world's manager; nothing when there is none.
    static void Play(std::string_view name);

    std::function<SoundSwitches()> switches;  // unset: everything on
    SoundSwitches Switches() const { return switches ? switches() : SoundSwitches{}; }

    // Starts the music loop; at the first level it starts muted whatever the music setting, until the
    // next settings change.
    void StartMusic(bool firstLevel);
    // The music channel is muted exactly when the music setting is off.
    void ApplySettings();

    void PlayOneShot(std::string_view name);
    AudioChannel* GetAudioSource();

    const Engine::AudioClip* Clip(std::string_view name) const;
    const SoundList& List() const { return soundList; }
    Engine::VoiceHandle MusicSource() const { return musicSource; }
    // The latest plays, oldest first, and how many there were in all.
    std::vector<SoundLogEntry> Log() const;
    std::uint64_t PlayCount() const { return plays; }

private:
    void Record(const SoundPice& pice, float pitch, float volume);

    Engine::World& world;
    std::vector<Engine::AudioClip> clips;
    SoundList soundList;
    std::map<std::string, SoundPice*, std::less<>> clipDic;
    Engine::Node* poolRoot = nullptr;
    std::vector<AudioChannel*> audioPool;
    Engine::VoiceHandle musicSource;
    Engine::RandomGenerator random;  // its own draws, so sounds never move the board's random sequence
    std::vector<SoundLogEntry> log;
    std::uint64_t plays = 0;
};

}  // namespace Corvan::Framework

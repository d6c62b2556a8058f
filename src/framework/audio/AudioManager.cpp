/*
 * A name leads through clipDic to a SoundPice, which yields clip, volume and pitch; the play is
 * logged, then given to an idle channel whose node is switched on. An inactive node is what marks
 * a channel as free, so the pool keeps no separate list. clipDic points into soundList, whose
 * entries must therefore stay where they are after construction. Music bypasses the pool and has a
 * voice of its own, which the settings mute rather than stop.
 */
#include "framework/audio/AudioManager.h"

#include <algorithm>

#include "framework/audio/AudioChannel.h"
#include "framework/pool/AutoDisable.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace Corvan::Framework {

namespace {
constexpr int WarmChannels = 8;
}

AudioManager::AudioManager(Engine::World& world, std::vector<Engine::AudioClip> clips, SoundList list, std::uint64_t seed)
    : world(world), clips(std::move(clips)), soundList(std::move(list)), random(seed) {
    poolRoot = world.CreateNode("AudioManager");
    world.DontDestroyOnLoad(poolRoot);
    audioPool.reserve(Engine::AudioMixer::MaxVoices);
    for (int i = 0; i < WarmChannels; ++i) {
        Engine::Node* node = world.CreateNode("AudioChannel", poolRoot);
        node->SetActive(false);
        node->AddComponent<AutoDisable>();
        audioPool.push_back(node->AddComponent<AudioChannel>());
    }
    log.reserve(LogCapacity);
    // Taken by reference, since the address of each entry is kept; that of a loop copy would
    // dangle.
    for (SoundPice& pice : soundList.pices)
        if (!clipDic.emplace(pice.keyName, &pice).second) Engine::Log::Error("Sound same key name! : {}", pice.keyName);
}

AudioManager* AudioManager::Current() {
    return Engine::World::HasCurrent() ? Engine::World::Current().services.Find<AudioManager>() : nullptr;
}

void AudioManager::Play(std::string_view name) {
    if (AudioManager* audio = Current()) audio->PlayOneShot(name);
}

const Engine::AudioClip* AudioManager::Clip(std::string_view name) const {
    const auto it = std::find_if(clips.begin(), clips.end(), [&](const Engine::AudioClip& c) { return c.name == name; });
    return it == clips.end() ? nullptr : &*it;
}

void AudioManager::StartMusic(bool firstLevel) {
    // A repeated call keeps the music already started instead of layering a second one over it.
    if (!musicSource)
        if (const Engine::AudioClip* music = Clip(MusicClip)) musicSource = world.audio.Play(*music, 1.0f, 0.5f, true);
    ApplySettings();
    // Must come after ApplySettings, which would unmute the music again when its setting is on.
    if (firstLevel) world.audio.SetMuted(musicSource, true);
}

void AudioManager::ApplySettings() { world.audio.SetMuted(musicSource, !Switches().music); }

void AudioManager::PlayOneShot(std::string_view name) {
    if (!Switches().sound) return;
    const auto it = clipDic.find(name);
    if (it == clipDic.end()) {
        Engine::Log::Error("Sound not found: {}", name);
        return;
    }
    SoundPice& pice = *it->second;
    const Engine::AudioClip* clip = pice.GetPlayClip(random);
    const float volume = pice.GetVolume();
    const float pitch = pice.GetPitch(random, world.time.unscaledTime);
    // Logged before the check below, so a play without a clip or with an unusable pitch still
    // counts.
    Record(pice, pitch, volume);
    // The negated comparison also rejects NaN, and it keeps zero out of the division by pitch.
    if (!clip || !(pitch > 0)) return;
    AudioChannel* channel = GetAudioSource();
    // The channel lives as long as the clip takes at this pitch: a slower play lasts longer.
    channel->node()->GetComponent<AutoDisable>()->SetDuration(clip->Length() / pitch);
    channel->node()->SetActive(true);
    channel->Play(*clip, pitch, volume);
}

// Returns the first channel whose node is off and grows the pool when all are on. The caller must
// activate the node, or the next call returns the same channel.
AudioChannel* AudioManager::GetAudioSource() {
    for (AudioChannel* channel : audioPool)
        if (!channel->node()->ActiveSelf()) return channel;
    Engine::Node* node = world.CreateNode("AudioChannel", poolRoot);
    node->SetActive(false);
    node->AddComponent<AutoDisable>();
    audioPool.push_back(node->AddComponent<AudioChannel>());
    return audioPool.back();
}

void AudioManager::Record(const SoundPice& pice, float pitch, float volume) {
    const SoundLogEntry entry{pice.keyName, pitch, volume, world.time.time};
    if (log.size() < LogCapacity) log.push_back(entry);
    else log[plays % LogCapacity] = entry;
    ++plays;
}

std::vector<SoundLogEntry> AudioManager::Log() const {
    if (plays <= LogCapacity) return log;
    // The oldest entry sits at the next slot to be written. After 1030 plays that is 1030 % 1024 =
    // 6, so slots 6 to 1023 come first, then 0 to 5.
    std::vector<SoundLogEntry> ordered(log.begin() + static_cast<std::ptrdiff_t>(plays % LogCapacity), log.end());
    ordered.insert(ordered.end(), log.begin(), log.begin() + static_cast<std::ptrdiff_t>(plays % LogCapacity));
    return ordered;
}

}  // namespace Corvan::Framework

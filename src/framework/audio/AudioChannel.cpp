/*
 * Play keeps the voice handle of the clip it starts, and OnDisable stops that voice and clears the
 * handle.
 */
#include "framework/audio/AudioChannel.h"

#include "platform/core/World.h"

namespace Corvan::Framework {

void AudioChannel::Play(const Engine::AudioClip& clip, float pitch, float volume) {
    voice = Engine::World::Current().audio.Play(clip, pitch, volume);
}

void AudioChannel::OnDisable() {
    Engine::World::Current().audio.Stop(voice);
    voice = {};
}

}  // namespace Corvan::Framework

// A pooled one-shot channel: plays one clip on the world's mixer and stops it when its node is disabled
// (by its AutoDisable once the clip has played), which returns the channel to the pool.
#pragma once

#include "platform/audio/AudioMixer.h"
#include "platform/scene/Behaviour.h"

namespace Corvan::Framework {

class AudioChannel : public Engine::Behaviour {
public:
    void Play(const Engine::AudioClip& clip, float pitch, float volume);
    Engine::VoiceHandle Voice() const { return voice; }

protected:
    void OnDisable() override;

private:
    Engine::VoiceHandle voice;
};

}  // namespace Corvan::Framework

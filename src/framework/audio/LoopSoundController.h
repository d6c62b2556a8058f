// A looping sound of a scene object (an engine's hum, a fountain), muted while the sound setting is off.
#pragma once

#include "platform/audio/AudioMixer.h"
#include "platform/scene/Behaviour.h"

namespace Corvan::Framework {

class LoopSoundController : public Engine::Behaviour {
public:
    Engine::VoiceHandle source;  // its looping channel

    // Mutes `source` exactly when the sound setting is off.
    void Refresh();

protected:
    void Awake() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Corvan::Framework

// Plays a named sound when its object is enabled.
#pragma once

#include <string>
#include <vector>

#include "framework/audio/SoundList.h"
#include "platform/scene/Behaviour.h"

namespace Corvan::Framework {

class Sounder : public Engine::Behaviour {
public:
    bool playOnEnable = true;
    std::string soundName;

    void PlaySound();
    // Every keyName of `list`, in order: the names a Sounder can be given.
    static std::vector<std::string> GetSoundNameInList(const SoundList& list);

protected:
    void OnEnable() override;
};

}  // namespace Corvan::Framework

/*
 * Hands its sound name to AudioManager::Play, on enabling if `playOnEnable` is set or on a direct
 * call, and lists a table's names, duplicates included.
 */
#include "framework/audio/Sounder.h"

#include "framework/audio/AudioManager.h"

namespace Corvan::Framework {

void Sounder::OnEnable() {
    if (playOnEnable) PlaySound();
}

void Sounder::PlaySound() {
    AudioManager::Play(soundName);
}

std::vector<std::string> Sounder::GetSoundNameInList(const SoundList& list) {
    std::vector<std::string> names;
    names.reserve(list.pices.size());
    for (const SoundPice& pice : list.pices) names.push_back(pice.keyName);
    return names;
}

}  // namespace Corvan::Framework

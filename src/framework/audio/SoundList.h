// The sound table: read once from the built-in "SoundList" file, whose entries name their clips.
#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "framework/audio/SoundPice.h"
#include "platform/audio/AudioClip.h"

namespace Corvan::Framework {

struct SoundList {
    std::vector<SoundPice> pices;
};

// Reads `file` (assets/Sounds/SoundList.json by default). An entry naming a clip that is not in `clips`,
// or an unreadable field, is reported and left out; an unreadable file gives an empty list.
SoundList LoadSoundList(std::span<const Engine::AudioClip> clips, const std::filesystem::path& file);
std::filesystem::path SoundListFile();

}  // namespace Corvan::Framework

// The game's sound manager with its real clips and sound table, for tests that check what was played.
#pragma once

#include <string>
#include <vector>

#include "framework/audio/AudioManager.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/World.h"

inline Corvan::Framework::AudioManager& InstallGameSounds(Engine::World& world) {
    auto clips = Engine::SynthesiseClips();
    auto list = Corvan::Framework::LoadSoundList(clips, Corvan::Framework::SoundListFile());
    return world.services.Emplace<Corvan::Framework::AudioManager>(world, std::move(clips), std::move(list), 1);
}

// The names of the sounds the current world played so far, in order.
inline std::vector<std::string> PlayedSounds() {
    std::vector<std::string> names;
    if (const auto* audio = Corvan::Framework::AudioManager::Current())
        for (const auto& play : audio->Log()) names.emplace_back(play.name);
    return names;
}

// One entry of the sound table: which clip a name plays, how loud, and at what pitch.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Random.h"

namespace Corvan::Framework {

enum class PitchType { Normal = 0, Random = 1, Piano = 2 };

// A pitch that climbs while the sound is played in quick succession, and starts over after a pause.
struct PianoPitch {
    float pitchIncreament = 0.1f;
    float Interval = 0.2f;        // seconds between plays that still count as one run
    double lastTimePlayed = -1e9;  // seconds since program start
    int currentIndex = 0;
    float MaxPitch = 2.0f;

    float Next(double now);
};

struct SoundPice {
    std::string keyName;
    const Engine::AudioClip* clip = nullptr;
    bool useRandom = false;
    std::vector<const Engine::AudioClip*> randomClips;
    PitchType pitchType = PitchType::Normal;
    float randomPictRange[2] = {0.9f, 1.1f};
    float Volume = 1.0f;
    PianoPitch pianoPitch;

    const Engine::AudioClip* GetPlayClip(Engine::RandomGenerator& random) const;
    float GetVolume() const { return Volume; }
    float GetPitch(Engine::RandomGenerator& random, double now);
};

}  // namespace Corvan::Framework

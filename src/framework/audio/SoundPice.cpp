/*
 * Picks the clip and pitch for one play of a sound entry; a piano pitch keeps its run state inside
 * the entry, so GetPitch changes it and must be called once per play.
 */
#include "framework/audio/SoundPice.h"

#include <algorithm>

namespace Corvan::Framework {

float PianoPitch::Next(double now) {
    float pitch = 1.0f;
    // The play that starts a run leaves the index at 0: with the defaults, plays at 0, 0.1 and 0.2
    // s give 1.0, 1.0 and 1.1.
    if (now - lastTimePlayed > Interval) {
        currentIndex = 0;
    } else {
        pitch = 1.0f + pitchIncreament * static_cast<float>(currentIndex);
        ++currentIndex;
    }
    lastTimePlayed = now;
    return std::clamp(pitch, 0.0f, MaxPitch);
}

const Engine::AudioClip* SoundPice::GetPlayClip(Engine::RandomGenerator& random) const {
    if (!useRandom) return clip;
    if (randomClips.empty()) return nullptr;
    return randomClips[static_cast<std::size_t>(random.Range(0, static_cast<int>(randomClips.size())))];
}

float SoundPice::GetPitch(Engine::RandomGenerator& random, double now) {
    switch (pitchType) {
        case PitchType::Random: return random.Range(randomPictRange[0], randomPictRange[1]);
        case PitchType::Piano: return pianoPitch.Next(now);
        case PitchType::Normal: break;
    }
    return 1.0f;
}

}  // namespace Corvan::Framework

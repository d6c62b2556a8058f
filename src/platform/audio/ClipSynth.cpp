#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Engine {

namespace {

constexpr float Pi = 3.14159265f;
constexpr float Rate = AudioClip::Rate;

AudioClip Blank(const char* name, float seconds) {
    return {name, std::vector<float>(static_cast<std::size_t>(seconds * Rate), 0.0f)};
}

float Midi(int note) { return 440.0f * std::exp2((static_cast<float>(note) - 69.0f) / 12.0f); }

// A tone of a few harmonics with a quick attack and an exponential decay, added at `start` seconds.
struct Tone {
    float hz;
    float start;
    float seconds;
    float level;
    float decay;                                  // 1/s of the exponential fall
    std::array<float, 4> harmonics{1, 0, 0, 0};  // levels of 1x..4x
    float attack = 0.005f;
};

// The phase turns by a fixed angle a sample, so it is rotated rather than taken through a sine per
// sample and harmonic (that was most of the start-up's sound making); the overtones follow from it by
// sin((k+1)x) = 2 cos(x) sin(kx) - sin((k-1)x), and the decay is one factor a sample. In double, the
// rotation drifts by less than 1e-10 over a clip.
void Add(AudioClip& clip, const Tone& t) {
    const auto first = static_cast<std::size_t>(t.start * Rate);
    if (first >= clip.samples.size()) return;
    const auto count = std::min(static_cast<std::size_t>(t.seconds * Rate), clip.samples.size() - first);
    const float release = std::min(0.03f, t.seconds * 0.5f);
    std::size_t overtones = t.harmonics.size();
    while (overtones > 1 && t.harmonics[overtones - 1] == 0) --overtones;
    const double step = 2 * std::numbers::pi * t.hz / Rate;
    const double turnCos = std::cos(step), turnSin = std::sin(step), fall = std::exp(-t.decay / Rate);
    double cosine = 1, sine = 0, decay = 1;
    for (std::size_t i = 0; i < count; ++i) {
        const float s = static_cast<float>(i) / Rate;
        const double env = std::min(1.0f, s / t.attack) * decay * std::min(1.0f, (t.seconds - s) / release);
        double below = 0, here = sine, v = t.harmonics[0] * sine;
        for (std::size_t h = 1; h < overtones; ++h) {
            const double next = 2 * cosine * here - below;
            v += t.harmonics[h] * next;
            below = here;
            here = next;
        }
        clip.samples[first + i] += static_cast<float>(t.level * env * v);
        const double turned = cosine * turnCos - sine * turnSin;
        sine = sine * turnCos + cosine * turnSin;
        cosine = turned;
        decay *= fall;
    }
}

// A repeatable noise source, so every start makes the same clips.
struct Noise {
    std::uint32_t state = 0x1234567u;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

AudioClip Tap() {
    AudioClip clip = Blank("tap", 0.05f);
    Add(clip, {1700, 0, 0.05f, 0.5f, 90, {1, 0.3f, 0, 0}, 0.001f});
    Noise noise;
    for (std::size_t i = 0; i < 240; ++i) clip.samples[i] += 0.25f * noise.Next() * (1 - static_cast<float>(i) / 240);
    return clip;
}

AudioClip Chime() {
    AudioClip clip = Blank("chime", 0.5f);
    Add(clip, {Midi(81), 0, 0.5f, 0.45f, 7, {1, 0.35f, 0.12f, 0.05f}, 0.003f});
    Add(clip, {Midi(88), 0.01f, 0.4f, 0.12f, 10});
    return clip;
}

AudioClip Coin() {
    AudioClip clip = Blank("coin", 0.3f);
    Add(clip, {Midi(88), 0, 0.08f, 0.35f, 12, {1, 0.2f, 0, 0}, 0.002f});
    Add(clip, {Midi(93), 0.07f, 0.23f, 0.4f, 11, {1, 0.2f, 0, 0}, 0.002f});
    return clip;
}

AudioClip Horn() {
    AudioClip clip = Blank("horn", 0.45f);
    const std::array<float, 4> reedy{1, 0.5f, 0.3f, 0.15f};
    Add(clip, {Midi(67), 0, 0.45f, 0.3f, 1.5f, reedy, 0.02f});
    Add(clip, {Midi(71), 0, 0.45f, 0.25f, 1.5f, reedy, 0.02f});
    return clip;
}

// Noise through a low-pass whose cut-off rises and falls, under a bell-shaped envelope.
AudioClip Whoosh() {
    AudioClip clip = Blank("whoosh", 0.55f);
    Noise noise;
    float low = 0, band = 0;
    const auto n = clip.samples.size();
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const float bell = std::sin(Pi * t);
        const float cutoff = 300 + 2500 * bell;
        const float f = 2 * std::sin(Pi * cutoff / Rate);
        low += f * band;
        band += f * (noise.Next() - low - 0.6f * band);
        clip.samples[i] = 0.9f * bell * bell * band;
    }
    return clip;
}

AudioClip Fanfare() {
    AudioClip clip = Blank("fanfare", 1.3f);
    const std::array<float, 4> brass{1, 0.6f, 0.35f, 0.2f};
    const std::array<int, 4> run{72, 76, 79, 84};
    for (std::size_t i = 0; i < run.size(); ++i) {
        const float start = 0.13f * static_cast<float>(i);
        const bool last = i + 1 == run.size();
        Add(clip, {Midi(run[i]), start, last ? 1.3f - start : 0.14f, 0.22f, last ? 2.0f : 4.0f, brass, 0.015f});
    }
    Add(clip, {Midi(64), 0.39f, 0.9f, 0.12f, 2.5f, brass, 0.02f});
    Add(clip, {Midi(67), 0.39f, 0.9f, 0.12f, 2.5f, brass, 0.02f});
    return clip;
}

AudioClip Lose() {
    AudioClip clip = Blank("lose", 1.1f);
    const std::array<int, 3> fall{67, 63, 60};
    for (std::size_t i = 0; i < fall.size(); ++i) {
        const float start = 0.25f * static_cast<float>(i);
        Add(clip, {Midi(fall[i]), start, i + 1 == fall.size() ? 0.6f : 0.3f, 0.35f, 3.0f, {1, 0.15f, 0, 0}, 0.03f});
    }
    return clip;
}

// Eight seconds at 120 beats a minute: four chords of one bar each, a plucked arpeggio in eighths over a
// soft bass on the beat. Every note ends inside the loop, so it repeats without a seam.
AudioClip Music() {
    AudioClip clip = Blank("music", 8.0f);
    const std::array<std::array<int, 3>, 4> chords{{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const float barStart = 2.0f * static_cast<float>(bar);
        const auto& chord = chords[bar];
        for (int beat = 0; beat < 4; ++beat)
            Add(clip, {Midi(chord[0] - 24), barStart + 0.5f * static_cast<float>(beat), 0.45f, 0.22f, 5, {1, 0.25f, 0, 0}, 0.01f});
        const std::array<int, 8> pattern{0, 1, 2, 1, 0, 2, 1, 2};
        for (std::size_t e = 0; e < pattern.size(); ++e) {
            const int note = chord[static_cast<std::size_t>(pattern[e])] + 12;
            Add(clip, {Midi(note), barStart + 0.25f * static_cast<float>(e), 0.24f, 0.13f, 9, {1, 0.3f, 0.1f, 0}, 0.003f});
        }
    }
    return clip;
}

}  // namespace

std::vector<AudioClip> SynthesiseClips() {
    std::vector<AudioClip> clips;
    for (AudioClip (*make)() : {Tap, Chime, Coin, Horn, Whoosh, Fanfare, Lose, Music}) clips.push_back(make());
    return clips;
}

}  // namespace Engine

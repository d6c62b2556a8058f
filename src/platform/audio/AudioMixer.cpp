/*
 * Turns elapsed time into 16-bit samples: Advance converts seconds into whole frames and cuts them
 * into blocks, and MixBlock sums the busy voices in floats, scales and clamps the sum and hands it
 * to the outputs. A slot in the voice table is busy while its clip pointer is set; Play takes the
 * first slot without one, and Stop or the end of a clip clears it. Voices point at the caller's
 * clip without copying it, so the clip must stay alive and unchanged while it plays.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr int BlockFrames = AudioClip::Rate / 10;  // a long frame is mixed in pieces of this size
constexpr float MasterGain = 0.55f;                // headroom for a handful of sounds at once

// Linear interpolation between the two samples around `position`.
float SampleAt(const std::vector<float>& samples, double position, bool loop) {
    // `position` must lie in [0, size): 2.25 reads sample 2 and goes a quarter of the way to
    // sample 3.
    const auto i = static_cast<std::size_t>(position);
    const float t = static_cast<float>(position - static_cast<double>(i));
    const float a = samples[i];
    // After the last sample a loop blends into the first one, while a one-shot holds its last
    // value.
    const std::size_t next = i + 1 < samples.size() ? i + 1 : (loop ? 0 : i);
    return a + (samples[next] - a) * t;
}
}  // namespace

// Both buffers are sized once for the largest block, so MixBlock must not be asked for more than
// BlockFrames.
AudioMixer::AudioMixer() : sum(BlockFrames), block(BlockFrames) {}

VoiceHandle AudioMixer::Play(const AudioClip& clip, float pitch, float volume, bool loop) {
    // Written as a negation so that a NaN pitch is refused too.
    if (clip.samples.empty() || !(pitch > 0)) return {};
    for (Voice& v : voices) {
        if (v.clip) continue;
        v = Voice{&clip, 0.0, pitch, volume, loop, false, nextId++};
        // Id 0 marks an empty handle, so the counter skips it when it wraps.
        if (nextId == 0) nextId = 1;
        return {v.id};
    }
    return {};
}

AudioMixer::Voice* AudioMixer::Find(VoiceHandle handle) {
    return const_cast<Voice*>(static_cast<const AudioMixer*>(this)->Find(handle));
}

const AudioMixer::Voice* AudioMixer::Find(VoiceHandle handle) const {
    if (!handle) return nullptr;
    for (const Voice& v : voices)
        if (v.clip && v.id == handle.id) return &v;
    return nullptr;
}

void AudioMixer::Stop(VoiceHandle voice) {
    if (Voice* v = Find(voice)) v->clip = nullptr;
}

void AudioMixer::SetMuted(VoiceHandle voice, bool muted) {
    if (Voice* v = Find(voice)) v->muted = muted;
}

bool AudioMixer::IsPlaying(VoiceHandle voice) const { return Find(voice) != nullptr; }

bool AudioMixer::IsMuted(VoiceHandle voice) const {
    const Voice* v = Find(voice);
    return v && v->muted;
}

void AudioMixer::Advance(double seconds) {
    if (!(seconds > 0)) return;
    carry += seconds * AudioClip::Rate;
    auto frames = static_cast<long long>(carry);
    // At 1/144 s a call is worth 333.33 frames: 333 are mixed and the rest is kept, so about every
    // third call mixes 334.
    carry -= static_cast<double>(frames);
    while (frames > 0) {
        const int n = static_cast<int>(std::min<long long>(frames, BlockFrames));
        MixBlock(n);
        frames -= n;
    }
}

void AudioMixer::MixBlock(int frames) {
    std::fill_n(sum.begin(), frames, 0.0f);
    for (Voice& v : voices) {
        if (!v.clip) continue;
        const auto& samples = v.clip->samples;
        const auto length = static_cast<double>(samples.size());
        const float gain = v.muted ? 0.0f : v.volume;
        for (int i = 0; i < frames; ++i) {
            if (v.position >= length) {
                if (!v.loop) {
                    v.clip = nullptr;
                    break;
                }
                // Keeps the overshoot, so a loop holds its pitch: in a clip of 100 samples, 100.5
                // becomes 0.5.
                v.position = std::fmod(v.position, length);
            }
            sum[static_cast<std::size_t>(i)] += gain * SampleAt(samples, v.position, v.loop);
            v.position += v.pitch;
        }
        // Frees a one-shot that ended exactly with the block, so IsPlaying is false at once and
        // not one block later.
        if (v.clip && !v.loop && v.position >= length) v.clip = nullptr;
    }
    // Comes after the voices have moved, so sounds end on time even with no output attached.
    if (!outputs[0] && !outputs[1]) return;
    const float master = masterMute ? 0.0f : MasterGain;
    for (int i = 0; i < frames; ++i) {
        const float s = std::clamp(sum[static_cast<std::size_t>(i)] * master, -1.0f, 1.0f);
        block[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
    }
    const std::span<const std::int16_t> mixed(block.data(), static_cast<std::size_t>(frames));
    for (const Output& output : outputs)
        if (output) output(mixed);
}

}  // namespace Engine

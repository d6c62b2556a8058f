// Mixes playing clips into one mono 16-bit stream. Voices live in a fixed table: playing, stopping and
// mixing never allocate. The world advances the mix by game time each frame and hands every block to
// the output (a sound device, a WAV file), so N frames at 1/60 s make N/60 s of sound.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Engine {

// A voice as the mixer gave it out; stale handles (the voice ended and was reused) are ignored.
struct VoiceHandle {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class AudioMixer {
public:
    static constexpr int MaxVoices = 32;
    using Output = std::function<void(std::span<const std::int16_t> block)>;

    AudioMixer();

    // Starts `clip` at `pitch` (1: as recorded; 0.5: an octave down and twice as long) and `volume`.
    // Returns an empty handle when the clip is empty, the pitch is not above 0 or every voice is busy.
    VoiceHandle Play(const AudioClip& clip, float pitch, float volume, bool loop = false);
    void Stop(VoiceHandle voice);
    void SetMuted(VoiceHandle voice, bool muted);
    bool IsPlaying(VoiceHandle voice) const;
    bool IsMuted(VoiceHandle voice) const;

    // Silences the whole mix (the voices still advance).
    void SetMasterMute(bool muted) { masterMute = muted; }
    bool MasterMuted() const { return masterMute; }

    // Where the mix goes: a sound device and a recording, each optional.
    enum class Sink { Device, Recording, Count };
    // Mixes `seconds` more of sound and hands it to the sinks; fractions of a sample carry over.
    void Advance(double seconds);
    void SetOutput(Sink sink, Output output) { outputs[static_cast<std::size_t>(sink)] = std::move(output); }

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        double position = 0;  // in source samples
        float pitch = 1;
        float volume = 1;
        bool loop = false;
        bool muted = false;
        std::uint32_t id = 0;
    };
    Voice* Find(VoiceHandle handle);
    const Voice* Find(VoiceHandle handle) const;
    void MixBlock(int frames);

    std::array<Voice, MaxVoices> voices{};
    std::uint32_t nextId = 1;
    std::vector<float> sum;
    std::vector<std::int16_t> block;
    double carry = 0;
    bool masterMute = false;
    std::array<Output, static_cast<std::size_t>(Sink::Count)> outputs;
};

}  // namespace Engine

// Records everything a mixer mixes into a WAV file, from Start to Finish.
#pragma once

#include <filesystem>
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/WavWriter.h"

namespace Engine {

class WavRecording {
public:
    WavRecording() = default;
    WavRecording(const WavRecording&) = delete;
    WavRecording& operator=(const WavRecording&) = delete;
    ~WavRecording() { Finish(); }

    // False, with the reason in `error`, when the file cannot be created.
    bool Start(AudioMixer& mixer, const std::filesystem::path& file, std::string& error);
    // Detaches from the mixer and completes the file; false when it could not be written.
    bool Finish();

private:
    AudioMixer* mixer = nullptr;
    WavWriter writer;
};

}  // namespace Engine

/*
 * Routes the mixer's recording sink into a WAV writer; a non-null mixer pointer marks a recording
 * in progress.
 */
#include "platform/audio/WavRecording.h"

namespace Engine {

bool WavRecording::Start(AudioMixer& target, const std::filesystem::path& file, std::string& error) {
    if (!writer.Open(file, AudioClip::Rate, error)) return false;
    mixer = &target;
    mixer->SetOutput(AudioMixer::Sink::Recording, [this](std::span<const std::int16_t> block) { writer.Append(block); });
    return true;
}

bool WavRecording::Finish() {
    if (!mixer) return true;
    // Detached before the file closes, so no block reaches a closed writer; the mixer must still
    // exist here.
    mixer->SetOutput(AudioMixer::Sink::Recording, nullptr);
    mixer = nullptr;
    return writer.Close();
}

}  // namespace Engine

// The sound card for a window run: the world's mix is queued to SDL audio as it is made. With no device
// the run is silent and says so once.
#pragma once

#include <cstdint>

namespace Engine {
class AudioMixer;
}

namespace Desktop {

class AudioDevice {
public:
    explicit AudioDevice(Engine::AudioMixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    Engine::AudioMixer& mixer;
    std::uint32_t device = 0;
};

}  // namespace Desktop

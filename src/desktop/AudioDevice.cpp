#include "desktop/AudioDevice.h"

#include <SDL2/SDL.h>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

namespace Desktop {

namespace {
// More than this much queued means the game ran ahead of the card (a stall): newer sound is dropped
// rather than heard late.
constexpr Uint32 MaxQueuedBytes = Engine::AudioClip::Rate / 5 * 2;
}

AudioDevice::AudioDevice(Engine::AudioMixer& mixer) : mixer(mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Engine::Log::Warning("No audio device ({}): the game runs silent", SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = Engine::AudioClip::Rate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
        Engine::Log::Warning("No audio device ({}): the game runs silent", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mixer.SetOutput(Engine::AudioMixer::Sink::Device, [id = device](std::span<const std::int16_t> block) {
        if (SDL_GetQueuedAudioSize(id) > MaxQueuedBytes) return;
        SDL_QueueAudio(id, block.data(), static_cast<Uint32>(block.size_bytes()));
    });
    SDL_PauseAudioDevice(device, 0);
    Engine::Log::Info("Audio on the {} driver", SDL_GetCurrentAudioDriver());
}

AudioDevice::~AudioDevice() {
    if (device == 0) return;
    mixer.SetOutput(Engine::AudioMixer::Sink::Device, nullptr);
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace Desktop

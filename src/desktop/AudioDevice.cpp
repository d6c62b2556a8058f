#include "desktop/AudioDevice.h"

#include <fstream>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

namespace Desktop {

namespace {
// More than this much queued means the game ran ahead of the card (a stall): newer sound is dropped
// rather than heard late.
constexpr Uint32 MaxQueuedBytes = Engine::AudioClip::Rate / 5 * 2;

// The ALSA library prints to standard error when it finds no card; with none, the drivers that go
// through it (ALSA's own and sndio's) are not tried.
bool AlsaHasCard() {
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    return std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

// Opens the default device on the audio driver SDL_AUDIODRIVER names or, without it, on the first of
// SDL's drivers that has one. Returns 0 and sets `why` when none has.
SDL_AudioDeviceID OpenDevice(const SDL_AudioSpec& want, std::string& why) {
    std::vector<std::string> drivers;
    if (const char* named = SDL_getenv("SDL_AUDIODRIVER"); named && *named) {
        drivers.emplace_back(named);
    } else {
        const bool alsa = AlsaHasCard();
        for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
            if (const std::string name = SDL_GetAudioDriver(i);
                name != "disk" && name != "dummy" && (alsa || (name != "alsa" && name != "sndio")))
                drivers.push_back(name);
        if (drivers.empty()) why = "no sound card";
    }
    for (const std::string& driver : drivers) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            why = SDL_GetError();
            continue;
        }
        if (const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0)) return device;
        why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return 0;
}

}  // namespace

AudioDevice::AudioDevice(Engine::AudioMixer& mixer) : mixer(mixer) {
    SDL_AudioSpec want{};
    want.freq = Engine::AudioClip::Rate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    std::string why;
    device = OpenDevice(want, why);
    if (device == 0) {
        Engine::Log::Warning("No audio device ({}): the game runs silent", why);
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

// The two haptics of the game, played through the world's Haptics when the vibration setting is on.
#pragma once

#include <memory>

#include "platform/audio/Haptics.h"

namespace Corvan::Framework {

class VibrateController {
public:
    explicit VibrateController(std::unique_ptr<Engine::Haptics> haptics) : haptics(std::move(haptics)) {}

    // A bus bumping into another: a short strong pulse.
    static void CarImpact();
    // A passenger sitting down: a short light pulse.
    static void StickmanCollect();

private:
    static void Play(Engine::HapticPreset preset);
    std::unique_ptr<Engine::Haptics> haptics;
};

}  // namespace Corvan::Framework

/*
 * Both static entries go through Play, which finds the current world's VibrateController and does
 * nothing when the world, the controller or its haptics is absent. With no AudioManager, vibration
 * counts as on.
 */
#include "framework/audio/VibrateController.h"

#include "framework/audio/AudioManager.h"
#include "platform/core/World.h"

namespace Corvan::Framework {

void VibrateController::CarImpact() { Play(Engine::HapticPreset::RigidImpact); }

void VibrateController::StickmanCollect() { Play(Engine::HapticPreset::LightImpact); }

void VibrateController::Play(Engine::HapticPreset preset) {
    if (!Engine::World::HasCurrent()) return;
    const VibrateController* self = Engine::World::Current().services.Find<VibrateController>();
    if (!self || !self->haptics) return;
    if (const AudioManager* audio = AudioManager::Current(); audio && !audio->Switches().vibration) return;
    self->haptics->Play(preset);
}

}  // namespace Corvan::Framework

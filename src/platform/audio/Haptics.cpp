/*
 * Turns a vibration request into a log line, where every preset but RigidImpact reads as a light
 * impact.
 */
#include "platform/audio/Haptics.h"

#include "platform/core/Log.h"

namespace Engine {

std::string_view HapticPresetName(HapticPreset preset) {
    return preset == HapticPreset::RigidImpact ? "rigid impact" : "light impact";
}

void LoggedHaptics::Play(HapticPreset preset) { Log::Info("Haptic: {}", HapticPresetName(preset)); }

}  // namespace Engine

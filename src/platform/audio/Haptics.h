// The device's vibration, behind an interface: a phone back end plays the presets, the desktop and
// headless runs log them.
#pragma once

#include <string_view>

namespace Engine {

enum class HapticPreset { RigidImpact, LightImpact };

std::string_view HapticPresetName(HapticPreset preset);

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Play(HapticPreset preset) = 0;
};

// Writes "Haptic: " and the preset's name to the log.
class LoggedHaptics : public Haptics {
public:
    void Play(HapticPreset preset) override;
};

}  // namespace Engine

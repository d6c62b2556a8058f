/*
 * Runs a pulse clock and a flash countdown, and works out the glow from them on demand.
 */
#include "platform/animation/Highlight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/animation/EffectRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace Engine {

float Highlight::GlowIntensity() const {
    float pulse = 0;
    if (glow) {
        // Maps the sine to 0..1; at clock 0 the wave is 0.5, so the default range 0.35 to 1 starts
        // at 0.675.
        const float wave = 0.5f + 0.5f * std::sin(2 * std::numbers::pi_v<float> * pulseHertz * clock);
        pulse = glowMin + (glowMax - glowMin) * wave;
    }
    // A flash time of zero means no flash and avoids the division.
    const float flash = flashSeconds > 0 ? std::clamp(flashLeft / flashSeconds, 0.0f, 1.0f) : 0.0f;
    return std::max(pulse, flash);
}

void Highlight::Advance(float seconds) {
    // The pulse clock wraps once a whole number of pulses, so a long session keeps float precision.
    clock += seconds;
    // Keeping the fraction of a pulse preserves the phase, so the glow does not jump.
    if (pulseHertz > 0 && clock * pulseHertz >= 1000) clock = std::fmod(clock * pulseHertz, 1.0f) / pulseHertz;
    flashLeft = std::max(0.0f, flashLeft - seconds);
}

void Highlight::OnEnable() { EffectRegistry::Of(World::Current()).Register(this); }

void Highlight::OnDisable() { EffectRegistry::Of(World::Current()).Unregister(this); }

void Highlight::Update() { Advance(useRealTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

}  // namespace Engine
